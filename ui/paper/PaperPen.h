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
#include <QStringList>
#include <functional>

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

// The text broken into lines at spaces (a word longer than the width gets a line of its own) so
// that each line is narrower than width in that font, with room to spare for a device whose
// glyphs come out a little wider than measured.
QStringList PaperLines(const QString& text, const QFont& font, double width);

// What a pen put on the page, in points: a text's ink as its box and flags place it (which may
// reach beyond the box, where the box cuts it), or a line's rectangle, its width included.
struct PaperMark {
    bool isText = false;
    QRectF rect;
    QRectF box;  // a text's box
    QString text;
    double points = 0;  // a text's size
    QColor colour;
};

class PaperPen {
public:
    // pointsToDevice: device units a point (a device's dots per inch / 72).
    PaperPen(QPainter& painter, double pointsToDevice);

    void Fill(const QRectF& box, QColor colour);
    void Line(QPointF from, QPointF to, double width, QColor colour = kPaperInk);
    // The text in the box, aligned by flags (Qt::AlignmentFlag, Qt::TextWordWrap).
    void Text(const QRectF& box, const QString& text, const QFont& font, int flags,
              QColor colour = kPaperInk);
    // The text from the box's top left corner in the lines of PaperLines, each on a line of its
    // own, so that every device breaks it alike; returns the height it takes.
    double WrappedText(const QRectF& box, const QString& text, const QFont& font,
                       QColor colour = kPaperInk);

    // Called with everything the pen puts on the page, for looking at a page's layout.
    std::function<void(const PaperMark&)> Watch;

private:
    QRectF Device(const QRectF& box) const;

    QPainter& painter_;
    double scale_;
};
