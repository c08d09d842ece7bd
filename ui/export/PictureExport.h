// The window's picture on other paint devices. Every function replays the form's own drawing
// record (vcl::DrawingRecord::Replay, the same replay that paints the window) onto the device,
// over the picture's bounds filled with the window's colour, as the window shows it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QString>

#include "vcl/picture/DrawingRecord.h"

struct ExportModule;
class QIODevice;
class QPagedPaintDevice;

// The picture at 1:1, cropped to the record's bounds: pixel for pixel what the window shows
// there at scroll position 0. A null image when nothing is recorded.
QImage PictureImage(const vcl::DrawingRecord& record, QColor background);

// The picture written to device, which is open for writing. Each returns false when the device
// refused the data.
// PNG: PictureImage.
bool WritePng(const vcl::DrawingRecord& record, QColor background, QIODevice& device);
// SVG: lines and boxes as rectangles and numbers as text, at the picture's own coordinates (the
// view box is the picture's bounds), written by the export module.
bool WriteSvg(const vcl::DrawingRecord& record, QColor background, QIODevice& device,
              const ExportModule& module);
// PDF: one page of the given layout at the given resolution (dots per inch), the picture centred
// and scaled to fit the page's paintable area, as vectors and text, with the title given.
bool WritePdf(const vcl::DrawingRecord& record, QColor background, QIODevice& device,
              const QPageLayout& layout, int resolution,
              const QString& title = QStringLiteral("Zifferon"));
// The page a saved PDF has: A4, upright, with margins of 15 mm, at kPdfResolution.
QPageLayout A4PageLayout();
inline constexpr int kPdfResolution = 1200;

// The picture on the current page of a paged device (a printer, a PDF writer), centred and
// scaled to fit its paintable area. False when painting on the device could not start.
bool PaintOnPage(const vcl::DrawingRecord& record, QColor background, QPagedPaintDevice& page);
