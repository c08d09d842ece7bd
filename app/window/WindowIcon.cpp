/*
 * Gathers the compiled-in pixel tables, one pixmap per entry, into a single icon.
 */
#include "app/window/WindowIcon.h"

#include <QImage>
#include <QPixmap>

#include "app/window/WindowIconPixels.h"

QIcon WindowIcon() {
    QIcon icon;
    for (int i = 0; i < kWindowIconCount; ++i) {
        const WindowIconPixels& size = kWindowIcons[i];
        // Rows are packed at four bytes a pixel, so a width of 16 gives a 64-byte stride.
        const QImage image(reinterpret_cast<const uchar*>(size.pixels), size.width, size.height,
                           qsizetype{size.width} * 4, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}
