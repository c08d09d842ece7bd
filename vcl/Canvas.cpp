#include "vcl/Canvas.h"

#include <QFontMetrics>

#include "vcl/Colors.h"

TCanvas::TCanvas(vcl::DrawingRecord& record) : record_(record) {}

void TCanvas::MoveTo(int X, int Y) {
    pendingText_.reset();
    penPos_ = QPoint(X, Y);
}

void TCanvas::LineTo(int X, int Y) {
    const QPoint to(X, Y);
    record_.AddLine(PenPos(), to, Pen.Width);
    MoveTo(X, Y);
}

void TCanvas::TextOut(int X, int Y, const String& Text) {
    const QFont& font = CurrentQFont();
    record_.AddText(QPoint(X, Y), Text, font, ToQColor(Font.Color), ToQColor(Brush.Color));
    penPos_ = QPoint(X, Y);
    pendingText_ = PendingText{Text, font};
}

QPoint TCanvas::PenPos() const {
    if (pendingText_) {
        penPos_.rx() += QFontMetrics(pendingText_->font).horizontalAdvance(pendingText_->text);
        pendingText_.reset();
    }
    return penPos_;
}

const QFont& TCanvas::CurrentQFont() {
    if (!qFontSource_ || !(*qFontSource_ == Font)) {
        qFont_ = Font.ToQFont();
        qFontSource_ = Font;
    }
    return qFont_;
}
