/*
 * Draws in points by scaling each coordinate to device units, while fonts keep their point size
 * and are scaled by the device. Line breaking and text heights are measured on a fixed 72 dpi
 * image instead of the real device, so a layout comes out alike everywhere. Lines and texts are
 * also reported to Watch, in unscaled points.
 */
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
        // 72 / 0.0254 m is 2834.6, rounded to whole dots per metre.
        constexpr int kDotsPerMeter = 2835;  // 72 dpi
        image.setDotsPerMeterX(kDotsPerMeter);
        image.setDotsPerMeterY(kDotsPerMeter);
        return image;
    }();
    return QFontMetricsF(font, &points);
}

// Fills each line greedily, word by word. Runs of spaces count as one break, and a text without
// words gives no lines.
QStringList PaperLines(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics = PaperMetrics(font);
    // A twentieth of the width to spare: a device's rounding never makes a line wrap again.
    const double room = width * 0.95;
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // The test for an empty line lets a word that is too wide stand alone instead of pushing
        // out a blank line before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) {
        lines << line;
    }
    return lines;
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
    // Square caps reach half the width past both ends, so lines that meet at a corner fill it; the
    // rectangle given to Watch is widened by the same half.
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLine(from * scale_, to * scale_);
    if (Watch) {
        // Normalized because a line drawn leftwards or upwards would give a negative width or
        // height.
        const QRectF along = QRectF(from, to).normalized();
        Watch({false,
               along.adjusted(-width / 2, -width / 2, width / 2, width / 2),
               {},
               {},
               0,
               colour});
    }
}

void PaperPen::Text(const QRectF& box, const QString& text, const QFont& font, int flags,
                    QColor colour) {
    // The font's size is in points and the device converts it at its own resolution.
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(Device(box), flags, text);
    if (Watch) {
        Watch({true, PaperMetrics(font).boundingRect(box, flags, text), box, text,
               font.pointSizeF(), colour});
    }
}

// The box gives only the left edge, top and width; its height is not checked, so the caller
// compares the returned height. Three lines take three line spacings, an empty text 0.
double PaperPen::WrappedText(const QRectF& box, const QString& text, const QFont& font,
                             QColor colour) {
    const double spacing = PaperMetrics(font).lineSpacing();
    double y = box.top();
    for (const QString& line : PaperLines(text, font, box.width())) {
        Text(QRectF(box.left(), y, box.width(), spacing), line, font, Qt::AlignLeft | Qt::AlignTop,
             colour);
        y += spacing;
    }
    return y - box.top();
}
