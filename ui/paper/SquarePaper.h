// The square on paper: a title on the first page, every number centred in columns of one width
// that holds the widest number, each row's sum right of its row and each column's sum below it
// on a light tint behind heavier lines, and the sums of both diagonals, labelled. A large square
// is cut into up to 2 x 2 parts, a page each, and every part carries its row and column
// numbers, so that the pages can be laid together.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "table/SquareTable.h"
#include "ui/paper/PaperContent.h"

class SquarePaper : public PaperContent {
public:
    explicit SquarePaper(const SquareTable& table);

    // "Magisches Quadrat 7 × 7, Startzahl 1, magische Summe 175"
    QString Title() const;

    // How the table is laid on paper of a paintable size: its number font and its parts.
    struct Part {
        int firstRow, lastRow, firstColumn, lastColumn;  // of the square, from 1
    };
    struct Plan {
        double fontSize = 0;  // points
        int columnParts = 1;
        int rowParts = 1;
        std::vector<Part> parts;  // row by row of parts
    };
    Plan PlanFor(QSizeF page) const;
    // The table whole on one sheet at a fixed size (the SVG sheet), in points.
    QSizeF SheetSize() const;

    QPageLayout::Orientation Orientation() const override;
    int PageCount(QSizeF page) const override;
    void PaintPage(PaperPen& pen, QSizeF page, int index) const override;

private:
    struct Measures;
    Measures MeasuresAt(double fontSize) const;
    QSizeF PartSize(const Part& part, const Measures& at) const;
    void PaintPart(PaperPen& pen, const Part& part, const Measures& at, QPointF origin) const;
    // "Teil 2 von 4: Zeilen 1 bis 25, Spalten 26 bis 49", after the title and a dash if asked.
    QString PartNote(const Plan& plan, int index, bool withTitle) const;

    SquareTable table_;
    int n_;
    std::int32_t otherDiagonal_ = 0;
    QString widest_;  // the widest number of the table and the diagonals' sums
};
