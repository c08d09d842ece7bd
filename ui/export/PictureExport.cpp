#include "ui/export/PictureExport.h"

#include "ui/export/ExportModule.h"

#include <QIODevice>
#include <QImageWriter>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

// Fills the picture's bounds with the window's colour and replays the record over it; the
// painter maps record coordinates to the device.
void PaintPicture(QPainter& painter, const vcl::DrawingRecord& record, QColor background) {
    painter.fillRect(record.Bounds(), background);
    record.Replay(painter, record.Bounds());
}

}  // namespace

QImage PictureImage(const vcl::DrawingRecord& record, QColor background) {
    const QRect bounds = record.Bounds();
    if (bounds.isEmpty()) {
        return QImage();
    }
    QImage image(bounds.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(-bounds.topLeft());
    PaintPicture(painter, record, background);
    return image;
}

bool WritePng(const vcl::DrawingRecord& record, QColor background, QIODevice& device) {
    QImage image = PictureImage(record, background);
    // Black text and lines on a grey window are all grey: one byte a pixel instead of three
    // keeps every pixel as it is, and the file is smaller and compressed faster.
    if (image.allGray()) {
        image.convertTo(QImage::Format_Grayscale8);
    }
    QImageWriter writer(&device, "png");
    // Lighter compression than the default: for the largest square the file grows by a quarter
    // (to about 230 kB) and saving takes a quarter less time.
    writer.setQuality(70);
    return writer.write(image);
}

bool WriteSvg(const vcl::DrawingRecord& record, QColor background, QIODevice& device,
              const ExportModule& module) {
    return module.writeSvg(device, record.Bounds(),
                           [&](QPainter& painter) { PaintPicture(painter, record, background); });
}

bool PaintOnPage(const vcl::DrawingRecord& record, QColor background, QPagedPaintDevice& page) {
    const QRect bounds = record.Bounds();
    QPainter painter;
    if (bounds.isEmpty() || !painter.begin(&page)) {
        return false;
    }
    // The painter's origin is the paintable area's top left corner, in device units.
    const double scale = std::min(static_cast<double>(page.width()) / bounds.width(),
                                  static_cast<double>(page.height()) / bounds.height());
    painter.translate((page.width() - bounds.width() * scale) / 2,
                      (page.height() - bounds.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    PaintPicture(painter, record, background);
    return painter.end();
}

QPageLayout A4PageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool WritePdf(const vcl::DrawingRecord& record, QColor background, QIODevice& device,
              const QPageLayout& layout, int resolution, const QString& title) {
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zifferon"));
    writer.setResolution(resolution);
    writer.setPageLayout(layout);
    return PaintOnPage(record, background, writer);
}
