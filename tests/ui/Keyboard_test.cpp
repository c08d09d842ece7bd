// The window from the keyboard: the keyboard order with and without a picture, the keys that
// scroll the picture, the frame that shows its focus, and Enter on the button.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "support/Form1Fixture.h"
#include "vcl/picture/PictureView.h"

namespace {

// Drives the window with key presses and mouse clicks and checks where the focus lands, how far
// the picture scrolls and which order gets built. The fixture offers a walk round the Tab order
// and a way to draw the order 49 square, which the focus, frame and scroll tests build on. The
// window starts without a picture, so tests that compare both states look at the empty one first.
class Keyboard : public Form1Fixture {
protected:
    vcl::PictureView& View() { return *form().PictureArea(); }
    // The widgets that Tab visits from the rows field, in order, until it comes back to it.
    std::vector<QWidget*> TabRound() {
        form().SpinEdit1->setFocus();
        std::vector<QWidget*> visited;
        // Eight steps are more than either expected round needs; the bound ends the walk if Tab
        // never comes back to the rows field, and the comparison then fails instead of hanging.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // A field's editor stands for its field.
            for (TSpinEdit* field : {form().SpinEdit1, form().SpinEdit2}) {
                // isAncestorOf is false for the widget itself, so a field that holds the focus
                // directly stays as it is.
                focus = field->isAncestorOf(focus) ? field : focus;
            }
            // Stored before the check below, so a complete round ends with the rows field itself.
            visited.push_back(focus);
            if (focus == form().SpinEdit1) {
                break;
            }
        }
        return visited;
    }
    // Order 49 has a pitch of 49 + 15 = 64 and its far edge at 64 * 51 - 16 = 3248, which leaves
    // plenty to scroll.
    void Generate49() {
        form().SpinEdit1->SetValue(49);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        Shot();
    }
};

TEST_F(Keyboard, ThePictureJoinsTheKeyboardOrderOnlyWhenThereIsOne) {
    const std::vector<QWidget*> without{form().SpinEdit2, form().Button1, form().SpinEdit1};
    EXPECT_EQ(TabRound(), without);
    // A click on the empty area leaves the focus where it is.
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(View().hasFocus());

    Generate49();
    const std::vector<QWidget*> with{form().SpinEdit2, form().Button1, &View(), form().SpinEdit1};
    EXPECT_EQ(TabRound(), with);
    // With a picture the click goes to the picture widget, not to the viewport around it as above.
    QTest::mouseClick(View().widget(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(View().hasFocus());
}

TEST_F(Keyboard, AFrameShowsTheFocusAndLeavesNoTrace) {
    Generate49();
    const QImage unfocused = Shot();
    View().setFocus(Qt::TabFocusReason);
    const QImage focused = Shot();
    EXPECT_FALSE(focused == unfocused);
    const QRgb highlight = View().palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // One point on the left rim and one on the top rim must show the frame; the point at (100,
    // 100) must not change.
    EXPECT_EQ(focused.pixel(0, 100), highlight);
    EXPECT_EQ(focused.pixel(100, 0), highlight);
    EXPECT_EQ(focused.pixel(100, 100), unfocused.pixel(100, 100));
    form().Button1->setFocus();  // where the click on it left the focus
    EXPECT_TRUE(Shot() == unfocused);
}

struct ScrollKey {
    Qt::Key key;
    const char* name;
    // The expected scroll position from (x, y) with the given single and page steps and ends.
    QPoint (*expected)(QPoint from, QPoint single, QPoint page, QPoint end);
};

// GoogleTest finds this overload by argument type and names the key in its messages instead of
// dumping the struct's bytes.
void PrintTo(const ScrollKey& c, std::ostream* out) {
    *out << c.name;
}

class KeyboardScrolls : public Keyboard, public testing::WithParamInterface<ScrollKey> {};

TEST_P(KeyboardScrolls, FromTheMiddleOfTheLargestPicture) {
    Generate49();
    QScrollBar* across = View().horizontalScrollBar();
    QScrollBar* down = View().verticalScrollBar();
    // Away from both ends, so a step in any direction has room; the two values differ, so swapped
    // axes would show.
    const QPoint from(1000, 1200);
    across->setValue(from.x());
    down->setValue(from.y());
    View().setFocus(Qt::TabFocusReason);
    // Steps and ends are read from the scroll bars, so the expectations hold whatever sizes they
    // have.
    const QPoint single(across->singleStep(), down->singleStep());
    const QPoint page(across->pageStep(), down->pageStep());
    const QPoint end(across->maximum(), down->maximum());
    // With a zero step, Left and Right would pass without moving anything.
    ASSERT_GT(single.x(), 0);
    ASSERT_GT(page.y(), single.y());
    QTest::keyClick(&View(), GetParam().key);
    EXPECT_EQ(QPoint(across->value(), down->value()), GetParam().expected(from, single, page, end));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardScrolls,
    testing::Values(
        ScrollKey{Qt::Key_Left, "Left",
                  [](QPoint f, QPoint s, QPoint, QPoint) { return f - QPoint(s.x(), 0); }},
        ScrollKey{Qt::Key_Right, "Right",
                  [](QPoint f, QPoint s, QPoint, QPoint) { return f + QPoint(s.x(), 0); }},
        ScrollKey{Qt::Key_Up, "Up",
                  [](QPoint f, QPoint s, QPoint, QPoint) { return f - QPoint(0, s.y()); }},
        ScrollKey{Qt::Key_Down, "Down",
                  [](QPoint f, QPoint s, QPoint, QPoint) { return f + QPoint(0, s.y()); }},
        ScrollKey{Qt::Key_PageUp, "PageUp",
                  [](QPoint f, QPoint, QPoint p, QPoint) { return f - QPoint(0, p.y()); }},
        ScrollKey{Qt::Key_PageDown, "PageDown",
                  [](QPoint f, QPoint, QPoint p, QPoint) { return f + QPoint(0, p.y()); }},
        ScrollKey{Qt::Key_Home, "Home", [](QPoint, QPoint, QPoint, QPoint) { return QPoint(); }},
        ScrollKey{Qt::Key_End, "End", [](QPoint, QPoint, QPoint, QPoint e) { return e; }}));

// Return and Enter press the focused button; the button is not the window's default button
// (Return in a field generates through the field itself: see the Generate tests).
TEST_F(Keyboard, EnterOnTheButtonGeneratesWithoutADefaultButton) {
    form().SpinEdit1->SetValue(7);
    form().Button1->setFocus();
    QTest::keyClick(form().Button1, Qt::Key_Return);
    Shot();
    EXPECT_EQ(TForm1Access::Rows(form()), 7);
    EXPECT_FALSE(form().Picture().IsEmpty());
    form().SpinEdit1->SetValue(9);
    QTest::keyClick(form().Button1, Qt::Key_Enter, Qt::KeypadModifier);
    Shot();
    EXPECT_EQ(TForm1Access::Rows(form()), 9);
    EXPECT_FALSE(form().Button1->isDefault());
}

}  // namespace
