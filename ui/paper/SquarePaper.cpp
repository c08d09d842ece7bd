#include "ui/paper/SquarePaper.h"

#include <algorithm>
#include <cmath>

#include "square/MagicConstant.h"
#include "ui/paper/PaperPen.h"

namespace {

constexpr double kReference = 10;  // the size at which the measures are taken, in points
constexpr double kLargest = 48;    // a small square fills the page up to this size
constexpr double kReadable = 9;    // one page more is better than numbers below this
constexpr double kTitleSize = 16;
constexpr double kTitleHeight = 32;  // the title's line on every page (the part's note later)
constexpr double kThin = 0.5;
constexpr double kHeavy = 1.6;

QString Number(std::int64_t value) {
    return QString::number(value);
}

// A readable size on the fewest pages; failing that, the largest size.
bool Better(const SquarePaper::Plan& plan, const SquarePaper::Plan& than) {
    const bool readable = plan.fontSize >= kReadable;
    const bool thanReadable = than.fontSize >= kReadable;
    if (readable != thanReadable) {
        return readable;
    }
    if (readable && plan.parts.size() != than.parts.size()) {
        return plan.parts.size() < than.parts.size();
    }
    return plan.fontSize > than.fontSize;
}

}  // namespace

// The measures of the table at one number size, in points.
struct SquarePaper::Measures {
    double fontSize;
    double labelSize;  // the row and column numbers and the labels, never above the title
    double column;     // every column of numbers
    double sumColumn;  // the sums' column, wide enough for its label "Summe" too
    double label;      // the column of the row numbers
    double header;     // the row of the column numbers
    double row;
    double diagonals;  // a line of the diagonals' sums
    double diagonalLabel;
    // The diagonals' sums on one line, or each on a line of its own where one line would be
    // wider than the table.
    double DiagonalsWidth(bool oneLine) const {
        return oneLine ? 2 * (diagonalLabel + column) + column : diagonalLabel + column;
    }
};

SquarePaper::SquarePaper(const SquareTable& table) : table_(table), n_(table.Rows()) {
    // Summed as the table sums, in 32 bits with wrap-around.
    std::uint32_t other = 0;
    for (int r = 1; r <= n_; ++r) {
        other += static_cast<std::uint32_t>(table_(r, n_ + 1 - r));
    }
    otherDiagonal_ = static_cast<std::int32_t>(other);
    const QFontMetricsF metrics = PaperMetrics(PaperFont(kReference));
    double widest = metrics.horizontalAdvance(Number(otherDiagonal_));
    widest_ = Number(otherDiagonal_);
    for (int r = 1; r <= table_.Size(); ++r) {
        for (int c = 1; c <= table_.Size(); ++c) {
            const QString text = Number(table_(r, c));
            const double width = metrics.horizontalAdvance(text);
            if (width > widest) {
                widest = width;
                widest_ = text;
            }
        }
    }
}

QString SquarePaper::Title() const {
    const std::int64_t sum = MagicConstant(n_, table_.StartNumber());
    return QStringLiteral("Magisches Quadrat %1 × %1, Startzahl %2, magische Summe %3")
        .arg(n_)
        .arg(table_.StartNumber())
        .arg(sum);
}

SquarePaper::Measures SquarePaper::MeasuresAt(double fontSize) const {
    const QFontMetricsF numbers = PaperMetrics(PaperFont(fontSize));
    const double labelSize = std::min(fontSize * 0.7, kTitleSize);
    const QFontMetricsF labels = PaperMetrics(PaperFont(labelSize));
    const double margin = fontSize * 0.45;
    Measures at{};
    at.fontSize = fontSize;
    at.labelSize = labelSize;
    at.column = numbers.horizontalAdvance(widest_) + 2 * margin;
    at.sumColumn =
        std::max(at.column, labels.horizontalAdvance(QStringLiteral("Summe")) + 2 * margin);
    at.label = std::max(labels.horizontalAdvance(QStringLiteral("Summe")),
                        labels.horizontalAdvance(Number(n_))) +
               2 * margin;
    at.header = labels.height() + margin;
    at.row = numbers.height() + margin;
    at.diagonals = at.row * 1.6;
    at.diagonalLabel = labels.horizontalAdvance(QStringLiteral("Nebendiagonale")) + 2 * margin;
    return at;
}

QSizeF SquarePaper::PartSize(const Part& part, const Measures& at) const {
    const bool sums = part.lastColumn == n_;
    const bool sumRow = part.lastRow == n_;
    const double width =
        at.label + (part.lastColumn - part.firstColumn + 1) * at.column + (sums ? at.sumColumn : 0);
    double height = at.header + (part.lastRow - part.firstRow + 1 + (sumRow ? 1 : 0)) * at.row;
    if (sumRow && sums) {
        // The diagonals' sums below, within the table's width: on one line where it is wide
        // enough, else on two.
        const bool oneLine = at.DiagonalsWidth(true) <= width;
        height += at.diagonals * (oneLine ? 1 : 2);
        return {std::max(width, at.DiagonalsWidth(false)), height};
    }
    return {width, height};
}

SquarePaper::Plan SquarePaper::PlanFor(QSizeF page) const {
    const Measures reference = MeasuresAt(kReference);
    const QSizeF room(page.width(), page.height() - kTitleHeight);
    Plan best;
    for (const auto& [columns, rows] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
        if (columns > n_ || rows > n_) {
            continue;
        }
        Plan plan;
        plan.columnParts = columns;
        plan.rowParts = rows;
        const int columnStep = (n_ + columns - 1) / columns;
        const int rowStep = (n_ + rows - 1) / rows;
        double size = kLargest;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const Part part{r * rowStep + 1, std::min(n_, (r + 1) * rowStep),
                                c * columnStep + 1, std::min(n_, (c + 1) * columnStep)};
                const QSizeF at = PartSize(part, reference);
                size = std::min({size, kReference * room.width() / at.width(),
                                 kReference * room.height() / at.height()});
                plan.parts.push_back(part);
            }
        }
        // Sizes in tenths of a point keep the layout the same from device to device.
        plan.fontSize = std::floor(size * 10) / 10;
        const bool better = best.parts.empty() || Better(plan, best);
        if (better) {
            best = plan;
        }
    }
    return best;
}

QPageLayout::Orientation SquarePaper::Orientation() const {
    const auto rect = [](QPageLayout::Orientation o) {
        return QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(12, 12, 12, 12),
                           QPageLayout::Millimeter)
            .paintRectPoints()
            .size();
    };
    const Plan portrait = PlanFor(rect(QPageLayout::Portrait));
    const Plan landscape = PlanFor(rect(QPageLayout::Landscape));
    return Better(landscape, portrait) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int SquarePaper::PageCount(QSizeF page) const {
    return n_ == 0 ? 0 : static_cast<int>(PlanFor(page).parts.size());
}

QSizeF SquarePaper::SheetSize() const {
    const Measures at = MeasuresAt(12);
    const QSizeF table = PartSize({1, n_, 1, n_}, at);
    const double title = PaperMetrics(PaperFont(kTitleSize)).horizontalAdvance(Title());
    return {std::ceil(std::max(table.width(), title) + 24),
            std::ceil(table.height() + kTitleHeight + 24)};
}

QString SquarePaper::PartNote(const Plan& plan, int index, bool withTitle) const {
    const Part& part = plan.parts[static_cast<std::size_t>(index)];
    return QStringLiteral("%1Teil %2 von %3: Zeilen %4 bis %5, Spalten %6 bis %7")
        .arg(withTitle ? Title() + QStringLiteral(" – ") : QString())
        .arg(index + 1)
        .arg(plan.parts.size())
        .arg(part.firstRow)
        .arg(part.lastRow)
        .arg(part.firstColumn)
        .arg(part.lastColumn);
}

void SquarePaper::PaintPage(PaperPen& pen, QSizeF page, int index) const {
    if (n_ == 0) {
        return;
    }
    // A sheet of SheetSize (the SVG) holds the whole table at its fixed size; a page holds its
    // part of the plan.
    Plan plan;
    Measures at{};
    if (page == SheetSize()) {
        plan.parts = {{1, n_, 1, n_}};
        at = MeasuresAt(12);
    } else {
        plan = PlanFor(page);
        at = MeasuresAt(plan.fontSize);
    }
    const Part& part = plan.parts[static_cast<std::size_t>(index)];
    if (index == 0) {
        pen.Text(QRectF(0, 0, page.width(), kTitleHeight), Title(), PaperFont(kTitleSize),
                 Qt::AlignHCenter | Qt::AlignTop);
        // The first of several parts says so below the title, as the others do.
        if (plan.parts.size() > 1) {
            pen.Text(QRectF(0, 0, page.width(), kTitleHeight), PartNote(plan, index, false),
                     PaperFont(9), Qt::AlignHCenter | Qt::AlignBottom, kPaperNote);
        }
    } else {
        pen.Text(QRectF(0, 0, page.width(), kTitleHeight), PartNote(plan, index, true),
                 PaperFont(9), Qt::AlignHCenter | Qt::AlignTop, kPaperNote);
    }
    const QSizeF size = PartSize(part, at);
    PaintPart(pen, part, at, QPointF((page.width() - size.width()) / 2, kTitleHeight));
}

void SquarePaper::PaintPart(PaperPen& pen, const Part& part, const Measures& at,
                            QPointF origin) const {
    const QFont numbers = PaperFont(at.fontSize);
    const QFont labels = PaperFont(at.labelSize);
    const bool sumColumn = part.lastColumn == n_;
    const bool sumRow = part.lastRow == n_;
    const int columns = part.lastColumn - part.firstColumn + 1 + (sumColumn ? 1 : 0);
    const int rows = part.lastRow - part.firstRow + 1 + (sumRow ? 1 : 0);
    const double left = origin.x() + at.label;
    const double top = origin.y() + at.header;
    // Columns of numbers, then the sums' column, which may be wider.
    const auto columnLeft = [&](int c) { return left + c * at.column; };
    const auto columnWidth = [&](int c) {
        return sumColumn && c == columns - 1 ? at.sumColumn : at.column;
    };
    const double right = columnLeft(columns - 1) + columnWidth(columns - 1);
    const double bottom = top + rows * at.row;
    const auto cell = [&](int r, int c) {  // r, c counted from 0 within the part
        return QRectF(columnLeft(c), top + r * at.row, columnWidth(c), at.row);
    };
    // The tint behind the sums.
    if (sumColumn) {
        pen.Fill(QRectF(right - at.sumColumn, top, at.sumColumn, bottom - top), kPaperTint);
    }
    if (sumRow) {
        pen.Fill(QRectF(left, bottom - at.row, right - left, at.row), kPaperTint);
    }
    // Column and row numbers, and the sums' labels.
    for (int c = 0; c < columns; ++c) {
        const int column = part.firstColumn + c;
        pen.Text(QRectF(columnLeft(c), origin.y(), columnWidth(c), at.header),
                 column > n_ ? QStringLiteral("Summe") : Number(column), labels, Qt::AlignCenter,
                 kPaperNote);
    }
    for (int r = 0; r < rows; ++r) {
        const int row = part.firstRow + r;
        pen.Text(QRectF(origin.x(), top + r * at.row, at.label, at.row),
                 row > n_ ? QStringLiteral("Summe") : Number(row), labels, Qt::AlignCenter,
                 kPaperNote);
    }
    // The numbers and sums (the table's corner, the main diagonal, goes with the other
    // diagonal below).
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int row = part.firstRow + r;
            const int column = part.firstColumn + c;
            if (row <= n_ || column <= n_) {
                pen.Text(cell(r, c), Number(table_(row, column)), numbers, Qt::AlignCenter);
            }
        }
    }
    // The lines; heavier before the row sums and before the column sums.
    for (int r = 0; r <= rows; ++r) {
        const double y = top + r * at.row;
        pen.Line({left, y}, {right, y}, sumRow && r == rows - 1 ? kHeavy : kThin);
    }
    for (int c = 0; c <= columns; ++c) {
        const double x = c == columns ? right : columnLeft(c);
        pen.Line({x, top}, {x, bottom}, sumColumn && c == columns - 1 ? kHeavy : kThin);
    }
    if (!sumRow || !sumColumn) {
        return;
    }
    // Both diagonals' sums, on the page of the table's last row and column, each after its
    // label in a tinted box: side by side where the table is wide enough, else one below the
    // other, within the table's width.
    const bool oneLine = at.DiagonalsWidth(true) <= right - origin.x();
    double x = origin.x();
    double y = bottom + (at.diagonals - at.row) / 2;
    for (const auto& [label, sum] :
         {std::pair{QStringLiteral("Hauptdiagonale"), table_(n_ + 1, n_ + 1)},
          std::pair{QStringLiteral("Nebendiagonale"), otherDiagonal_}}) {
        pen.Text(QRectF(x, y, at.diagonalLabel - at.fontSize * 0.45, at.row), label, labels,
                 Qt::AlignRight | Qt::AlignVCenter, kPaperNote);
        const QRectF box(x + at.diagonalLabel, y, at.column, at.row);
        pen.Fill(box, kPaperTint);
        pen.Line(box.topLeft(), box.topRight(), kThin);
        pen.Line(box.bottomLeft(), box.bottomRight(), kThin);
        pen.Line(box.topLeft(), box.bottomLeft(), kThin);
        pen.Line(box.topRight(), box.bottomRight(), kThin);
        pen.Text(box, Number(sum), numbers, Qt::AlignCenter);
        if (oneLine) {
            x += at.diagonalLabel + at.column * 2;
        } else {
            y += at.diagonals;
        }
    }
}
