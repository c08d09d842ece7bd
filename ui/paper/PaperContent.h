// What goes on paper: pages laid out for the paintable size of a page, in points, and painted
// one by one. The square's pages and the worksheets are contents; the PDF file, the printer,
// the print preview and the SVG sheet all paint a content the same way.
#pragma once

#include <QPageLayout>
#include <QSizeF>

class PaperPen;

class PaperContent {
public:
    virtual ~PaperContent() = default;
    // The orientation that suits the content best on A4.
    virtual QPageLayout::Orientation Orientation() const = 0;
    // The number of pages on paper of this paintable size (points).
    virtual int PageCount(QSizeF page) const = 0;
    // Paints page index (from 0) on paper of that size, on white.
    virtual void PaintPage(PaperPen& pen, QSizeF page, int index) const = 0;
};
