// What "Kopieren" puts on the clipboard: the table as text and HTML, and the picture as an
// image. The image of a large square takes tens of milliseconds to paint and, at 49 x 49, 40 MB
// to hold, so the clipboard holds a copy of the window's drawing record instead (half a
// megabyte): each request for the image (another program pasting it, or Qt converting it to PNG
// for one) paints it from that copy and hands it over without keeping it. Being a copy, it stays
// the picture that was copied whatever the window draws next, and outlives the window.
#pragma once

#include <QColor>
#include <QMimeData>

#include "vcl/picture/DrawingRecord.h"

class PictureMimeData : public QMimeData {
    Q_OBJECT

public:
    // The image will be the record's picture, as it is now, on the background colour
    // (PictureImage), both in the classic light colours (InLightColours), as it is saved.
    PictureMimeData(const vcl::DrawingRecord& record, QColor background);

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    const vcl::DrawingRecord record_;
    const QColor background_;
};
