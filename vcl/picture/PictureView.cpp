/*
 * Shows a drawing record in a scroll area, with zoom, keyboard scrolling, tooltips and a focus
 * frame. The record stays in its own coordinates: the zoom is applied as a painter scale during
 * replay, and ToRecord and FromRecord convert between record and widget pixels for hit tests and
 * boxes. Changes to the record arrive through PictureChanged, which queues one resize and repaint
 * for a batch. Zoom requests from keys, wheel and callers end in SetZoom, which keeps the view's
 * percentage, the widget's scale, its size and the scroll position in step.
 */
#include "vcl/picture/PictureView.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "vcl/picture/PictureAccessible.h"

namespace vcl {
namespace {

// Must stay in ascending order, as StepZoom moves by index and ZoomToWholePicture searches from
// the back. It must also contain 100, the starting zoom and the one ResetZoom asks for.
constexpr std::array<int, 9> kZoomSteps{25, 33, 50, 67, 100, 150, 200, 300, 400};
constexpr int kWheelStep = 120;  // one notch of a mouse wheel, in eighths of a degree

// A scaled coordinate to the nearest pixel edge, as the record's replay rounds a line's edges.
int RoundEdge(double scaled) {
    // Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return static_cast<int>(std::floor(scaled + 0.5));
}

class PictureWidget : public QWidget {
public:
    PictureWidget(const DrawingRecord& record, PictureView& view)
        : QWidget(&view), record_(record), view_(view) {
        // Opaque, so that scrolling can move the pixels already painted.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Window);
    }

    // Stores the scale and nothing more; SetZoom resizes and repaints the widget afterwards.
    void SetScale(double scale) { scale_ = scale; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (scale_ == 1.0) {
            record_.Replay(painter, event->rect());
            return;
        }
        // The exposed part in record coordinates, with a margin for lines that the replay
        // widens to a whole device pixel.
        painter.scale(scale_, scale_);
        const QRectF exposed(event->rect());
        // One device pixel spans 1 / scale record units: at 25 % the margin is 4 + 1 = 5, at 400 %
        // it is 1 + 1 = 2. Without it, a widened line just outside the exposed part could be
        // skipped though it paints into it.
        const int margin = static_cast<int>(std::ceil(1.0 / scale_)) + 1;
        const QRect clip = QRectF(exposed.topLeft() / scale_, exposed.size() / scale_)
                               .toAlignedRect()
                               .adjusted(-margin, -margin, margin, margin);
        record_.Replay(painter, clip);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return QWidget::event(event);
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        const PictureTable* table = view_.Table();
        const std::optional<TableCell> cell =
            table ? table->CellAt(view_.ToRecord(help->pos())) : std::nullopt;
        // No table, or no cell under the pointer: a tooltip left from another cell is taken down.
        // Returning true keeps the event from the default handling.
        if (!cell) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // The rectangle ties the tip to the cell: Qt hides it once the pointer leaves that box,
        // given in this widget's pixels.
        QToolTip::showText(help->globalPos(), table->CellDescription(*cell), this,
                           view_.FromRecord(table->CellBox(*cell)));
        return true;
    }

private:
    const DrawingRecord& record_;
    PictureView& view_;
    double scale_ = 1.0;
};

// The frame inside the area's edge that shows the focus; on top of the picture, which it lets
// the mouse reach through.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        const QRect edge = rect();
        constexpr int width = PictureView::kFocusFrameWidth;
        painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), width), colour);
        // QRect::bottom() is the last row inside, not the one after it: in a 100 pixel high area
        // it is 99, so a strip 2 wide starts at 98. The right strip below works the same way.
        painter.fillRect(QRect(edge.left(), edge.bottom() - width + 1, edge.width(), width),
                         colour);
        painter.fillRect(QRect(edge.left(), edge.top(), width, edge.height()), colour);
        painter.fillRect(QRect(edge.right() - width + 1, edge.top(), width, edge.height()), colour);
    }
};

// The cast holds because the constructor sets a PictureWidget as the scroll area's widget.
PictureWidget& Picture(const PictureView& view) {
    return *static_cast<PictureWidget*>(view.widget());
}

}  // namespace

PictureView::PictureView(const DrawingRecord& record, QWidget* parent)
    : QScrollArea(parent), record_(record) {
    InstallPictureAccessibility();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    // The scroll area takes ownership of the widget. It has to be set before FitToPicture at the
    // end, which resizes it.
    setWidget(new PictureWidget(record_, *this));
    // A child of the viewport rather than of the picture widget, so it stays at the area's edge
    // while the picture scrolls beneath.
    focusFrame_ = new FocusFrame(viewport());
    // The zoom keys work anywhere in the window, as the zoom of a document does.
    const auto shortcut = [this](QKeyCombination keys, void (PictureView::*zoom)()) {
        auto* key = new QShortcut(QKeySequence(keys), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, zoom);
    };
    shortcut(Qt::CTRL | Qt::Key_Plus, &PictureView::ZoomIn);
    // On many keyboards plus is the shifted equals key, so Ctrl with the unshifted key zooms in
    // too.
    shortcut(Qt::CTRL | Qt::Key_Equal, &PictureView::ZoomIn);
    shortcut(Qt::CTRL | Qt::Key_Minus, &PictureView::ZoomOut);
    shortcut(Qt::CTRL | Qt::Key_0, &PictureView::ResetZoom);
    FitToPicture();
}

void PictureView::PictureChanged() {
    if (changePending_) {
        return;
    }
    changePending_ = true;
    // Queued, so the work runs once control is back in the event loop, after the operations
    // recorded meanwhile. With this as the context object, Qt drops the call if the view is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so that a change reported from here on queues a new update
            // instead of being lost.
            changePending_ = false;
            FitToPicture();
            widget()->update();
            if (QAccessible::isActive()) {
                QAccessibleTableModelChangeEvent change(
                    this, QAccessibleTableModelChangeEvent::ModelReset);
                QAccessible::updateAccessibility(&change);
            }
        },
        Qt::QueuedConnection);
}

void PictureView::RepaintNow() {
    widget()->repaint();
}

void PictureView::SetZoom(int percent, QPoint anchor) {
    if (percent == zoom_ ||
        std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) == kZoomSteps.end()) {
        return;
    }
    // Taken before zoom_ changes, since Scale() reads it and the widget still has its old size and
    // position.
    const QPointF recordPoint = QPointF(widget()->mapFrom(viewport(), anchor)) / Scale();
    zoom_ = percent;
    Picture(*this).SetScale(Scale());
    FitToPicture();  // the scroll bars take the new size at once
    // For example, scrolled 100 across at 100 % with the anchor at x = 50, the record point is
    // 150; at 200 % it lies at 300, so the bar moves to 250 and the point is under the anchor
    // again. The bars clamp the value to their range, so near the picture's edges the point may
    // shift.
    const QPointF widgetPoint = recordPoint * Scale();
    horizontalScrollBar()->setValue(RoundEdge(widgetPoint.x() - anchor.x()));
    verticalScrollBar()->setValue(RoundEdge(widgetPoint.y() - anchor.y()));
    widget()->update();
    emit ZoomChanged(zoom_);
}

void PictureView::ZoomToWholePicture() {
    const QRect bounds = record_.Bounds();
    if (bounds.isEmpty()) {
        return;
    }
    // The area without scroll bars is the whole scroll area (it has no frame).
    const QSize room = size();
    // Searched from the largest step down, so the first that fits is the answer: a picture 1000
    // wide in an area 700 wide takes 67 % (670), if the height fits too.
    const auto fits = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(), [&](int step) {
        const double s = step / 100.0;
        return RoundEdge((bounds.right() + 1) * s) <= room.width() &&
               RoundEdge((bounds.bottom() + 1) * s) <= room.height();
    });
    SetZoom(fits == kZoomSteps.rend() ? kZoomSteps.front() : *fits, QPoint());
    // SetZoom returns early when the step is already set, and otherwise keeps the point at the top
    // left corner in place, so the bars are reset here in either case.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void PictureView::StepZoom(int steps, QPoint anchor) {
    const auto* const current = std::find(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    // zoom_ is found in the list because SetZoom accepts nothing else. Steps past an end stop
    // there: 3 steps in from 300 % give 400 %.
    const auto index = std::clamp<std::ptrdiff_t>((current - kZoomSteps.begin()) + steps, 0,
                                                  std::ssize(kZoomSteps) - 1);
    SetZoom(kZoomSteps[static_cast<std::size_t>(index)], anchor);
}

void PictureView::ZoomIn() {
    StepZoom(1, viewport()->rect().center());
}

void PictureView::ZoomOut() {
    StepZoom(-1, viewport()->rect().center());
}

void PictureView::ResetZoom() {
    SetZoom(100, viewport()->rect().center());
}

void PictureView::SetTable(const PictureTable* table) {
    table_ = table;
}

QPoint PictureView::ToRecord(QPoint widgetPoint) const {
    // Rounded down, so that a widget pixel maps to the record pixel it lies in: at 200 % widget x
    // = 5 is record x = 2. Truncation would put -1 at 0, inside the picture.
    return QPoint(static_cast<int>(std::floor(widgetPoint.x() / Scale())),
                  static_cast<int>(std::floor(widgetPoint.y() / Scale())));
}

QRect PictureView::FromRecord(const QRect& box) const {
    const double s = Scale();
    // The edges are rounded, not the size, so neighbouring boxes still meet: at 150 % a box over 0
    // to 2 ends at 4, as its edge 4.5 rounds to 5, and the box from 3 starts at 5. The + 1 and - 1
    // turn QRect's inclusive far side into an edge and back.
    return QRect(
        QPoint(RoundEdge(box.left() * s), RoundEdge(box.top() * s)),
        QPoint(RoundEdge((box.right() + 1) * s) - 1, RoundEdge((box.bottom() + 1) * s) - 1));
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const auto both = [&](QAbstractSlider::SliderAction action) {
        across->triggerAction(action);
        down->triggerAction(action);
    };
    // The keypad flag is masked out, so arrows that carry it scroll as well; with other modifiers,
    // Shift included, the key goes to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            across->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_Up:
            down->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            down->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            down->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_Home:  // the top left corner
            both(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:  // the bottom right corner, where the sums meet
            both(QAbstractSlider::SliderToMaximum);
            break;
        default:
            QScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void PictureView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // A notch is one step; a fine-grained wheel adds up its small turns to whole notches.
    wheelDelta_ += event->angleDelta().y();
    // Division truncates towards zero and the rest keeps its sign: three turns of 50 add up to
    // 150, one step with 30 left over, and -150 gives one step out with -30 left.
    const int steps = wheelDelta_ / kWheelStep;
    wheelDelta_ -= steps * kWheelStep;
    if (steps != 0) {
        StepZoom(steps, event->position().toPoint());
    }
    // Accepted even when no whole step came of it, so a small turn with Ctrl held does not go on
    // to a parent widget.
    event->accept();
}

void PictureView::focusInEvent(QFocusEvent* event) {
    focusFrame_->setGeometry(viewport()->rect());
    focusFrame_->raise();
    focusFrame_->show();
    QScrollArea::focusInEvent(event);
}

void PictureView::focusOutEvent(QFocusEvent* event) {
    focusFrame_->hide();
    QScrollArea::focusOutEvent(event);
}

bool PictureView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        // The viewport also changes size when scroll bars appear or vanish, for instance after a
        // zoom, and the frame has to follow its edge.
        focusFrame_->setGeometry(viewport()->rect());
    }
    return QScrollArea::viewportEvent(event);
}

void PictureView::FitToPicture() {
    const QRect bounds = record_.Bounds();
    // Keyboard scrolling needs a picture to look at; without one the area is left out of the
    // keyboard order.
    setFocusPolicy(bounds.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    // An empty record shrinks the widget to nothing, so the scroll bars have no range left.
    if (bounds.isEmpty()) {
        widget()->resize(0, 0);
        return;
    }
    // The far corner under the zoom; a line there is at least a pixel wide, as the replay draws
    // it.
    const double s = Scale();
    // Turns the last record pixel into a widget size counted from the origin. At 200 %, 99 gives
    // 200. At 25 %, 0 would round to 0, but the third term keeps it at 1. For a picture wholly
    // left of or above the origin both terms are 0 or less, and the 0 keeps the size from going
    // negative.
    const auto extent = [s](int last) {
        return std::max({0, RoundEdge((last + 1) * s), RoundEdge(last * s) + 1});
    };
    widget()->resize(extent(bounds.right()), extent(bounds.bottom()));
}

}  // namespace vcl
