/*
 * Runs a content's pages through a PaperPen that converts points to device units. The PDF route
 * sets up a writer and hands it to the general page loop, which owns its painter; the single sheet
 * uses a painter that its caller has already begun.
 */
#include "ui/paper/PaperOutput.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "ui/paper/PaperPen.h"

namespace {

constexpr double kPointsPerInch = 72;

}  // namespace

bool PaintPages(const PaperContent& content, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // The painter's origin is the paintable area's top left corner.
    const QSizeF page = device.pageLayout().paintRectPoints().size();
    // At 1200 dpi a point is 1200 / 72, about 16.7 device units.
    PaperPen pen(painter, device.logicalDpiX() / kPointsPerInch);
    const int pages = content.PageCount(page);
    for (int i = 0; i < pages; ++i) {
        // Beginning the painter already opens the first page, so a new one is asked for only from
        // the second on.
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        pen.Fill(QRectF(QPointF(0, 0), page), kPaperWhite);
        content.PaintPage(pen, page, i);
    }
    return painter.end();
}

QPageLayout A4Paper(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}

bool WritePaperPdf(const PaperContent& content, QIODevice& device, const QPageLayout& layout,
                   int resolution, const QString& title) {
    // Resolution and layout are set before PaintPages begins the painter, because it takes the
    // page size and scale from them.
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zifferon"));
    writer.setResolution(resolution);
    writer.setPageLayout(layout);
    return PaintPages(content, writer);
}

void PaintSheet(const PaperContent& content, QPainter& painter, QSizeF sheet, double dotsPerInch) {
    PaperPen pen(painter, dotsPerInch / kPointsPerInch);
    pen.Fill(QRectF(QPointF(0, 0), sheet), kPaperWhite);
    content.PaintPage(pen, sheet, 0);
}
