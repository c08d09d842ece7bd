/*
 * Draws through a TCanvas whose output goes into a DrawingRecord, then replays the record onto an
 * image and checks single pixels. Pen, Brush and Font are set on the canvas before the drawing
 * call they should affect, and the pen position links one call to the next. The expected pixels
 * follow the classic rule that a line includes its start and leaves out its end. Record bounds are
 * checked against the same rectangles as the pixels.
 */
#include "vcl/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "vcl/graphics/Colors.h"
#include "vcl/picture/DrawingRecord.h"

namespace {

// Neither black nor white nor grey, so untouched pixels cannot be mistaken for a line, a filled
// box or a glyph edge.
const QRgb kBackground = qRgb(40, 160, 90);
const QRgb kBlack = qRgb(0, 0, 0);

class CanvasTest : public testing::Test {
protected:
    // Paints the whole record onto a fresh background, so calling it does not depend on earlier
    // replays.
    QImage Replayed(int width = 40, int height = 40) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(kBackground);
        QPainter painter(&image);
        record.Replay(painter, image.rect());
        return image;
    }

    // Every pixel is black inside one of the rectangles and untouched outside them all.
    static void ExpectBlackExactlyOver(const QImage& image, const std::vector<QRect>& black) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                bool inside = false;
                for (const QRect& rect : black) {
                    inside = inside || rect.contains(x, y);
                }
                // Checks both directions at once: a missing black pixel fails, and so does one
                // painted too many. The assertion leaves this helper at the first wrong pixel,
                // which avoids a report for each of the others.
                ASSERT_EQ(image.pixel(x, y), inside ? kBlack : kBackground) << x << ", " << y;
            }
        }
    }

    // Must stay declared before canvas: members are initialised in declaration order, and canvas
    // is constructed from this record.
    vcl::DrawingRecord record;
    TCanvas canvas{record};
};

struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
    int width;
    QRect covered;  // empty: nothing
};

// The end point is left out, so going right from 5 to 15 covers columns 5 to 14, and going left
// from 15 to 5 covers 6 to 15. Across its direction a line starts width / 2 before its coordinate,
// in whole numbers: at y = 10, width 2 covers rows 9 and 10 and width 3 covers rows 9 to 11. QRect
// built from two points includes both corners.
TEST_F(CanvasTest, AxisAlignedLinesCoverExactPixels) {
    const LineCase cases[] = {
        {"right", {5, 10}, {15, 10}, 1, QRect(QPoint(5, 10), QPoint(14, 10))},
        {"left", {15, 10}, {5, 10}, 1, QRect(QPoint(6, 10), QPoint(15, 10))},
        {"down", {10, 5}, {10, 15}, 1, QRect(QPoint(10, 5), QPoint(10, 14))},
        {"up", {10, 15}, {10, 5}, 1, QRect(QPoint(10, 6), QPoint(10, 15))},
        {"one pixel", {5, 10}, {6, 10}, 1, QRect(5, 10, 1, 1)},
        {"right, 2 wide", {5, 10}, {15, 10}, 2, QRect(QPoint(5, 9), QPoint(14, 10))},
        {"left, 2 wide", {15, 10}, {5, 10}, 2, QRect(QPoint(6, 9), QPoint(15, 10))},
        {"down, 2 wide", {10, 5}, {10, 15}, 2, QRect(QPoint(9, 5), QPoint(10, 14))},
        {"up, 2 wide", {10, 15}, {10, 5}, 2, QRect(QPoint(9, 6), QPoint(10, 15))},
        {"right, 3 wide", {5, 10}, {15, 10}, 3, QRect(QPoint(5, 9), QPoint(14, 11))},
        {"width 0 as 1", {5, 10}, {15, 10}, 0, QRect(QPoint(5, 10), QPoint(14, 10))},
        {"zero length", {10, 10}, {10, 10}, 1, QRect()},
        {"zero length, 2 wide", {10, 10}, {10, 10}, 2, QRect()},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        // Without this the lines of earlier cases would stay in the image and in Bounds().
        record.Clear();
        canvas.Pen.Width = line.width;
        canvas.MoveTo(line.from.x(), line.from.y());
        canvas.LineTo(line.to.x(), line.to.y());
        ExpectBlackExactlyOver(Replayed(), {line.covered});
        EXPECT_EQ(record.Bounds(), line.covered);
    }
}

// LineTo starts at the previous line's end and moves the pen to its own. The first line stops at
// column 11, and the second, two wide around x = 12, covers columns 11 and 12 from row 5 down to
// 14. The third starts at the left-out end (12, 15) with the new width of 1.
TEST_F(CanvasTest, PenWidthHoldsUntilChangedAndLinesChainFromTheirEnds) {
    canvas.Pen.Width = 2;
    canvas.MoveTo(2, 5);
    canvas.LineTo(12, 5);
    canvas.LineTo(12, 15);
    canvas.Pen.Width = 1;
    canvas.LineTo(22, 15);
    EXPECT_EQ(canvas.PenPos(), QPoint(22, 15));
    ExpectBlackExactlyOver(
        Replayed(), {QRect(QPoint(2, 4), QPoint(11, 5)), QRect(QPoint(11, 5), QPoint(12, 14)),
                     QRect(QPoint(12, 15), QPoint(21, 15))});
}

TEST_F(CanvasTest, LinesTakeThePensColour) {
    canvas.MoveTo(2, 5);
    canvas.LineTo(12, 5);
    // The colour is taken when a line is drawn, so the line already recorded must stay black.
    canvas.Pen.Color = clWhite;
    canvas.LineTo(12, 15);
    const QImage image = Replayed();
    EXPECT_EQ(image.pixel(5, 5), kBlack);
    EXPECT_EQ(image.pixel(12, 10), qRgb(255, 255, 255));
}

TEST_F(CanvasTest, TextOutMovesThePenToTheTextsRightEnd) {
    canvas.MoveTo(3, 4);
    EXPECT_EQ(canvas.PenPos(), QPoint(3, 4));
    canvas.TextOut(10, 20, "12345");
    const int advance = QFontMetrics(canvas.Font.ToQFont()).horizontalAdvance("12345");
    EXPECT_EQ(canvas.PenPos(), QPoint(10 + advance, 20));
    canvas.LineTo(10 + advance, 40);  // starts at the text's end, just right of its box
    // The text box ends at column 10 + advance - 1, so the vertical line at 10 + advance widens
    // the bounds by one column. It also sets the bottom: its end row 40 is left out, which leaves
    // 39.
    EXPECT_EQ(record.Bounds(), QRect(QPoint(10, 20), QPoint(10 + advance, 39)));
    // An empty text has no advance, but the pen still moves to the given position.
    canvas.TextOut(7, 8, "");
    EXPECT_EQ(canvas.PenPos(), QPoint(7, 8));
}

TEST_F(CanvasTest, TextOutFillsItsBoxAndDrawsTheGlyphsInsideIt) {
    canvas.Brush.Color = clBlack;
    canvas.Font.Color = clWhite;
    const struct {
        int height;
        const char* text;
    } cases[] = {{-11, "8-8"}, {-20, "4711"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        record.Clear();
        canvas.Font.Height = c.height;
        const QFontMetrics metrics(canvas.Font.ToQFont());
        const QRect box(7, 9, metrics.horizontalAdvance(c.text), metrics.height());
        canvas.TextOut(box.left(), box.top(), c.text);
        const QImage image = Replayed(60, 40);

        // Starts just below the box, so if no glyph pixel is found the upper limit checked at the
        // end fails instead of passing unnoticed.
        int glyphTop = box.bottom() + 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (!box.contains(x, y)) {
                    ASSERT_EQ(pixel, kBackground) << x << ", " << y;
                } else if (pixel != kBlack) {
                    // Smoothed edges blend white with black and give greys, whose red and blue are
                    // equal. An unfilled background pixel, with red 40 and blue 90, would fail
                    // here too.
                    ASSERT_EQ(qRed(pixel), qBlue(pixel)) << "white glyphs on black: " << x;
                    glyphTop = std::min(glyphTop, y);
                }
            }
        }
        // The box's top left is the anchor: the glyphs stand above the baseline at top + ascent.
        EXPECT_GE(glyphTop, box.top());
        // The topmost glyph pixel must lie in the upper half of the ascent. Text anchored by its
        // baseline or drawn too low in the box would miss this range.
        EXPECT_LT(glyphTop, box.top() + metrics.ascent() / 2);
        EXPECT_EQ(record.Bounds(), box);
    }
}

}  // namespace
