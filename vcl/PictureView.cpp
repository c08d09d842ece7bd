#include "vcl/PictureView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace vcl {

PictureView::PictureView(const DrawingRecord& record, QWidget* parent)
    : QAbstractScrollArea(parent), record_(record) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    UpdateScrollRange();
}

void PictureView::PictureChanged() {
    // Recording calls this once per operation; one queued update serves a whole batch.
    if (changePending_) {
        return;
    }
    changePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            changePending_ = false;
            UpdateScrollRange();
            viewport()->update();
        },
        Qt::QueuedConnection);
}

QPoint PictureView::ScrollOffset() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPoint offset = ScrollOffset();
    painter.translate(-offset);
    record_.Replay(painter, event->rect().translated(offset));
}

void PictureView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void PictureView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

void PictureView::UpdateScrollRange() {
    // The picture reaches from the area's origin to the far corner of what was drawn. Whether a
    // scroll bar is needed depends on the room the other one leaves, so decide both together.
    const QRect bounds = record_.Bounds();
    const int pictureWidth = bounds.isEmpty() ? 0 : std::max(0, bounds.right() + 1);
    const int pictureHeight = bounds.isEmpty() ? 0 : std::max(0, bounds.bottom() + 1);
    const int fullWidth = width();
    const int fullHeight = height();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();

    bool needHorizontal = pictureWidth > fullWidth;
    bool needVertical = pictureHeight > fullHeight;
    if (needHorizontal && !needVertical) {
        needVertical = pictureHeight > fullHeight - barHeight;
    }
    if (needVertical && !needHorizontal) {
        needHorizontal = pictureWidth > fullWidth - barWidth;
    }
    const int visibleWidth = fullWidth - (needVertical ? barWidth : 0);
    const int visibleHeight = fullHeight - (needHorizontal ? barHeight : 0);

    horizontalScrollBar()->setRange(0, std::max(0, pictureWidth - visibleWidth));
    horizontalScrollBar()->setPageStep(std::max(1, visibleWidth));
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, pictureHeight - visibleHeight));
    verticalScrollBar()->setPageStep(std::max(1, visibleHeight));
    verticalScrollBar()->setSingleStep(20);
}

}  // namespace vcl
