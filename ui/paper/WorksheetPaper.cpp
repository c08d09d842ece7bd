#include "ui/paper/WorksheetPaper.h"

#include <algorithm>
#include <cmath>

#include "ui/paper/PaperPen.h"

namespace {

constexpr double kHeadingSize = 18;
constexpr double kHead = 34;      // the heading's line
constexpr double kNameLine = 34;  // the line for the name and the date
constexpr double kLargestCell = 42;
constexpr double kGap = 14;  // between two puzzles
constexpr double kTaskSize = 10;
constexpr double kLabelSize = 14;

}  // namespace

WorksheetPaper::WorksheetPaper(std::vector<Puzzle> puzzles, WorksheetLayout layout)
    : puzzles_(std::move(puzzles)), layout_(std::move(layout)) {}

QString WorksheetPaper::Task(const Puzzle& puzzle) {
    return QStringLiteral(
               "Trage die Zahlen %1 bis %2 ein; jede Zeile, jede Spalte und beide Diagonalen "
               "ergeben %3")
        .arg(puzzle.Lowest())
        .arg(puzzle.Highest())
        .arg(puzzle.MagicSum());
}

int WorksheetPaper::PuzzlePages() const {
    const int count = static_cast<int>(puzzles_.size());
    return (count + layout_.perPage - 1) / layout_.perPage;
}

int WorksheetPaper::PageCount(QSizeF) const {
    return PuzzlePages() * (layout_.key ? 2 : 1);
}

void WorksheetPaper::PaintPage(PaperPen& pen, QSizeF page, int index) const {
    const bool key = index >= PuzzlePages();
    const int first = (key ? index - PuzzlePages() : index) * layout_.perPage;
    pen.Text(QRectF(0, 0, page.width(), kHead),
             key ? layout_.heading + QStringLiteral(" – Lösungen") : layout_.heading,
             PaperFont(kHeadingSize), Qt::AlignLeft | Qt::AlignTop);
    double top = kHead;
    if (!key) {
        const QFont font = PaperFont(11);
        const double nameWidth = PaperMetrics(font).horizontalAdvance(QStringLiteral("Name: "));
        const double dateWidth = PaperMetrics(font).horizontalAdvance(QStringLiteral("Datum: "));
        const double dateAt = page.width() * 0.62;
        const double baseline = top + 20;
        pen.Text(QRectF(0, top, nameWidth, 20), QStringLiteral("Name:"), font,
                 Qt::AlignLeft | Qt::AlignBottom);
        pen.Line({nameWidth, baseline}, {dateAt - 12, baseline}, 0.6);
        pen.Text(QRectF(dateAt, top, dateWidth, 20), QStringLiteral("Datum:"), font,
                 Qt::AlignLeft | Qt::AlignBottom);
        pen.Line({dateAt + dateWidth, baseline}, {page.width(), baseline}, 0.6);
        top += kNameLine;
    }
    const int columns = layout_.perPage == 4 ? 2 : 1;
    const int rows = layout_.perPage == 1 ? 1 : 2;
    const double slotWidth = (page.width() - (columns - 1) * kGap) / columns;
    const double slotHeight = (page.height() - top - (rows - 1) * kGap) / rows;
    for (int i = 0; i < layout_.perPage; ++i) {
        const auto at = static_cast<std::size_t>(first + i);
        if (at >= puzzles_.size()) {
            break;
        }
        const int slotRow = i / columns;  // whole slots down the page
        const QRectF slot((i % columns) * (slotWidth + kGap), top + slotRow * (slotHeight + kGap),
                          slotWidth, slotHeight);
        PaintPuzzle(pen, puzzles_[at], slot, key);
    }
}

void WorksheetPaper::PaintPuzzle(PaperPen& pen, const Puzzle& puzzle, const QRectF& slot,
                                 bool key) const {
    const QFont labelFont = PaperFont(kLabelSize);
    const QFont taskFont = PaperFont(kTaskSize);
    const double labelWidth = PaperMetrics(labelFont).horizontalAdvance(QStringLiteral("WW"));
    const QString label(QChar::fromLatin1(puzzle.label));
    pen.Text(QRectF(slot.left(), slot.top(), labelWidth, 24), label, labelFont,
             Qt::AlignLeft | Qt::AlignTop);
    double textHeight = 24;
    if (!key) {
        const QRectF task(slot.left() + labelWidth, slot.top() + 2, slot.width() - labelWidth,
                          slot.height());
        const QRectF used = PaperMetrics(taskFont).boundingRect(
            task, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Task(puzzle));
        pen.Text(task, Task(puzzle), taskFont, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        textHeight = std::max(textHeight, used.height() + 8);
    }
    const int n = puzzle.Order();
    const double cell =
        std::min({kLargestCell, (slot.width() - 2) / n, (slot.height() - textHeight - 4) / n});
    // Numbers as large as the cell allows, the widest of them with a margin.
    const QString widest = QString::number(puzzle.Highest());
    double size = cell * 0.45;
    size =
        std::min(size, size * cell * 0.8 / PaperMetrics(PaperFont(size)).horizontalAdvance(widest));
    size = std::floor(size * 10) / 10;
    const QFont given = PaperFont(size);
    const double left = slot.left() + (slot.width() - n * cell) / 2;
    const double top = slot.top() + textHeight;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const bool blank = puzzle.blanks[static_cast<std::size_t>(r * n + c)];
            if (blank && !key) {
                continue;
            }
            const QRectF box(left + c * cell, top + r * cell, cell, cell);
            // In the key the numbers the pupil writes are on the tint.
            if (blank) {
                pen.Fill(box, kPaperTint);
            }
            pen.Text(box, QString::number(puzzle.solution.At(r, c)), given, Qt::AlignCenter);
        }
    }
    for (int i = 0; i <= n; ++i) {
        const double width = i == 0 || i == n ? 1.2 : 0.6;
        pen.Line({left, top + i * cell}, {left + n * cell, top + i * cell}, width);
        pen.Line({left + i * cell, top}, {left + i * cell, top + n * cell}, width);
    }
}
