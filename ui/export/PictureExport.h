// The window's picture as an image: the PNG and the clipboard's image (print, PDF and SVG have
// the page layout of ui/paper/). It replays the form's own drawing record
// (vcl::DrawingRecord::Replay, the same replay that paints the window) over the picture's bounds
// filled with the window's colour, as the window shows it.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "vcl/picture/DrawingRecord.h"

class QIODevice;

// The classic light colours of the window's picture, in which it is saved and copied whatever
// the desktop's theme, as the command line makes it: the window's colour and its text colour
// in the desktop's palette become those of the light one; other colours stay.
QColor InLightColours(QColor colour);
vcl::DrawingRecord InLightColours(const vcl::DrawingRecord& record);

// The picture at 1:1, cropped to the record's bounds: pixel for pixel what the window shows
// there at scroll position 0. A null image when nothing is recorded.
QImage PictureImage(const vcl::DrawingRecord& record, QColor background);

// The picture written to device, which is open for writing. Each returns false when the device
// refused the data.
// PNG: PictureImage.
bool WritePng(const vcl::DrawingRecord& record, QColor background, QIODevice& device);
// The resolution (dots per inch) of a saved PDF.
inline constexpr int kPdfResolution = 1200;
