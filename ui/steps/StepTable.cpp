/*
 * Draws a magic square as the Siamese walk fills it, up to a chosen step. The constructor works
 * out the whole walk once; after that shown_ alone decides which numbers appear, so stepping back
 * is as cheap as stepping on. Rows and columns count from 1, and one more of each holds the sums,
 * which appear when the square is complete. FitBoxes sets the box size, origin and fonts that
 * BoxRect, BoxAt and paintEvent share, so it must run before them and after each change of size or
 * font.
 */
#include "ui/steps/StepTable.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/steps/StepTableAccessible.h"

namespace {

// The largest pixel size at which the text fits into width x height.
int FittedPixelSize(const QFont& font, const QString& text, int width, int height) {
    QFont probe = font;
    // Measures once at 100 pixels and scales in proportion: a text 80 wide at that size fits into
    // 40 at 50 pixels. The cast rounds down. The lower bounds of 1 prevent a division by zero and
    // a pixel size of 0, which Qt rejects.
    probe.setPixelSize(100);
    const QFontMetrics metrics(probe);
    const double byWidth = 100.0 * width / std::max(1, metrics.horizontalAdvance(text));
    const double byHeight = 100.0 * height / std::max(1, metrics.height());
    return std::max(1, static_cast<int>(std::min(byWidth, byHeight)));
}

// The width a box gives its text: a large box keeps some air around it, a small one only its
// lines.
int InnerWidth(int boxWidth) {
    // A box of 40 gives its text 28 pixels, one of 39 gives 36.
    return boxWidth >= 40 ? boxWidth * 7 / 10 : std::max(1, boxWidth - 3);
}

// The narrowest box whose inner width holds a text this wide.
int BoxWidthFor(int textWidth) {
    // The inverse of InnerWidth, rounded up by the + 6. A text 36 wide needs a box of 39; one of
    // 37 needs (370 + 6) / 7 = 53, whose inner width is 37 again.
    return textWidth + 3 < 40 ? textWidth + 3 : (textWidth * 10 + 6) / 7;
}

QString Widest(std::int64_t number) {
    // Digits are equally wide in the usual fonts; 8 stands for any of them.
    QString text = QString::number(number < 0 ? -number : number);
    text.fill(u'8');
    return number < 0 ? u'−' + text : text;
}

}  // namespace

// steps_ must be filled before FitBoxes() runs, as it takes the widest number from the first and
// last step.
StepTable::StepTable(int rows, std::int32_t startNumber, QWidget* parent)
    : QWidget(parent),
      rows_(rows),
      steps_(SiameseWalk(rows, startNumber)),
      stepAt_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(rows), 0) {
    InstallStepTableAccessibility();
    // The reverse of steps_: for each cell, the index of the step that fills it, row by row. With
    // 5 rows, the cell in row 2, column 3 is at 1 * 5 + 2 = 7.
    for (std::size_t k = 0; k < steps_.size(); ++k) {
        const WalkCell cell = steps_[k].cell;
        stepAt_[static_cast<std::size_t>(cell.row - 1) * static_cast<std::size_t>(rows_) +
                static_cast<std::size_t>(cell.column - 1)] = static_cast<int>(k);
    }
    setFocusPolicy(Qt::StrongFocus);
    // Qt then doesn't clear the background, so paintEvent has to fill its whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    colours_ = ColoursFor(palette());
    FitBoxes();
}

QSize StepTable::sizeHint() const {
    return QSize(600, 600);
}

void StepTable::SetShown(int count) {
    // A count out of range is brought to the nearest end, and an unchanged one causes neither a
    // repaint nor a signal.
    count = std::clamp(count, 0, static_cast<int>(steps_.size()));
    if (count == shown_) {
        return;
    }
    const int before = shown_;
    const bool wasComplete = Complete();
    shown_ = count;
    // Stays false until paintEvent has run for the new state.
    painted_ = false;
    if (count == before + 1 || count == before - 1) {
        // One step: only its boxes and those of the step before change, unless the sums come
        // or go, or the run colours show which numbers stand.
        UpdateMarks(before);
        // Going from 4 to 5, step 4 loses its mark and step 5 gains one; going back, the same
        // boxes change the other way.
        UpdateMarks(count);
        // The sums at the edges appear or vanish together, so here the whole table is repainted.
        if (wasComplete != Complete()) {
            update();
        }
    } else {
        update();
    }
    // Sent last, so a receiver already reads the new count.
    emit ShownChanged();
}

void StepTable::UpdateMarks(int count) {
    if (count <= 0) {
        return;
    }
    // count is a number of steps, so the step it ends with is at count - 1. At 0 no step is
    // marked.
    const WalkStep& step = steps_[static_cast<std::size_t>(count - 1)];
    update(BoxRect(step.cell.row, step.cell.column).adjusted(-2, -2, 2, 2));
    // Such a step marks a second cell, the one it found occupied.
    if (step.rule == WalkRule::Taken) {
        update(BoxRect(step.taken.row, step.taken.column).adjusted(-2, -2, 2, 2));
    }
}

void StepTable::SetRunColours(bool on) {
    if (on != runColours_) {
        runColours_ = on;
        update();
    }
}

// Sums over the whole walk, whether or not its numbers are shown yet; BoxText holds the result
// back until the square is complete. Needs a row from 1 to rows_.
std::int64_t StepTable::RowSum(int row) const {
    std::int64_t sum = 0;
    for (int column = 1; column <= rows_; ++column) {
        sum += steps_[static_cast<std::size_t>(StepAt(row, column))].number;
    }
    return sum;
}

std::int64_t StepTable::ColumnSum(int column) const {
    std::int64_t sum = 0;
    for (int row = 1; row <= rows_; ++row) {
        sum += steps_[static_cast<std::size_t>(StepAt(row, column))].number;
    }
    return sum;
}

std::int64_t StepTable::DiagonalSum() const {
    std::int64_t sum = 0;
    for (int i = 1; i <= rows_; ++i) {
        sum += steps_[static_cast<std::size_t>(StepAt(i, i))].number;
    }
    return sum;
}

std::int64_t StepTable::AntiDiagonalSum() const {
    std::int64_t sum = 0;
    for (int i = 1; i <= rows_; ++i) {
        // Runs from the top right to the bottom left: with 3 rows, the cells (1, 3), (2, 2) and
        // (3, 1).
        sum += steps_[static_cast<std::size_t>(StepAt(i, rows_ + 1 - i))].number;
    }
    return sum;
}

QString StepTable::BoxText(int row, int column) const {
    if (row < 1 || column < 1 || row > Size() || column > Size()) {
        return {};
    }
    if (row <= rows_ && column <= rows_) {
        const int step = StepAt(row, column);
        // Steps count from 0, so with shown_ at 1 only step 0 has its number.
        return step < shown_ ? QString::number(steps_[static_cast<std::size_t>(step)].number)
                             : QString();
    }
    if (!Complete()) {
        return {};
    }
    if (row <= rows_) {
        return QString::number(RowSum(row));
    }
    // The corner box, below and right of the square, holds the main diagonal's sum.
    return QString::number(column <= rows_ ? ColumnSum(column) : DiagonalSum());
}

QRect StepTable::BoxRect(int row, int column) const {
    return QRect(origin_.x() + (column - 1) * boxWidth_, origin_.y() + (row - 1) * boxHeight_,
                 boxWidth_, boxHeight_);
}

WalkCell StepTable::BoxAt(QPoint point) const {
    const QPoint inTable = point - origin_;
    // Needed before dividing: integer division rounds towards zero, so a point 5 pixels left of
    // the table would otherwise land in column 1.
    if (inTable.x() < 0 || inTable.y() < 0) {
        return {};
    }
    const int row = inTable.y() / boxHeight_ + 1;
    const int column = inTable.x() / boxWidth_ + 1;
    return row <= Size() && column <= Size() ? WalkCell{row, column} : WalkCell{};
}

// The order of the checks is the order of precedence: the marks of the last step cover the run
// colours, and these cover the plain ones.
CellColours StepTable::BoxColours(int row, int column) const {
    if (row > rows_ || column > rows_) {
        return colours_.sum;
    }
    if (shown_ > 0) {
        const WalkStep& last = steps_[static_cast<std::size_t>(shown_ - 1)];
        if (last.cell == WalkCell{row, column}) {
            return colours_.current;
        }
        if (last.rule == WalkRule::Taken && last.taken == WalkCell{row, column}) {
            return colours_.taken;
        }
    }
    const int step = StepAt(row, column);
    if (runColours_ && step < shown_) {
        // A run is rows_ steps long. With 5 rows, step 7 is in run 1; steps 20 to 24 are run 4,
        // which takes colour 0 again.
        return colours_.runs[static_cast<std::size_t>(step / rows_ % StepColours::RunColourCount)];
    }
    return colours_.plain;
}

void StepTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitBoxes();
}

void StepTable::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new palette leaves the geometry alone; a new font changes text widths, so the boxes must
    // be fitted again.
    if (event->type() == QEvent::PaletteChange) {
        colours_ = ColoursFor(palette());
        update();
    } else if (event->type() == QEvent::FontChange) {
        FitBoxes();
        update();
    }
}

void StepTable::FitBoxes() {
    // Square boxes, n + 1 of them across the widget's shorter side, with numbers half as tall
    // as a box. Where the widest number or sum at a readable size would not fit across a square
    // box, the boxes widen as far as the widget's width allows, so that a large square keeps
    // readable numbers.
    boxHeight_ = std::max(1, std::min(width(), height()) / Size());
    boxWidth_ = boxHeight_;
    const std::int64_t first = steps_.empty() ? 0 : steps_.front().number;
    const std::int64_t last = steps_.empty() ? 0 : steps_.back().number;
    // The numbers run in sequence from first to last, so the one furthest from zero is at one of
    // the ends.
    const QString widestNumber = Widest(std::abs(first) > std::abs(last) ? first : last);
    // An upper bound, since no row's sum can exceed rows_ times its largest number. For 5 rows
    // from 1 that is 25 * 5 = 125, while the real sum is 65.
    const QString widestSum =
        Widest(std::abs(first) > std::abs(last) ? first * rows_ : last * rows_);
    // A readable size: half the box, but no more than 12 px.
    numberFont_ = font();
    // This size only decides whether the boxes must widen; the size used for painting is set
    // below.
    numberFont_.setPixelSize(std::max(1, std::min(boxHeight_ / 2, 12)));
    const QFontMetrics metrics(numberFont_);
    const int wanted = BoxWidthFor(
        std::max(metrics.horizontalAdvance(widestNumber), metrics.horizontalAdvance(widestSum)));
    if (wanted > boxWidth_) {
        // Limited to an equal share of the widget's width, so widening cannot push the table past
        // its edges, and never below the square width.
        boxWidth_ = std::max(boxWidth_, std::min(wanted, width() / Size()));
    }
    numberFont_.setPixelSize(std::max(1, boxHeight_ / 2));
    // Centres the table and shares out the pixels left over by the divisions.
    origin_ = QPoint((width() - boxWidth_ * Size()) / 2, (height() - boxHeight_ * Size()) / 2);
    const int inner = InnerWidth(boxWidth_);
    if (QFontMetrics(numberFont_).horizontalAdvance(widestNumber) > inner) {
        // Only ever a reduction: numbers that fit keep half the box height.
        numberFont_.setPixelSize(FittedPixelSize(numberFont_, widestNumber, inner, boxHeight_ / 2));
    }
    // The sums as large as the numbers, where they fit.
    sumFont_ = numberFont_;
    if (QFontMetrics(sumFont_).horizontalAdvance(widestSum) > inner) {
        sumFont_.setPixelSize(FittedPixelSize(sumFont_, widestSum, inner, boxHeight_ / 2));
    }
}

void StepTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const QRect area = event->rect();
    // Only the boxes that touch the area to repaint are drawn, so a single step stays cheap in a
    // large square. With the origin at 10 and boxes 30 high, an area starting at 75 begins in row
    // 65 / 30 + 1 = 3. The limits cut off the margin around the table.
    const int firstRow = std::max(1, (area.top() - origin_.y()) / boxHeight_ + 1);
    const int lastRow = std::min(Size(), (area.bottom() - origin_.y()) / boxHeight_ + 1);
    const int firstColumn = std::max(1, (area.left() - origin_.x()) / boxWidth_ + 1);
    const int lastColumn = std::min(Size(), (area.right() - origin_.x()) / boxWidth_ + 1);
    const WalkStep* last = shown_ > 0 ? &steps_[static_cast<std::size_t>(shown_ - 1)] : nullptr;
    const int frame = std::max(2, std::min(boxWidth_, boxHeight_) / 20);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect box = BoxRect(row, column);
            const CellColours colours = BoxColours(row, column);
            painter.fillRect(box, colours.fill);
            painter.setPen(colours_.grid);
            // With a pen one pixel wide, drawRect reaches one pixel past the rectangle on the
            // right and below, hence the - 1.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            const QString text = BoxText(row, column);
            if (!text.isEmpty()) {
                painter.setPen(colours.text);
                painter.setFont(row > rows_ || column > rows_ ? sumFont_ : numberFont_);
                painter.drawText(box, Qt::AlignCenter, text);
            }
            if (last == nullptr || row > rows_ || column > rows_) {
                continue;
            }
            // The marks' frames, inside the box, so that they also show without colour.
            const bool current = last->cell == WalkCell{row, column};
            const bool taken =
                last->rule == WalkRule::Taken && last->taken == WalkCell{row, column};
            if (current || taken) {
                QPen pen(current ? colours_.currentFrame : colours_.takenFrame, frame,
                         current ? Qt::SolidLine : Qt::DashLine);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                // The pen is centred on its path, so half its width plus 1 pixel keeps the whole
                // frame inside the box and clear of the grid line.
                painter.drawRect(QRectF(box).adjusted(frame / 2.0 + 1, frame / 2.0 + 1,
                                                      -frame / 2.0 - 1, -frame / 2.0 - 1));
            }
        }
    }
    painted_ = true;
}
