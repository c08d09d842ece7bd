// The zoom of the picture: 100 % is the picture as drawn, other steps scale it with every line
// on whole pixels, and zooming keeps the point under the pointer (or the centre) in place.
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "support/Form1Fixture.h"
#include "vcl/picture/PictureView.h"

namespace {

class Zoom : public Form1Fixture {
protected:
    vcl::PictureView& View() { return *form().PictureArea(); }
    void Generate(int rows) {
        form().SpinEdit1->SetValue(rows);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        Shot();
    }
    void Keys(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        Shot();
    }
    // One notch of Ctrl+wheel (up zooms in) at a point of the visible area.
    void Wheel(QPoint at, int notches) {
        QWheelEvent event(at, View().viewport()->mapToGlobal(at), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(View().viewport(), &event);
        Shot();
    }
    // The whole picture as the picture widget paints it.
    QImage Picture() {
        Shot();
        return View().widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The record point under a point of the visible area, at the current zoom.
    QPointF RecordPointAt(QPoint at) {
        return QPointF(View().widget()->mapFrom(View().viewport(), at)) * 100.0 / View().Zoom();
    }
};

TEST_F(Zoom, BackAtHundredPercentTheWindowIsAsDrawn) {
    Generate(49);  // larger than the area: both scroll bars
    const QImage drawn = Shot();
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus}) {
        Keys(key);
        EXPECT_FALSE(Shot() == drawn);
    }
    Keys(Qt::Key_0);
    EXPECT_EQ(View().Zoom(), 100);
    View().horizontalScrollBar()->setValue(0);
    View().verticalScrollBar()->setValue(0);
    EXPECT_TRUE(Shot() == drawn);
}

TEST_F(Zoom, AtTwoHundredPercentEveryLineAndBoxIsAtTwiceItsPlace) {
    Generate(3);
    const QImage single = Picture();
    Keys(Qt::Key_Equal);
    Keys(Qt::Key_Plus);
    ASSERT_EQ(View().Zoom(), 200);
    const QImage twice = Picture();
    EXPECT_EQ(twice.size(), single.size() * 2);
    const QRgb background = single.pixel(1, 1);
    for (const vcl::DrawingRecord::Entry& entry : form().Picture().Entries()) {
        const QRect box(entry.box.topLeft() * 2, entry.box.size() * 2);
        if (!entry.isText) {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    ASSERT_EQ(twice.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
                }
            }
            continue;
        }
        // A number: ink in its box, and the box's background starts exactly at its anchor.
        bool ink = false;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                ink = ink || twice.pixel(x, y) != background;
            }
        }
        EXPECT_TRUE(ink) << entry.text.toStdString();
        EXPECT_EQ(twice.pixel(box.left() - 1, box.top() + 2), background);
    }
    // The thin lines are two pixels wide, no more.
    for (int line : {14, 32, 50}) {
        EXPECT_EQ(twice.pixel(2 * line - 1, 2 * 16), background) << line;
        EXPECT_EQ(twice.pixel(2 * line + 2, 2 * 16), background) << line;
    }
}

// At 25 % the lines of the largest table stand 16 pixels apart; each still shows as its own
// line of at least one pixel.
TEST_F(Zoom, AtTwentyFivePercentEveryLineOfTheLargestTableShows) {
    Generate(49);
    for (int i = 0; i < 4; ++i) {
        Keys(Qt::Key_Minus);
    }
    ASSERT_EQ(View().Zoom(), 25);
    const QImage picture = Picture();
    // Count the runs of line pixels across and down the picture through the gap between the
    // first line and the first row of numbers (record 48 to 64), where only lines cross.
    const int gap = (48 + 56) / 2 / 4 + 1;  // record 56, between line 48 and numbers at 64
    const auto runs = [&](bool across) {
        int count = 0;
        bool inLine = false;
        const int length = across ? picture.width() : picture.height();
        for (int i = 0; i < length; ++i) {
            const bool line =
                (across ? picture.pixel(i, gap) : picture.pixel(gap, i)) == qRgb(0, 0, 0);
            count += line && !inLine ? 1 : 0;
            inLine = line;
        }
        return count;
    };
    // 49 thin lines, the heavy one before the sums and the far edge.
    EXPECT_EQ(runs(true), 51);
    EXPECT_EQ(runs(false), 51);
}

// A repaint of a part of the zoomed picture (uncovered by another window, say) paints there the
// lines that a repaint of the whole picture paints, wherever the part's edges cut lines whose
// pixels were rounded to the zoom. (Only the lines' black pixels are compared: Qt draws the
// numbers' scaled glyphs with slightly other anti-aliasing under another clip.)
TEST_F(Zoom, APartRepaintedShowsTheLinesTheWholeShows) {
    Generate(49);
    QWidget* picture = View().widget();
    for (const int zoom : {25, 33, 67, 150}) {
        View().SetZoom(zoom, QPoint());
        const QImage whole = Picture();
        // Narrow parts whose edges run over every pixel column and row near the top left
        // corner, where the lines' rounded edges fall at every fraction of a record pixel.
        std::vector<QRect> parts;
        for (int offset = 0; offset < 160; ++offset) {
            parts.push_back(QRect(offset, 7, 2, 50));
            parts.push_back(QRect(7, offset, 50, 2));
        }
        for (const QRect& part : parts) {
            QImage image(part.size(), QImage::Format_RGB32);
            image.fill(Qt::magenta);
            picture->render(&image, QPoint(), QRegion(part));
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QRgb expected = whole.pixel(x, y);
                    if (expected == qRgb(0, 0, 0)) {
                        ASSERT_EQ(image.pixel(x - part.left(), y - part.top()), expected)
                            << zoom << " %, at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(Zoom, ThePointUnderThePointerOrTheCentreStaysInPlace) {
    Generate(49);
    View().horizontalScrollBar()->setValue(300);
    View().verticalScrollBar()->setValue(200);
    Shot();
    const QPoint pointer(50, 60);
    struct Step {
        int notches;
        int zoom;
    };
    // Every step in turn, and no step past 400 % or below 25 %.
    for (const Step step : {Step{1, 150}, Step{2, 300}, Step{-4, 67}, Step{-1, 50}, Step{3, 150},
                            Step{5, 400}, Step{-9, 25}, Step{1, 33}}) {
        const QPointF before = RecordPointAt(pointer);
        Wheel(pointer, step.notches);
        EXPECT_EQ(View().Zoom(), step.zoom);
        // Within a pixel of the screen: below 100 % more than one of the picture.
        const QPointF after = RecordPointAt(pointer);
        const double pixel = std::max(1.0, 100.0 / step.zoom);
        EXPECT_NEAR(after.x(), before.x(), pixel) << step.zoom;
        EXPECT_NEAR(after.y(), before.y(), pixel) << step.zoom;
    }
    const QPoint centre = View().viewport()->rect().center();
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0}) {
        const QPointF before = RecordPointAt(centre);
        Keys(key);
        const QPointF after = RecordPointAt(centre);
        EXPECT_NEAR(after.x(), before.x(), 4.0) << key;
        EXPECT_NEAR(after.y(), before.y(), 4.0) << key;
    }
    EXPECT_EQ(View().Zoom(), 100);
}

}  // namespace
