// A form's picture: kept across repaints, erased by Repaint, shown under a right-aligned panel
// that stays in front, and scrolled only when it is larger than the free area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <ostream>

#include "vcl/controls/Panel.h"
#include "vcl/forms/Form.h"
#include "vcl/picture/PictureView.h"

namespace {

class PictureArea : public testing::Test {
protected:
    void SetUp() override {
        form_.SetClientWidth(288);
        form_.SetClientHeight(191);
        panel_ = new TPanel(&form_);
        panel_->resize(102, 10);
        panel_->SetAlign(alRight);
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    // A picture reaching to (right, bottom): a frame of 1-pixel lines from (10, 10).
    void DrawFrame(int right, int bottom) {
        form_.Canvas->MoveTo(10, 10);
        form_.Canvas->LineTo(right, 10);
        form_.Canvas->LineTo(right, bottom);
        form_.Canvas->LineTo(10, bottom);
        form_.Canvas->LineTo(10, 10);
    }
    QImage Shot() {
        // The picture's update and the scroll bars' layout after it are queued one after the
        // other.
        QApplication::processEvents();
        QApplication::processEvents();
        return form_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    bool HorizontalBar() const { return form_.PictureArea()->horizontalScrollBar()->isVisible(); }
    bool VerticalBar() const { return form_.PictureArea()->verticalScrollBar()->isVisible(); }

    TForm form_;
    TPanel* panel_ = nullptr;
};

TEST_F(PictureArea, ThePictureSurvivesRepaintsUntilRepaintErasesIt) {
    DrawFrame(100, 100);
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(Shot().pixel(50, 10), black);
    form_.update();  // an exposure, as after uncovering the window
    form_.resize(300, 200);
    EXPECT_EQ(Shot().pixel(50, 10), black);
    EXPECT_EQ(Shot().pixel(100, 50), black);
    form_.Repaint();
    EXPECT_TRUE(form_.Picture().IsEmpty());
    const QImage erased = Shot();
    EXPECT_EQ(erased.pixel(50, 10), erased.pixel(5, 5));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(PictureArea, RepaintPaintsThePictureAreaAtOnce) {
    DrawFrame(100, 100);
    Shot();
    PaintCounter counter;
    form_.PictureArea()->widget()->installEventFilter(&counter);
    form_.Repaint();  // no event loop in between
    EXPECT_GE(counter.paints, 1);
}

// Children created after the panel, and a panel raised or lowered, change nothing: the panel
// keeps its place at the right edge, in front of the picture, and the picture area the rest.
TEST_F(PictureArea, ThePanelStaysAtTheRightEdgeInFrontOfThePicture) {
    auto* later = new QLabel("später", &form_);
    later->move(5, 150);
    later->show();
    auto* loose = new TPanel(&form_);
    loose->setGeometry(10, 160, 30, 20);
    loose->show();
    panel_->lower();
    DrawFrame(250, 100);  // reaches under the panel, which starts at x = 186
    for (const QSize size : {QSize(288, 191), QSize(400, 300), QSize(288, 191)}) {
        form_.resize(size);
        const QImage shot = Shot();
        EXPECT_EQ(panel_->geometry(), QRect(size.width() - 102, 0, 102, size.height()));
        EXPECT_EQ(form_.PictureArea()->geometry(), QRect(0, 0, size.width() - 102, size.height()));
        EXPECT_EQ(loose->geometry(), QRect(10, 160, 30, 20));
        EXPECT_EQ(shot.pixel(150, 10), qRgb(0, 0, 0));
        for (int x = size.width() - 98; x < 250; x += 7) {
            EXPECT_NE(shot.pixel(x, 10), qRgb(0, 0, 0)) << x;
        }
    }
}

struct ScrollCase {
    int right;
    int bottom;
    bool horizontal;
    bool vertical;
};

void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.right << "x" << c.bottom;
}

class PictureAreaScrolls : public PictureArea, public testing::WithParamInterface<ScrollCase> {};

TEST_P(PictureAreaScrolls, OnlyWhenThePictureIsLargerThanTheFreeArea) {
    const ScrollCase& c = GetParam();
    DrawFrame(c.right, c.bottom);
    Shot();
    EXPECT_EQ(HorizontalBar(), c.horizontal);
    EXPECT_EQ(VerticalBar(), c.vertical);
    if (c.horizontal) {
        // The whole picture can be reached: the last column comes to the area's right side.
        QScrollBar* bar = form_.PictureArea()->horizontalScrollBar();
        bar->setValue(bar->maximum());
        const int visible = form_.PictureArea()->viewport()->width();
        EXPECT_EQ(bar->maximum(), c.right + 1 - visible);  // the line ends just before right
    }
}

// The free area is 186 x 191. The frame's right and bottom lines stand at right and bottom, so
// a frame to (185, 190) fills the area exactly.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureAreaScrolls,
                         testing::Values(ScrollCase{100, 100, false, false},
                                         ScrollCase{185, 190, false, false},
                                         ScrollCase{186, 100, true, false},
                                         ScrollCase{100, 191, false, true},
                                         ScrollCase{3000, 3000, true, true}));

TEST_F(PictureArea, ScrolledPictureMovesAndScrollPositionZeroIsExact) {
    DrawFrame(400, 150);
    QImage shot = Shot();
    EXPECT_EQ(shot.pixel(10, 50), qRgb(0, 0, 0));
    EXPECT_NE(shot.pixel(11, 50), qRgb(0, 0, 0));
    form_.PictureArea()->horizontalScrollBar()->setValue(5);
    shot = Shot();
    EXPECT_EQ(shot.pixel(5, 50), qRgb(0, 0, 0));
    EXPECT_NE(shot.pixel(10, 50), qRgb(0, 0, 0));
}

}  // namespace
