#include "ui/export/PictureExport.h"

#include <QIODevice>
#include <QImageWriter>
#include <QPainter>

#include "vcl/graphics/Colors.h"

namespace {

// Fills the picture's bounds with the window's colour and replays the record over it; the
// painter maps record coordinates to the device.
void PaintPicture(QPainter& painter, const vcl::DrawingRecord& record, QColor background) {
    painter.fillRect(record.Bounds(), background);
    record.Replay(painter, record.Bounds());
}

}  // namespace

QColor InLightColours(QColor colour) {
    for (const TColor system : {clBtnFace, clWindowText}) {
        if (colour == vcl::ToQColor(system)) {
            return vcl::ToLightQColor(system);
        }
    }
    return colour;
}

vcl::DrawingRecord InLightColours(const vcl::DrawingRecord& record) {
    return vcl::DrawingRecord(record, [](QColor colour) { return InLightColours(colour); });
}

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
