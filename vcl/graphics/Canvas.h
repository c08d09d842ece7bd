// A drawing surface in the manner of the classic canvas: a current position, a pen, a font and a
// brush. It paints nothing itself; every operation is added to a DrawingRecord, which the window
// replays whenever it paints. DrawingRecord.h defines which pixels each operation covers.
#pragma once

#include <QFont>
#include <QPoint>
#include <array>
#include <optional>
#include <utility>

#include "vcl/Types.h"
#include "vcl/graphics/Brush.h"
#include "vcl/graphics/Font.h"
#include "vcl/graphics/Pen.h"
#include "vcl/picture/DrawingRecord.h"

class TCanvas {
public:
    explicit TCanvas(vcl::DrawingRecord& record) : record_(record) {}

    TPen Pen;      // lines: solid, Pen.Width pixels wide, in Pen.Color
    TFont Font;    // texts: the font and the colour of the glyphs
    TBrush Brush;  // texts: the colour of the box behind the glyphs

    // Sets the current position.
    void MoveTo(int X, int Y) { penPos_ = QPoint(X, Y); }
    // A line with the current pen from the current position to (X, Y), which is left out and
    // becomes the current position.
    void LineTo(int X, int Y);
    // A text with the top left corner of its box at (X, Y): the box (the text's advance wide and
    // the font's height high) is filled with the brush colour, the glyphs are drawn over it in
    // the font colour. The current position moves to the text's right end, (X + advance, Y).
    void TextOut(int X, int Y, const String& Text);
    QPoint PenPos() const { return penPos_; }

    // The application's palette has changed: system colours are looked up again. The form that
    // owns the canvas calls it.
    void PaletteChanged() { resolved_ = {}; }

private:
    const QFont& CurrentQFont();
    // The Qt colour of a layer colour, looked up once per palette: a picture draws thousands of
    // lines and texts in the same few colours.
    const QColor& Resolved(TColor color);

    vcl::DrawingRecord& record_;
    QPoint penPos_;
    // Font.ToQFont() for the Font it was made from; a picture draws thousands of texts in one.
    std::optional<TFont> qFontSource_;
    QFont qFont_;
    std::array<std::optional<QColor>, clWindowText + 1> resolved_;
};
