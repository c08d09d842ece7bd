/*
 * Draws a checked square with its sums and explains each box in a tooltip. Show stores copies of
 * the grid and its check, and painting, sizing and tooltips later read only these. SumLine is the
 * one place that decides which box holds which sum; SumOf then fetches the value, and comparing it
 * with the expected sum decides whether it is marked as failing. Sums and numbers share one box
 * size, so a position converts to a box by division.
 */
#include "ui/check/SquareSumsView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "ui/check/CheckTexts.h"

namespace {

const QColor kFailingGround(255, 205, 205);
const QColor kFailingText(150, 0, 0);
// Used both when measuring and when drawing, so that the width allows for the sign.
const QString kUnequal = QStringLiteral("≠ ");

QString Number(std::int64_t value) {
    return value < 0 ? QStringLiteral("−%1").arg(-static_cast<long long>(value))
                     : QString::number(static_cast<long long>(value));
}

}  // namespace

SquareSumsView::SquareSumsView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Geprüftes Quadrat"));
}

// The grid and check are stored first because UpdateSize measures them. The description is rebuilt
// here too, since a screen reader cannot read the painted sums.
void SquareSumsView::Show(const NumberGrid& grid, const SquareCheck& check) {
    grid_ = grid;
    check_ = check;
    QStringList failing;
    for (const LineSum& line : FailingLines(check_)) {
        failing << QStringLiteral("%1: %2").arg(LineText(line.line), Number(line.sum));
    }
    setAccessibleDescription(failing.isEmpty() ? QStringLiteral("Alle Summen stimmen.")
                                               : QStringLiteral("Falsche Summen: ") +
                                                     failing.join(QStringLiteral("; ")));
    UpdateSize();
    update();
}

void SquareSumsView::Clear() {
    Show(NumberGrid{}, SquareCheck{});
    // Show writes a description even for an empty grid, so it has to be blanked afterwards.
    setAccessibleDescription({});
}

void SquareSumsView::UpdateSize() {
    const QFontMetrics metrics(font());
    // Starting from one digit keeps the width above zero when there is nothing to measure.
    int widest = metrics.horizontalAdvance(QStringLiteral("0"));
    for (const std::int32_t cell : grid_.cells) {
        widest = std::max(widest, metrics.horizontalAdvance(Number(cell)));
    }
    for (int i = 0; i < grid_.order; ++i) {
        // Each sum is measured with the sign whether it fails or not, so the box size does not
        // depend on the result.
        for (const auto sum : {check_.rowSums[static_cast<std::size_t>(i)],
                               check_.columnSums[static_cast<std::size_t>(i)]}) {
            widest = std::max(widest, metrics.horizontalAdvance(kUnequal + Number(sum)));
        }
    }
    for (const auto sum : {check_.mainDiagonal, check_.antiDiagonal}) {
        widest = std::max(widest, metrics.horizontalAdvance(kUnequal + Number(sum)));
    }
    // The text is drawn 4 pixels in from each side, which uses 8 of these 12.
    boxWidth_ = widest + 12;
    boxHeight_ = metrics.height() + 8;
    // The size hint multiplies the box sizes, so they must be set before this line.
    setFixedSize(sizeHint());
}

QSize SquareSumsView::sizeHint() const {
    if (grid_.order == 0) {
        return {0, 0};
    }
    // Two columns are added to the order, the anti-diagonal's on the left and the row sums on the
    // right, but only one row. The extra pixel holds the last line: order 3 with boxes of 30 × 20
    // gives 151 × 81.
    return {(grid_.order + 2) * boxWidth_ + 1, (grid_.order + 1) * boxHeight_ + 1};
}

QRect SquareSumsView::BoxRect(int row, int column) const {
    // Column −1 lands at x = 0, so column 0 starts one box width in.
    return {(column + 1) * boxWidth_, row * boxHeight_, boxWidth_, boxHeight_};
}

// Rows and columns count from 0 here, but the line's index counts from 1. With n = 3, box (1, 3)
// is the sum of row 2 and box (3, −1) the anti-diagonal's; a number's box gives nothing.
std::optional<SquareLine> SquareSumsView::SumLine(int row, int column) const {
    const int n = grid_.order;
    if (row < n && column == n) {
        return SquareLine{SquareLine::Kind::Row, row + 1};
    }
    if (row == n && column >= 0 && column < n) {
        return SquareLine{SquareLine::Kind::Column, column + 1};
    }
    if (row == n && column == n) {
        return SquareLine{SquareLine::Kind::MainDiagonal, 0};
    }
    if (row == n && column == -1) {
        return SquareLine{SquareLine::Kind::AntiDiagonal, 0};
    }
    return std::nullopt;
}

std::int64_t SquareSumsView::SumOf(const SquareLine& line) const {
    switch (line.kind) {
        case SquareLine::Kind::Row:
            // The index counts from 1, the stored sums from 0.
            return check_.rowSums[static_cast<std::size_t>(line.index - 1)];
        case SquareLine::Kind::Column:
            return check_.columnSums[static_cast<std::size_t>(line.index - 1)];
        case SquareLine::Kind::MainDiagonal:
            return check_.mainDiagonal;
        case SquareLine::Kind::AntiDiagonal:
            break;
    }
    return check_.antiDiagonal;
}

QString SquareSumsView::BoxText(int row, int column) const {
    const int n = grid_.order;
    // The range is checked before anything is looked up, because the grid and the sums are indexed
    // with these values.
    if (n == 0 || row < 0 || row > n || column < -1 || column > n) {
        return {};
    }
    if (row < n && column >= 0 && column < n) {
        return QStringLiteral("Zeile %1, Spalte %2: %3")
            .arg(row + 1)
            .arg(column + 1)
            .arg(Number(grid_(row + 1, column + 1)));
    }
    const std::optional<SquareLine> line = SumLine(row, column);
    // The left column lies within the range but is blank above its bottom box.
    if (!line) {
        return {};
    }
    const std::int64_t sum = SumOf(*line);
    QString text = QStringLiteral("Summe der %1: %2").arg(LineText(*line), Number(sum));
    if (sum != check_.expected) {
        text += QStringLiteral(", erwartet %1").arg(Number(check_.expected));
    }
    return text;
}

void SquareSumsView::paintEvent(QPaintEvent*) {
    const int n = grid_.order;
    if (n == 0) {
        return;
    }
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    for (int row = 0; row <= n; ++row) {
        for (int column = -1; column <= n; ++column) {
            const std::optional<SquareLine> line = SumLine(row, column);
            // Nothing is drawn in the left column above the anti-diagonal's sum.
            if (row < n && column < 0) {
                continue;
            }
            if (row == n && column == -1 && !line) {
                continue;
            }
            const QRect box = BoxRect(row, column);
            QString shown;
            QFont font = this->font();
            bool failing = false;
            if (line) {
                const std::int64_t sum = SumOf(*line);
                failing = sum != check_.expected;
                shown = (failing ? kUnequal : QString()) + Number(sum);
                font.setBold(true);
            } else {
                shown = Number(grid_(row + 1, column + 1));
            }
            if (failing) {
                // The ground is filled first, or it would cover the frame and the number.
                painter.fillRect(box, kFailingGround);
            }
            painter.setPen(QPen(failing ? kFailingText : text, failing ? 3 : 1));
            // drawRect puts the right line at x + width, so plain neighbours share their lines. A
            // failing box is drawn a pixel smaller: at x = 90 and 30 wide, its right line is
            // centred on 119 instead of 120.
            painter.drawRect(box.adjusted(0, 0, failing ? -1 : 0, failing ? -1 : 0));
            painter.setFont(font);
            painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, shown);
        }
    }
}

bool SquareSumsView::event(QEvent* event) {
    // With order 0 the box sizes may still be zero, and the divisions below need them.
    if (event->type() == QEvent::ToolTip && grid_.order > 0) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint at = help->pos();
        // Negative positions are sorted out first because integer division rounds towards zero and
        // would place them in the first box. With boxes 30 wide, x = 65 gives 65 / 30 − 1 = 1, the
        // second column of numbers.
        const QString text = at.x() < 0 || at.y() < 0
                                 ? QString()
                                 : BoxText(at.y() / boxHeight_, at.x() / boxWidth_ - 1);
        if (text.isEmpty()) {
            // Takes away a tooltip still showing from another box when the pointer is over a blank
            // place.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}
