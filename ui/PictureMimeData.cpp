#include "ui/PictureMimeData.h"

#include "ui/PictureExport.h"

namespace {

// The format under which QMimeData keeps an image; Qt's clipboard offers it to other programs
// as image/png and the other image types.
const QString kImageFormat = QStringLiteral("application/x-qt-image");

}  // namespace

PictureMimeData::PictureMimeData(const vcl::DrawingRecord& record, QColor background)
    : record_(&record), background_(background) {}

void PictureMimeData::Freeze() {
    Image();
    record_ = nullptr;
}

const QImage& PictureMimeData::Image() const {
    if (image_.isNull() && record_ != nullptr) {
        image_ = PictureImage(*record_, background_);
    }
    return image_;
}

QStringList PictureMimeData::formats() const {
    QStringList formats = QMimeData::formats();
    if (!formats.contains(kImageFormat)) {
        formats.append(kImageFormat);
    }
    return formats;
}

QVariant PictureMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType == kImageFormat) {
        return Image();
    }
    return QMimeData::retrieveData(mimeType, type);
}
