// A content (ui/paper/PaperContent.h) on a paged device, in a PDF file and on an SVG sheet.
#pragma once

#include <QPageLayout>
#include <QString>

#include "ui/paper/PaperContent.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// Every page of the content on the device, as laid out for its page's paintable area. False
// when painting could not start.
bool PaintPages(const PaperContent& content, QPagedPaintDevice& device);

// A4 with margins of 12 mm in the orientation given.
QPageLayout A4Paper(QPageLayout::Orientation orientation);

// The content as a PDF document on pages of the layout at the resolution (dots per inch).
bool WritePaperPdf(const PaperContent& content, QIODevice& device, const QPageLayout& layout,
                   int resolution, const QString& title);

// The first page of the content on a sheet of the given size in points, painted by painter
// whose device has dotsPerInch (an SVG generator).
void PaintSheet(const PaperContent& content, QPainter& painter, QSizeF sheet, double dotsPerInch);
