// The area of a form that shows its recorded picture. It replays the record on every paint,
// clipped to the exposed part, and scrolls (scroll bars and mouse wheel) only when the picture
// is larger than the area. At scroll position 0 record coordinates are the area's own pixels.
#pragma once

#include <QAbstractScrollArea>

#include "vcl/DrawingRecord.h"

namespace vcl {

class PictureView : public QAbstractScrollArea {
    Q_OBJECT

public:
    PictureView(const DrawingRecord& record, QWidget* parent);

    // The picture has changed: adjust the scroll range and schedule a repaint.
    void PictureChanged();
    QPoint ScrollOffset() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollRange();

    const DrawingRecord& record_;
    bool changePending_ = false;
};

}  // namespace vcl
