// Drawing on paper in points (1/72 inch) from the top left corner of a page's paintable area,
// whatever the device's resolution: a PDF writer, a printer, the print preview or an SVG sheet.
// Texts stay texts and lines stay lines; nothing is drawn as an image.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Black on white, and the light tint of the sums' boxes, whatever the desktop's palette.
inline constexpr QColor kPaperInk{0, 0, 0};
inline constexpr QColor kPaperWhite{255, 255, 255};
inline constexpr QColor kPaperTint{230, 230, 230};
inline constexpr QColor kPaperNote{64, 64, 64};

// The paper's font at a size in points. One face for every text: a PDF writer orders the faces
// of a document in an order of its own from run to run, and with one face a document is the
// same bytes every time (apart from its date).
QFont PaperFont(double points);
// Its measures in points, the same for every device.
QFontMetricsF PaperMetrics(const QFont& font);

class PaperPen {
public:
    // pointsToDevice: device units a point (a device's dots per inch / 72).
    PaperPen(QPainter& painter, double pointsToDevice);

    void Fill(const QRectF& box, QColor colour);
    void Line(QPointF from, QPointF to, double width, QColor colour = kPaperInk);
    // The text in the box, aligned by flags (Qt::AlignmentFlag, Qt::TextWordWrap).
    void Text(const QRectF& box, const QString& text, const QFont& font, int flags,
              QColor colour = kPaperInk);

private:
    QRectF Device(const QRectF& box) const;

    QPainter& painter_;
    double scale_;
};
