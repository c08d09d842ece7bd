// Where the table of a square of order n stands in the picture, in pixels of the picture (x to
// the right, y downwards), all integers. The table has (n + 1) x (n + 1) boxes, counted from 1:
// the cells in the first n rows and columns, the row sums in column n + 1, the column sums in
// row n + 1 and the main diagonal's sum in the corner box. Box k of a row (or column) reaches
// from Line(k) to Line(k + 1); its number's text has its top left corner at Anchor(k), Inset()
// pixels right of and below the box's lines. The drawing, the tooltips, the screen reader's
// table and the tests all take the geometry from here. Plain C++, no Qt.
#pragma once

class TableGeometry {
public:
    explicit constexpr TableGeometry(int n) : n_(n), pitch_(n + 15), inset_((n + 15) / 4) {}

    // The distance from one box's line to the next: n + 15 (18 for n = 3, 64 for n = 49).
    constexpr int Pitch() const { return pitch_; }
    // How far a number stands right of and below its box's lines: a quarter of the pitch.
    constexpr int Inset() const { return inset_; }

    // The left line of box column k (or the top line of box row k), k from 1 to n + 2: Line(1)
    // is the table's left (top) edge, Line(n + 1) the heavy line before the sums, Line(n + 2)
    // the right (bottom) edge.
    constexpr int Line(int k) const { return pitch_ * k - inset_; }
    constexpr int FirstLine() const { return Line(1); }
    constexpr int SumsLine() const { return Line(n_ + 1); }
    constexpr int Edge() const { return Line(n_ + 2); }

    // The left (top) side of the text of box column (row) k.
    constexpr int Anchor(int k) const { return pitch_ * k; }

    // The box column (row), 1 to n + 1, that the coordinate falls into; 0 before the table's
    // first line, n + 2 at or beyond its far edge.
    constexpr int BoxAt(int coordinate) const {
        if (coordinate < FirstLine()) {
            return 0;
        }
        return coordinate >= Edge() ? n_ + 2 : (coordinate + inset_) / pitch_;
    }

private:
    int n_;
    int pitch_;
    int inset_;
};
