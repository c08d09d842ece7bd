// The layout of squares and worksheets on paper, as the pen puts them on the page: every text
// whole inside its box and the page, no text touching a line, the diagonals' sums within the
// table, a title as large as the row and column numbers, every part of a large square labelled,
// and tasks and numbers of worksheets up to 7 x 7 at 9 points at least, a long heading within
// the margins.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <ostream>
#include <vector>

#include "square/MagicSquare.h"
#include "square/puzzles/Worksheet.h"
#include "support/CaseName.h"
#include "table/SquareTable.h"
#include "ui/paper/PaperPen.h"
#include "ui/paper/SquarePaper.h"
#include "ui/paper/WorksheetPaper.h"

namespace {

// The paintable area of A4 with the margins of print and PDF, in points.
QSizeF PageOf(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter)
        .paintRectPoints()
        .size();
}

// Everything on each page of the content, on A4 in its orientation or on the page given (the
// SVG's sheet).
std::vector<std::vector<PaperMark>> Pages(const PaperContent& content, QSizeF page = {}) {
    if (page.isEmpty()) {
        page = PageOf(content.Orientation());
    }
    std::vector<std::vector<PaperMark>> pages;
    QImage image(10, 10, QImage::Format_RGB32);
    for (int index = 0; index < content.PageCount(page); ++index) {
        QPainter painter(&image);
        PaperPen pen(painter, 0.01);
        std::vector<PaperMark> marks;
        pen.Watch = [&marks](const PaperMark& mark) { marks.push_back(mark); };
        content.PaintPage(pen, page, index);
        pages.push_back(marks);
    }
    return pages;
}

bool IsNumber(const QString& text) {
    bool number = false;
    text.toLongLong(&number);
    return number;
}

std::string Describe(const PaperMark& mark) {
    const QRectF r = mark.rect;
    return "'" + mark.text.toStdString() + "' at " + std::to_string(r.x()) + ", " +
           std::to_string(r.y()) + " size " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

// What holds for every page of anything on paper: texts whole inside their boxes and the page,
// and none of them touching a line.
void ExpectClearTexts(const std::vector<PaperMark>& marks, QSizeF page) {
    constexpr double kSlack = 0.01;
    const QRectF onPage = QRectF(QPointF(), page).adjusted(-kSlack, -kSlack, kSlack, kSlack);
    for (const PaperMark& text : marks) {
        if (!text.isText) {
            continue;
        }
        EXPECT_TRUE(text.box.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(text.rect))
            << "cut by its box: " << Describe(text);
        EXPECT_TRUE(onPage.contains(text.rect)) << "off the page: " << Describe(text);
        for (const PaperMark& line : marks) {
            if (!line.isText) {
                EXPECT_FALSE(text.rect.intersects(line.rect))
                    << Describe(text) << " touches the line " << Describe(line);
            }
        }
    }
}

struct SquareCase {
    const char* name;
    int order;
    int start;
};

void PrintTo(const SquareCase& c, std::ostream* out) {
    *out << c.name;
}

class SquareOnPaper : public testing::TestWithParam<SquareCase> {};

TEST_P(SquareOnPaper, EveryLabelInsideItsCellTheDiagonalsInsideTheTableEveryPartNamed) {
    MagicSquare square;
    square.Rows = GetParam().order;
    square.StartNumber = GetParam().start;
    square.BuildSquare();
    const SquarePaper paper{SquareTable(square)};
    // The SVG's sheet, the whole table at a fixed size, as well as A4.
    const std::vector<std::vector<PaperMark>> sheet = Pages(paper, paper.SheetSize());
    ASSERT_EQ(sheet.size(), 1U);
    ExpectClearTexts(sheet[0], paper.SheetSize());
    const QSizeF page = PageOf(paper.Orientation());
    const std::vector<std::vector<PaperMark>> pages = Pages(paper);
    ASSERT_FALSE(pages.empty());
    const PaperMark& title = pages[0][0];
    ASSERT_TRUE(title.isText);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<PaperMark>& marks = pages[p];
        ExpectClearTexts(marks, page);
        // The table's top line runs from its left to its right edge; nothing reaches past it
        // (but the square ends of its heavier lines, by less than a point).
        const auto top =
            std::find_if(marks.begin(), marks.end(), [](const PaperMark& m) { return !m.isText; });
        ASSERT_NE(top, marks.end());
        for (const PaperMark& mark : marks) {
            if (mark.isText && mark.rect.top() < top->rect.top()) {
                continue;  // the title and the notes above the table
            }
            EXPECT_LE(mark.rect.right(), top->rect.right() + 1)
                << "past the table: " << Describe(mark);
        }
        // The row and column numbers are no larger than the title.
        for (const PaperMark& mark : marks) {
            if (mark.isText && mark.colour == kPaperNote && IsNumber(mark.text)) {
                EXPECT_LE(mark.points, title.points) << Describe(mark);
            }
        }
        if (pages.size() > 1) {
            const QString part = QStringLiteral("Teil %1 von %2").arg(p + 1).arg(pages.size());
            EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const PaperMark& m) {
                return m.isText && m.text.contains(part);
            })) << part.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, SquareOnPaper,
                         testing::Values(SquareCase{"Order3", 3, 1}, SquareCase{"Order5", 5, 1},
                                         SquareCase{"Order7", 7, 50}, SquareCase{"Order15", 15, 1},
                                         SquareCase{"Order49", 49, 50}),
                         CaseName());

struct SheetCase {
    const char* name;
    int order;
    int perPage;
    const char* heading;
};

void PrintTo(const SheetCase& c, std::ostream* out) {
    *out << c.name;
}

class WorksheetOnPaper : public testing::TestWithParam<SheetCase> {};

TEST_P(WorksheetOnPaper, TasksClearOfTheGridsAndReadable) {
    WorksheetRequest request;
    request.order = GetParam().order;
    request.variants = 4;
    const WorksheetPaper paper(
        MakePuzzles(request),
        WorksheetLayout{GetParam().perPage, QString::fromUtf8(GetParam().heading), true});
    const QSizeF page = PageOf(paper.Orientation());
    for (const std::vector<PaperMark>& marks : Pages(paper)) {
        ExpectClearTexts(marks, page);
        for (const PaperMark& mark : marks) {
            if (!mark.isText) {
                continue;
            }
            if (mark.text.startsWith(QStringLiteral("Trage")) ||
                (IsNumber(mark.text) && mark.colour == kPaperInk)) {
                EXPECT_GE(mark.points, 9.0) << Describe(mark);
            }
        }
        // The heading, alone or in lines, at 12 points at least.
        EXPECT_GE(marks.front().points, 12.0);
    }
}

const char* const kLongHeading =
    "Mathematik Klasse 5b – Übungsblatt Magische Quadrate zur Vorbereitung auf die "
    "Klassenarbeit";

INSTANTIATE_TEST_SUITE_P(
    Layouts, WorksheetOnPaper,
    testing::Values(SheetCase{"Order3OneAPage", 3, 1, "Magisches Quadrat"},
                    SheetCase{"Order5TwoAPage", 5, 2, "Magisches Quadrat"},
                    SheetCase{"Order5FourAPage", 5, 4, "Magisches Quadrat"},
                    SheetCase{"Order7TwoAPage", 7, 2, "Magisches Quadrat"},
                    SheetCase{"Order7FourAPage", 7, 4, "Magisches Quadrat"},
                    SheetCase{"Order3FourAPageLongHeading", 3, 4, kLongHeading},
                    SheetCase{"Order15OneAPageLongHeading", 15, 1, kLongHeading}),
    CaseName());

}  // namespace
