#include "ui/paper/PaperPen.h"

#include <QImage>
#include <QPainter>
#include <QPen>

QFont PaperFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    // Outlines as designed, so that the measures at 72 dpi hold on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFontMetricsF PaperMetrics(const QFont& font) {
    // An image of 72 dots per inch: one pixel is one point.
    static const QImage points = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        constexpr int kDotsPerMeter = 2835;  // 72 dpi
        image.setDotsPerMeterX(kDotsPerMeter);
        image.setDotsPerMeterY(kDotsPerMeter);
        return image;
    }();
    return QFontMetricsF(font, &points);
}

PaperPen::PaperPen(QPainter& painter, double pointsToDevice)
    : painter_(painter), scale_(pointsToDevice) {}

QRectF PaperPen::Device(const QRectF& box) const {
    return {box.x() * scale_, box.y() * scale_, box.width() * scale_, box.height() * scale_};
}

void PaperPen::Fill(const QRectF& box, QColor colour) {
    painter_.fillRect(Device(box), colour);
}

void PaperPen::Line(QPointF from, QPointF to, double width, QColor colour) {
    QPen pen(colour);
    pen.setWidthF(width * scale_);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLine(from * scale_, to * scale_);
}

void PaperPen::Text(const QRectF& box, const QString& text, const QFont& font, int flags,
                    QColor colour) {
    // The font's size is in points and the device converts it at its own resolution.
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(Device(box), flags, text);
}
