/*
 * Shows a drawing record in a scroll area by replaying it into an inner widget on each paint. Both
 * classes hold the record by reference, so it must outlive them.
 */
#include "vcl/PictureView.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace vcl {
namespace {

class PictureWidget : public QWidget {
public:
    PictureWidget(const DrawingRecord& record, QWidget* parent) : QWidget(parent), record_(record) {
        // Opaque, so that scrolling can move the pixels already painted.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Window);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        record_.Replay(painter, event->rect());
    }

private:
    const DrawingRecord& record_;
};

}  // namespace

PictureView::PictureView(const DrawingRecord& record, QWidget* parent)
    : QScrollArea(parent), record_(record) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setWidget(new PictureWidget(record_, this));
    FitToPicture();
}

void PictureView::PictureChanged() {
    if (changePending_) {
        return;
    }
    // Further changes return early until the queued call runs, so a burst of them costs one resize
    // and one repaint.
    changePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            changePending_ = false;
            FitToPicture();
            widget()->update();
        },
        Qt::QueuedConnection);
}

void PictureView::RepaintNow() {
    widget()->repaint();
}

void PictureView::FitToPicture() {
    const QRect bounds = record_.Bounds();
    // QRect's right is the last pixel inside: bounds from x 10 with width 20 have right 29, so the
    // widget is 30 wide. A picture wholly left of the origin gets width 0.
    widget()->resize(bounds.isEmpty() ? QSize(0, 0)
                                      : QSize(std::max(0, bounds.right() + 1),
                                              std::max(0, bounds.bottom() + 1)));
}

}  // namespace vcl
