/*
 * Turns drawing calls into entries of the drawing record and moves the pen position along, keeping
 * the converted font and colours from one text to the next.
 */
#include "vcl/Canvas.h"

#include <QApplication>
#include <QPalette>

#include "vcl/Colors.h"

void TCanvas::LineTo(int X, int Y) {
    record_.AddLine(penPos_, QPoint(X, Y), Pen.Width, vcl::ToQColor(Pen.Color));
    MoveTo(X, Y);
}

void TCanvas::TextOut(int X, int Y, const String& Text) {
    UpdateTextColors();
    const int advance =
        record_.AddText(QPoint(X, Y), Text, CurrentQFont(), textColor_, textBackground_);
    MoveTo(X + advance, Y);
}

const QFont& TCanvas::CurrentQFont() {
    if (!qFontSource_ || !(*qFontSource_ == Font)) {
        qFont_ = Font.ToQFont();
        qFontSource_ = Font;
    }
    return qFont_;
}

void TCanvas::UpdateTextColors() {
    // A system colour can look different after a palette change although Font.Color stays equal,
    // so the palette's key is compared as well.
    const qint64 paletteKey = QApplication::palette().cacheKey();
    const std::pair colors(Font.Color, Brush.Color);
    if (textColorsSource_ != colors || paletteKey != paletteKey_) {
        textColor_ = vcl::ToQColor(Font.Color);
        textBackground_ = vcl::ToQColor(Brush.Color);
        textColorsSource_ = colors;
        paletteKey_ = paletteKey;
    }
}
