// What "Kopieren" puts on the clipboard: the table as text and HTML, and the picture as an
// image. The image of a large square takes tens of milliseconds to paint, so it is painted only
// when someone asks for it (another program pasting it, or Qt converting it to PNG for them),
// from the window's own drawing record. Before that record changes, Freeze paints the image, so
// that the clipboard keeps the picture that was copied.
#pragma once

#include <QColor>
#include <QImage>
#include <QMimeData>

#include "vcl/DrawingRecord.h"

class PictureMimeData : public QMimeData {
    Q_OBJECT

public:
    // The image will be the record's picture on the background colour (PictureImage).
    PictureMimeData(const vcl::DrawingRecord& record, QColor background);

    // Paints the image now if nobody has asked for it yet, and lets go of the record.
    void Freeze();

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    const QImage& Image() const;

    const vcl::DrawingRecord* record_;  // until the image is painted
    QColor background_;
    mutable QImage image_;
};
