#include "ui/export/PictureMimeData.h"

#include "ui/export/PictureExport.h"

namespace {

// The format under which QMimeData keeps an image; Qt's clipboard offers it to other programs
// as image/png and the other image types.
const QString kImageFormat = QStringLiteral("application/x-qt-image");

}  // namespace

PictureMimeData::PictureMimeData(const vcl::DrawingRecord& record, QColor background)
    : record_(InLightColours(record)), background_(InLightColours(background)) {}

QStringList PictureMimeData::formats() const {
    QStringList formats = QMimeData::formats();
    if (!formats.contains(kImageFormat)) {
        formats.append(kImageFormat);
    }
    return formats;
}

QVariant PictureMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType == kImageFormat) {
        // Painted from a copy of the record that goes when the image is painted, and with it the
        // glyphs that a record shapes from its second paint on (a megabyte for the largest
        // square): between requests the clipboard holds the record alone.
        const vcl::DrawingRecord painted(record_);
        return PictureImage(painted, background_);
    }
    return QMimeData::retrieveData(mimeType, type);
}
