/*
 * Paints worksheets from a finished list of puzzles. The puzzle pages come first; with the key on,
 * as many solution pages follow, with the same puzzles in the same places. PaintPage works from
 * the top down: heading, name line, then a grid of equal slots, each of which it hands to
 * PaintPuzzle. Nothing is kept between pages, so they can be painted in any order and more than
 * once.
 */
#include "ui/paper/WorksheetPaper.h"

#include <algorithm>
#include <cmath>

#include "ui/paper/PaperPen.h"

namespace {

constexpr double kHeadingSize = 18;
constexpr double kSmallestHeading = 12;  // a long heading shrinks to this size, then wraps
constexpr double kHead = 34;             // the heading's line
constexpr double kNameLine = 34;         // the line for the name and the date
constexpr double kLargestCell = 42;
constexpr double kGap = 14;  // between two puzzles
constexpr double kTaskSize = 10;
constexpr double kLabelSize = 14;

}  // namespace

// perPage must be 1, 2 or 4: the page count divides by it, and PaintPage knows slots for these
// counts only.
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
    // Rounds up, so that a part-filled last page counts: 5 puzzles at 2 a page give (5 + 1) / 2 =
    // 3. No puzzles give no pages.
    return (count + layout_.perPage - 1) / layout_.perPage;
}

int WorksheetPaper::PageCount(QSizeF) const {
    return PuzzlePages() * (layout_.key ? 2 : 1);
}

void WorksheetPaper::PaintPage(PaperPen& pen, QSizeF page, int index) const {
    const bool key = index >= PuzzlePages();
    // The first puzzle on this page; key pages start again from puzzle 0. With 3 puzzle pages of 2
    // puzzles each, index 4 is the second key page and starts at (4 - 3) * 2 = 2.
    const int first = (key ? index - PuzzlePages() : index) * layout_.perPage;
    // The heading on one line at its size, or smaller down to kSmallestHeading, or else in
    // lines of that size, always within the margins.
    const QString heading = key ? layout_.heading + QStringLiteral(" – Lösungen") : layout_.heading;
    double headingSize = kHeadingSize;
    while (headingSize > kSmallestHeading &&
           PaperLines(heading, PaperFont(headingSize), page.width()).size() > 1) {
        headingSize -= 1;
    }
    const double headingHeight =
        pen.WrappedText(QRectF(0, 0, page.width(), kHead), heading, PaperFont(headingSize));
    // The space that a single line at full size leaves within kHead is also kept below a wrapped
    // heading, so each further line pushes the content down. The maximum keeps the content at
    // kHead when the heading has shrunk but still fits on one line.
    double top = std::max(
        kHead, headingHeight + kHead - PaperMetrics(PaperFont(kHeadingSize)).lineSpacing());
    // Key pages have no name line, so their slots start higher and are a little taller.
    if (!key) {
        const QFont font = PaperFont(11);
        const double nameWidth = PaperMetrics(font).horizontalAdvance(QStringLiteral("Name: "));
        const double dateWidth = PaperMetrics(font).horizontalAdvance(QStringLiteral("Datum: "));
        const double dateAt = page.width() * 0.62;
        const double baseline = top + 20;
        pen.Text(QRectF(0, top, nameWidth, 20), QStringLiteral("Name:"), font,
                 Qt::AlignLeft | Qt::AlignBottom);
        // The lines to write on start a little after their labels.
        constexpr double kAfterLabel = 3;
        pen.Line({nameWidth + kAfterLabel, baseline}, {dateAt - 12, baseline}, 0.6);
        pen.Text(QRectF(dateAt, top, dateWidth, 20), QStringLiteral("Datum:"), font,
                 Qt::AlignLeft | Qt::AlignBottom);
        pen.Line({dateAt + dateWidth + kAfterLabel, baseline}, {page.width(), baseline}, 0.6);
        top += kNameLine;
    }
    // Two puzzles stand one below the other, four in 2 x 2. The gaps lie only between slots, so
    // one is taken off for each inner boundary before dividing.
    const int columns = layout_.perPage == 4 ? 2 : 1;
    const int rows = layout_.perPage == 1 ? 1 : 2;
    const double slotWidth = (page.width() - (columns - 1) * kGap) / columns;
    const double slotHeight = (page.height() - top - (rows - 1) * kGap) / rows;
    for (int i = 0; i < layout_.perPage; ++i) {
        const auto at = static_cast<std::size_t>(first + i);
        // The last page may be part-filled: with 5 puzzles at 4 a page, the second page paints
        // puzzle 4 and stops at 5.
        if (at >= puzzles_.size()) {
            break;
        }
        // With 2 columns, slot 3 is in row 3 / 2 = 1 and column 3 % 2 = 1, at the bottom right.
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
    // A fixed width rather than the label's own, so the task text starts equally far from the
    // slot's edge for each puzzle.
    const double labelWidth = PaperMetrics(labelFont).horizontalAdvance(QStringLiteral("WW"));
    const QString label(QChar::fromLatin1(puzzle.label));
    pen.Text(QRectF(slot.left(), slot.top(), labelWidth, 24), label, labelFont,
             Qt::AlignLeft | Qt::AlignTop);
    double textHeight = 24;
    if (!key) {
        // In lines broken here, which every device keeps: the grid starts below the last.
        const QRectF task(slot.left() + labelWidth, slot.top() + 2, slot.width() - labelWidth,
                          slot.height());
        // Never less than the label's 24 points, so a short task cannot pull the grid up into the
        // label.
        textHeight = std::max(textHeight, pen.WrappedText(task, Task(puzzle), taskFont) + 8);
    }
    // The smallest of three limits, so the grid fits the slot both ways and small squares don't
    // grow past kLargestCell. With n = 5 and a slot 182 wide, the width allows (182 - 2) / 5 = 36,
    // if the height does too.
    const int n = puzzle.Order();
    const double cell =
        std::min({kLargestCell, (slot.width() - 2) / n, (slot.height() - textHeight - 4) / n});
    // Numbers as large as the cell allows, the widest of them with a margin.
    const QString widest = QString::number(puzzle.Highest());
    // Starts at 0.45 of the cell and shrinks in proportion if the widest number would take more
    // than 0.8 of the cell's width. In a cell of 40 the size is 18; a number 36 wide at that size
    // brings it to 18 * 32 / 36 = 16. Rounding down to a tenth, not to the nearest, keeps it
    // within that limit.
    double size = cell * 0.45;
    size =
        std::min(size, size * cell * 0.8 / PaperMetrics(PaperFont(size)).horizontalAdvance(widest));
    size = std::floor(size * 10) / 10;
    const QFont given = PaperFont(size);
    const double left = slot.left() + (slot.width() - n * cell) / 2;
    const double top = slot.top() + textHeight;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The blanks lie row by row, with rows and columns counted from 0.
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
    // The lines come after the cells, or the tint would cover half their width. n cells need n + 1
    // lines each way; the first and last form the heavier border.
    for (int i = 0; i <= n; ++i) {
        const double width = i == 0 || i == n ? 1.2 : 0.6;
        pen.Line({left, top + i * cell}, {left + n * cell, top + i * cell}, width);
        pen.Line({left + i * cell, top}, {left + i * cell, top + n * cell}, width);
    }
}
