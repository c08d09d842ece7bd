/*
 * Fills DrawingRecord objects with lines and texts, replays them through a QPainter onto images
 * and compares the pixels. The fixture's picture is replayed whole as the reference, and then in
 * tiles, under clips, through a translated painter and from a copy, each of which must match it.
 * Further tests cover bounds, change notices, repeated painting and scaling. Replay takes its clip
 * in the record's own coordinates, which matters wherever the painter is translated or scaled.
 */
#include "vcl/picture/DrawingRecord.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "vcl/graphics/Font.h"

namespace {

const QRgb kBackground = qRgb(40, 160, 90);
const QColor kTextColour(200, 30, 30);
const QColor kBoxColour(250, 240, 120);

// A new QImage has undefined contents, so the fill is needed before images can be compared.
QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// A little table: lines of widths 1 and 2 drawn in every direction, texts that run over lines
// and are crossed by later ones, a second font, and a slanted line.
class DrawingRecordTest : public testing::Test {
protected:
    void SetUp() override {
        const QFont font = TFont{}.ToQFont();
        const QFont large = TFont{"DejaVu Sans", -16, clBlack}.ToQFont();
        // Gives thin rows at y = 8, 28, 48 and 68 and thin columns at x = 8, 33, 58 and 83, the
        // columns drawn upwards. The texts step down the diagonal from (12, 12) to (87, 72), and
        // the third uses the larger font.
        for (int k = 0; k < 4; ++k) {
            picture.AddLine({5, 8 + 20 * k}, {110, 8 + 20 * k}, 1);
            picture.AddLine({8 + 25 * k, 83}, {8 + 25 * k, 4}, 1);
            picture.AddText({12 + 25 * k, 12 + 20 * k}, "123456", k == 2 ? large : font,
                            kTextColour, kBoxColour);
        }
        // The order matters from here on: the wide lines cross earlier texts, the next text covers
        // part of them, and the slanted line goes over everything before it.
        picture.AddLine({115, 45}, {3, 45}, 2);
        picture.AddLine({60, 2}, {60, 87}, 2);
        picture.AddText({50, 40}, "-8", font, kTextColour, kBoxColour);
        picture.AddLine({10, 85}, {100, 20}, 2);
    }

    QImage ReplayedWhole() const {
        QImage image = Blank(kWidth, kHeight);
        QPainter painter(&image);
        picture.Replay(painter, image.rect());
        return image;
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 90;
    vcl::DrawingRecord picture;
};

TEST_F(DrawingRecordTest, ReplayInTilesGivesTheWholePicture) {
    const QImage whole = ReplayedWhole();
    // Guards against an empty picture, with which the tile comparisons would pass without showing
    // anything.
    ASSERT_NE(whole, Blank(kWidth, kHeight));
    // 37 does not divide the width of 120, so the last tile starts at 111 and reaches past the
    // edge. The small and the one-pixel-wide tiles cut through glyphs and the slanted line, whose
    // pixels must not depend on where the clip falls.
    for (const QSize tile : {QSize(7, 5), QSize(37, 23), QSize(1, kHeight)}) {
        QImage tiled = Blank(kWidth, kHeight);
        QPainter painter(&tiled);
        for (int y = 0; y < kHeight; y += tile.height()) {
            for (int x = 0; x < kWidth; x += tile.width()) {
                picture.Replay(painter, QRect(QPoint(x, y), tile));
            }
        }
        painter.end();
        EXPECT_EQ(tiled, whole) << tile.width() << " x " << tile.height();
    }
}

TEST_F(DrawingRecordTest, ReplayPaintsInsideTheClipOnly) {
    const QImage whole = ReplayedWhole();
    // The second clip holds columns 58 to 60, exactly the thin line at 58 and the wide one on 59
    // and 60. The third lies left of the wide row, which begins at column 4, so nothing may be
    // painted in it.
    for (const QRect clip : {QRect(13, 11, 40, 30), QRect(58, 0, 3, kHeight), QRect(0, 44, 2, 2)}) {
        QImage clipped = Blank(kWidth, kHeight);
        QPainter painter(&clipped);
        picture.Replay(painter, clip);
        painter.end();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const QRgb expected = clip.contains(x, y) ? whole.pixel(x, y) : kBackground;
                ASSERT_EQ(clipped.pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

TEST_F(DrawingRecordTest, ReplayThroughATranslatedPainterShowsTheScrolledPart) {
    const QImage whole = ReplayedWhole();
    const QPoint scroll(33, 21);
    QImage view = Blank(50, 40);
    QPainter painter(&view);
    // Moves record point (33, 21) to the view's top left corner. The clip passed to Replay is
    // shifted the opposite way, because it is given in record coordinates.
    painter.translate(-scroll);
    picture.Replay(painter, view.rect().translated(scroll));
    painter.end();
    EXPECT_EQ(view, whole.copy(QRect(scroll, view.size())));
}

TEST_F(DrawingRecordTest, BoundsHoldEverythingPaintedAndClearErases) {
    const QImage whole = ReplayedWhole();
    const QRect bounds = picture.Bounds();
    bool touchesLeft = false;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (whole.pixel(x, y) != kBackground) {
                ASSERT_TRUE(bounds.contains(x, y)) << x << ", " << y;
                // Containing every painted pixel is not enough, as bounds that are too large would
                // do so as well. At least one painted pixel must lie on the left edge.
                touchesLeft = touchesLeft || x == bounds.left();
            }
        }
    }
    EXPECT_TRUE(touchesLeft);
    // Asking again without a change in between must give the same rectangle.
    EXPECT_EQ(picture.Bounds(), bounds);

    picture.Clear();
    EXPECT_TRUE(picture.IsEmpty());
    EXPECT_TRUE(picture.Bounds().isEmpty());
    EXPECT_EQ(ReplayedWhole(), Blank(kWidth, kHeight));
}

TEST_F(DrawingRecordTest, ACopyPaintsThePictureAfterTheOriginalChanges) {
    // Painted twice, the original keeps its texts' shaped glyphs; the copy shapes its own.
    ReplayedWhole();
    const QImage whole = ReplayedWhole();
    const QRect bounds = picture.Bounds();
    int changes = 0;
    // Set before the copy is made, so the test also shows that the watcher is not carried over to
    // the copy.
    picture.OnChanged = [&changes] { ++changes; };
    vcl::DrawingRecord copy(picture);
    picture.Clear();
    picture.AddText({0, 0}, "77", TFont{"DejaVu Sans", -20, clBlack}.ToQFont(), Qt::black,
                    Qt::white);
    // The original must really look different now, or the comparison with the copy would prove
    // nothing.
    ASSERT_NE(ReplayedWhole(), whole);

    EXPECT_EQ(copy.Bounds(), bounds);
    // Painted twice because the first paint of a text and later ones take different ways, and both
    // must match the original.
    for (int paint = 1; paint <= 2; ++paint) {
        QImage image = Blank(kWidth, kHeight);
        QPainter painter(&image);
        copy.Replay(painter, image.rect());
        painter.end();
        EXPECT_EQ(image, whole) << "paint " << paint;
    }
    // The copy records on its own, without telling the original's watcher.
    copy.AddLine({0, 0}, {5, 0}, 1);
    // The two changes are the original's Clear and AddText; the line added to the copy must not
    // count.
    EXPECT_EQ(changes, 2);
}

// Slanted letters at this size can reach past their advance width. Since the text is the only
// entry, Bounds() is its box, and no pixel outside it may change.
TEST(DrawingRecordTextTest, PaintsOnlyItsBoxWhereGlyphsOverhangIt) {
    QFont italic = TFont{"DejaVu Sans", -30, clBlack}.ToQFont();
    italic.setItalic(true);
    vcl::DrawingRecord record;
    record.AddText({20, 10}, "jf", italic, kTextColour, kBoxColour);
    const QRect box = record.Bounds();
    QImage image = Blank(80, 60);
    QPainter painter(&image);
    record.Replay(painter, image.rect());
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!box.contains(x, y)) {
                ASSERT_EQ(image.pixel(x, y), kBackground) << x << ", " << y;
            }
        }
    }
}

// Every paint draws a text alike, the first (as text) and the later ones (kept glyphs), also
// texts that a laid-out line takes otherwise than drawText: a line or paragraph separator, a
// tab, a character that stands for invalid UTF-8, a combining accent, and a plain word.
TEST(DrawingRecordTextTest, PaintsEveryTextAlikeOnEveryPaint) {
    const QFont font = TFont{"DejaVu Sans", -15, clBlack}.ToQFont();
    for (const char16_t* text :
         {u"1\u20282", u"a\u2029b", u"a\tb", u"\ufffd7", u"e\u0301", u"Summe"}) {
        // A new record for each text, so that the first paint below really is the text's first.
        vcl::DrawingRecord record;
        record.AddText({5, 5}, QString::fromUtf16(text), font, kTextColour, kBoxColour);
        const auto paint = [&record] {
            QImage image = Blank(70, 30);
            QPainter painter(&image);
            record.Replay(painter, image.rect());
            return image;
        };
        const QImage first = paint();
        EXPECT_EQ(paint(), first) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(paint(), first) << QString::fromUtf16(text).toStdString();
    }
}

TEST(DrawingRecordBoundsTest, AreTheUnionOfLineAndTextBoxes) {
    vcl::DrawingRecord record;
    EXPECT_TRUE(record.Bounds().isEmpty());
    // A line of zero length and an empty text cover no pixels, so they must leave the record empty
    // and not stretch the bounds to their positions.
    record.AddLine({10, 20}, {10, 20}, 3);  // covers nothing
    record.AddText({0, 0}, "", TFont{}.ToQFont(), Qt::black, Qt::white);
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_TRUE(record.Bounds().isEmpty());

    record.AddLine({30, 20}, {10, 20}, 2);
    // Drawn leftwards from 30 to 10, the line leaves out column 10 and covers 11 to 30; width 2 at
    // y = 20 gives rows 19 and 20.
    EXPECT_EQ(record.Bounds(), QRect(QPoint(11, 19), QPoint(30, 20)));
    const QFont font = TFont{}.ToQFont();
    const QFontMetrics metrics(font);
    record.AddText({25, 40}, "4711", font, Qt::black, Qt::white);
    const QRect textBox(25, 40, metrics.horizontalAdvance("4711"), metrics.height());
    EXPECT_EQ(record.Bounds(), QRect(QPoint(11, 19), textBox.bottomRight()));
    record.AddLine({5, 50}, {5, 45}, 1);
    // The last line covers column 5 from row 46 to 50, so it moves the left edge only; the top
    // still comes from the first line and the bottom right from the text.
    EXPECT_EQ(record.Bounds(), QRect(QPoint(5, 19), textBox.bottomRight()));
}

// Each call is announced once and on its own: two additions give 2, and clearing brings it to 3.
TEST(DrawingRecordChangeTest, EveryAddAndClearIsAnnounced) {
    vcl::DrawingRecord record;
    int changes = 0;
    record.OnChanged = [&changes] { ++changes; };
    record.AddLine({0, 0}, {4, 0}, 1);
    record.AddText({0, 0}, "1", TFont{}.ToQFont(), Qt::black, Qt::white);
    EXPECT_EQ(changes, 2);
    record.Clear();
    EXPECT_EQ(changes, 3);
}

// Under a scale every axis-aligned line lands on whole device pixels, at least one across, and a
// line that lies within an earlier one is still painted over what was painted in between.
TEST(DrawingRecordScaledTest, LinesKeepAPixelAndLaterLinesPaintOverEarlierTexts) {
    vcl::DrawingRecord record;
    const QFont font = TFont{}.ToQFont();
    record.AddLine({0, 20}, {200, 20}, 1);                           // row 20, columns 0 .. 199
    // Text and box share one colour, which makes a solid block, so a pixel checked there cannot
    // happen to fall on a glyph.
    record.AddText({40, 12}, "8888", font, kBoxColour, kBoxColour);  // over the line
    // A replay that skipped this line as already covered by the first would leave the box colour
    // showing on row 20.
    record.AddLine({40, 20}, {200, 20}, 1);  // within the first line, over the text
    record.AddLine({150, 30}, {150, 90}, 1);
    // The expected positions are the record coordinates times the scale, rounded to whole pixels:
    // at 0.25, y = 20 gives row 5 and x = 150 gives 37.5, so column 38.
    struct Case {
        double scale;
        int lineRow;     // the device row of the line at record y = 20
        int lineColumn;  // the device column of the line at record x = 150
    };
    for (const Case c : {Case{0.25, 5, 38}, Case{0.5, 10, 75}, Case{2.0, 40, 300}}) {
        QImage image = Blank(420, 200);
        {
            // The painter lives in a block of its own, so painting has ended before pixels are
            // read.
            QPainter painter(&image);
            painter.scale(c.scale, c.scale);
            // The clip stays in record units: at scale 2 its 210 by 100 cover the image's full 420
            // by 200 pixels.
            record.Replay(painter, QRect(0, 0, 210, 100));
        }
        const int textMiddle = static_cast<int>(60 * c.scale);  // over the text's box
        EXPECT_EQ(image.pixel(textMiddle, c.lineRow), qRgb(0, 0, 0)) << c.scale;
        // Column 2 lies left of the text at each scale, so it shows the first line alone; at 0.25
        // it would be thinner than a pixel but must keep one.
        EXPECT_EQ(image.pixel(2, c.lineRow), qRgb(0, 0, 0)) << c.scale;
        EXPECT_EQ(image.pixel(c.lineColumn, static_cast<int>(60 * c.scale)), qRgb(0, 0, 0))
            << c.scale;
        // The pixel just before each line must be untouched, so a line kept at least one pixel
        // wide may not spread upwards or to the left.
        EXPECT_EQ(image.pixel(2, c.lineRow - 1), kBackground) << c.scale;
        EXPECT_EQ(image.pixel(c.lineColumn - 1, static_cast<int>(60 * c.scale)), kBackground)
            << c.scale;
    }
}

}  // namespace
