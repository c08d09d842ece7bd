// The drawing of a built square, read back from the window's record: every line's pixels and
// every text with its anchor, in the order they are drawn.
#include <QFontMetrics>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/Form1Fixture.h"
#include "ui/TableGeometry.h"

namespace {

struct Expected {
    bool isText;
    int x, y;
    int width, height;  // a line's pixels; a text's box is its advance wide, the font's height high
    const char* text;
};

Expected Line(int x, int y, int width, int height) {
    return {false, x, y, width, height, ""};
}
Expected Text(int x, int y, const char* text) {
    return {true, x, y, 0, 0, text};
}

class DrawSquare : public Form1Fixture {
protected:
    std::vector<vcl::DrawingRecord::Entry> Draw(int n, int s) {
        TForm1Access::Build(form(), n, s);
        form().Repaint();
        TForm1Access::Draw(form());
        return form().Picture().Entries();
    }
};

TEST_F(DrawSquare, ThreeByThreeOperationByOperation) {
    // a = 18, b = 4: lines at 14, 32, 50, heavy lines at 68, edges at 86; texts at 18, 36, 54
    // and the sums at 72. A 1-pixel line leaves its end point out; a 2-pixel one covers the
    // pixel before its coordinate too.
    const std::vector<Expected> expected = {
        // Row by row: the row's top line from each box to the right edge, the number, the sum.
        Line(14, 14, 72, 1),
        Text(18, 18, "8"),
        Line(32, 14, 54, 1),
        Text(36, 18, "1"),
        Line(50, 14, 36, 1),
        Text(54, 18, "6"),
        Text(72, 18, "15"),
        Line(14, 32, 72, 1),
        Text(18, 36, "3"),
        Line(32, 32, 54, 1),
        Text(36, 36, "5"),
        Line(50, 32, 36, 1),
        Text(54, 36, "7"),
        Text(72, 36, "15"),
        Line(14, 50, 72, 1),
        Text(18, 54, "4"),
        Line(32, 50, 54, 1),
        Text(36, 54, "9"),
        Line(50, 50, 36, 1),
        Text(54, 54, "2"),
        Text(72, 54, "15"),
        // Column by column: the column's left line from each box to the bottom edge, the sum.
        Line(14, 14, 1, 72),
        Line(14, 32, 1, 54),
        Line(14, 50, 1, 36),
        Text(18, 72, "15"),
        Line(32, 14, 1, 72),
        Line(32, 32, 1, 54),
        Line(32, 50, 1, 36),
        Text(36, 72, "15"),
        Line(50, 14, 1, 72),
        Line(50, 32, 1, 54),
        Line(50, 50, 1, 36),
        Text(54, 72, "15"),
        // The main diagonal's sum.
        Text(72, 72, "15"),
        // The heavy lines, then the right and bottom edges.
        Line(67, 14, 2, 72),
        Line(14, 67, 72, 2),
        Line(86, 14, 1, 72),
        Line(14, 86, 72, 1),
    };
    const auto entries = Draw(3, 1);
    const QFontMetrics textMetrics(form().Font().ToQFont());
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const auto& got = entries[i];
        SCOPED_TRACE("operation " + std::to_string(i));
        EXPECT_EQ(got.isText, e.isText);
        EXPECT_EQ(got.box.topLeft(), QPoint(e.x, e.y));
        if (e.isText) {
            EXPECT_EQ(got.text, e.text);
            EXPECT_EQ(got.box.width(), textMetrics.horizontalAdvance(got.text));
            EXPECT_EQ(got.box.height(), textMetrics.height());
        } else {
            EXPECT_EQ(got.box.size(), QSize(e.width, e.height));
        }
    }
    EXPECT_EQ(form().Canvas->Pen.Width, 1);
}

class DrawSquareOrders : public DrawSquare, public testing::WithParamInterface<int> {};

TEST_P(DrawSquareOrders, LinesTextsSumsAnchorsAndEdges) {
    const int n = GetParam();
    const int s = 50;
    const TableGeometry at(n);
    const int a = at.Pitch();
    const int b = at.Inset();
    const int edge = at.Edge();
    const std::int64_t magic = std::int64_t{n} * s + std::int64_t{n} * (n * n - 1) / 2;
    const auto entries = Draw(n, s);

    int lines = 0;
    int texts = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (!entry.isText) {
            ++lines;
            EXPECT_GE(entry.box.left(), a - b - 1);
            EXPECT_GE(entry.box.top(), a - b - 1);
            EXPECT_LE(entry.box.right(), edge);
            EXPECT_LE(entry.box.bottom(), edge);
            continue;
        }
        ++texts;
        // Every text stands at a box's anchor (a*c, a*r); the sums in column or row n + 1.
        const QPoint anchor = entry.box.topLeft();
        ASSERT_EQ(anchor.x() % a, 0) << i;
        ASSERT_EQ(anchor.y() % a, 0) << i;
        const int c = anchor.x() / a;
        const int r = anchor.y() / a;
        ASSERT_TRUE(c >= 1 && c <= n + 1 && r >= 1 && r <= n + 1) << r << "," << c;
        if (r == n + 1 || c == n + 1) {
            EXPECT_EQ(entry.text, QString::number(magic)) << "sum at " << r << "," << c;
        } else {
            EXPECT_EQ(entry.text, QString::number(TForm1Access::Cell(form(), r, c)));
        }
    }
    EXPECT_EQ(lines, 2 * n * n + 4);
    EXPECT_EQ(texts, (n + 1) * (n + 1));
    // The last two operations are the right and the bottom edge.
    const std::size_t last = entries.size() - 1;
    EXPECT_EQ(entries[last - 1].box, QRect(edge, a - b, 1, edge - (a - b)));
    EXPECT_EQ(entries[last].box, QRect(a - b, edge, edge - (a - b), 1));
    EXPECT_EQ(form().Canvas->Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, DrawSquareOrders, testing::Values(5, 49));

// Powers of two: every row, every column and both diagonals have a sum of their own, so a sum
// drawn in another's box, or the other diagonal's sum, shows.
TEST_F(DrawSquare, EachSumStandsInItsOwnBox) {
    TForm1Access::Fill(form(), 3, {1, 2, 4, 8, 16, 32, 64, 128, 256});
    form().Repaint();
    TForm1Access::Draw(form());
    std::map<std::pair<int, int>, QString> texts;  // by anchor
    for (const auto& entry : form().Picture().Entries()) {
        if (entry.isText) {
            texts[{entry.box.x(), entry.box.y()}] = entry.text;
        }
    }
    const std::map<std::pair<int, int>, QString> sums = {
        {{72, 18}, "7"},   {{72, 36}, "56"},  {{72, 54}, "448"},  // rows
        {{18, 72}, "73"},  {{36, 72}, "146"}, {{54, 72}, "292"},  // columns
        {{72, 72}, "273"},                                        // the main diagonal
    };
    for (const auto& [anchor, sum] : sums) {
        EXPECT_EQ(texts[anchor], sum) << "box at " << anchor.first << ", " << anchor.second;
    }
    EXPECT_EQ(texts[std::pair(36, 36)], "16");
    EXPECT_EQ(texts.size(), 16u);
}

TEST_F(DrawSquare, SumsWrapAroundLikeThirtyTwoBitNumbers) {
    // The largest start number that still builds a 3 x 3 square: every sum passes 2^31.
    const std::int32_t s = INT32_MAX - 8;
    const auto entries = Draw(3, s);
    const std::int64_t exact = 3 * std::int64_t{s} + 12;
    const auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(exact));
    int sums = 0;
    for (const auto& entry : entries) {
        if (entry.isText && (entry.box.x() == 72 || entry.box.y() == 72)) {
            EXPECT_EQ(entry.text, QString::number(wrapped));
            ++sums;
        }
    }
    EXPECT_EQ(sums, 7);
}

}  // namespace

namespace {

// The geometry every test above and the tooltips rely on, pinned by its figures: pitch n + 15,
// inset a quarter of it, the first line, the heavy line before the sums and the far edge.
TEST(TableGeometry, PitchInsetLinesAndBoxesOfTheTable) {
    struct Case {
        int n, pitch, inset, first, sums, edge;
    };
    for (const Case& c : {Case{3, 18, 4, 14, 68, 86}, Case{5, 20, 5, 15, 115, 135},
                          Case{7, 22, 5, 17, 171, 193}, Case{49, 64, 16, 48, 3184, 3248}}) {
        SCOPED_TRACE(c.n);
        const TableGeometry at(c.n);
        EXPECT_EQ(at.Pitch(), c.pitch);
        EXPECT_EQ(at.Inset(), c.inset);
        EXPECT_EQ(at.FirstLine(), c.first);
        EXPECT_EQ(at.SumsLine(), c.sums);
        EXPECT_EQ(at.Edge(), c.edge);
        EXPECT_EQ(at.Anchor(1), c.pitch);
        // A box starts at its line and ends one pixel before the next.
        EXPECT_EQ(at.BoxAt(c.first - 1), 0);
        EXPECT_EQ(at.BoxAt(c.first), 1);
        EXPECT_EQ(at.BoxAt(c.first + c.pitch - 1), 1);
        EXPECT_EQ(at.BoxAt(c.first + c.pitch), 2);
        EXPECT_EQ(at.BoxAt(c.sums), c.n + 1);
        EXPECT_EQ(at.BoxAt(c.edge - 1), c.n + 1);
        EXPECT_EQ(at.BoxAt(c.edge), c.n + 2);
    }
}

}  // namespace
