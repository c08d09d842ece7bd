// A drawing surface in the manner of the classic canvas: a current position, a pen, a font and a
// brush. It paints nothing itself; every operation is added to a DrawingRecord, which the window
// replays whenever it paints. DrawingRecord.h defines which pixels each operation covers.
#pragma once

#include <QFont>
#include <QPoint>
#include <optional>
#include <utility>

#include "vcl/Brush.h"
#include "vcl/DrawingRecord.h"
#include "vcl/Font.h"
#include "vcl/Pen.h"
#include "vcl/Types.h"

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

private:
    const QFont& CurrentQFont();
    void UpdateTextColors();

    vcl::DrawingRecord& record_;
    QPoint penPos_;
    // Font.ToQFont() for the Font it was made from; a picture draws thousands of texts in one.
    std::optional<TFont> qFontSource_;
    QFont qFont_;
    // The Qt colours of the last text's Font.Color and Brush.Color, made while the application's
    // palette had the key paletteKey_ (system colours come from the palette).
    std::optional<std::pair<TColor, TColor>> textColorsSource_;
    qint64 paletteKey_ = 0;
    QColor textColor_;
    QColor textBackground_;
};
