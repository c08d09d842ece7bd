/*
 * Turns each drawing call into an entry of the record and moves the current position on, keeping
 * the Qt font and colours between calls.
 */
#include "vcl/graphics/Canvas.h"

#include "vcl/graphics/Colors.h"

void TCanvas::LineTo(int X, int Y) {
    record_.AddLine(penPos_, QPoint(X, Y), Pen.Width, Resolved(Pen.Color));
    MoveTo(X, Y);
}

void TCanvas::TextOut(int X, int Y, const String& Text) {
    const int advance = record_.AddText(QPoint(X, Y), Text, CurrentQFont(), Resolved(Font.Color),
                                        Resolved(Brush.Color));
    MoveTo(X + advance, Y);
}

const QFont& TCanvas::CurrentQFont() {
    if (!qFontSource_ || !(*qFontSource_ == Font)) {
        qFont_ = Font.ToQFont();
        qFontSource_ = Font;
    }
    return qFont_;
}

const QColor& TCanvas::Resolved(TColor color) {
    // The colour's own value is the index, so it must lie between 0 and clWindowText.
    std::optional<QColor>& resolved = resolved_[color];
    if (!resolved) {
        resolved = vcl::ToQColor(color);
    }
    return *resolved;
}
