/*
 * Drives a spin field with simulated keys, clicks and pastes and compares its text, value and
 * focus with what is expected. Tests that need real focus share a fixture window, built anew for
 * each test; the others create a bare field and call its setters directly. The editing cases form
 * a table of bounds, entry, event and outcome, which one loop plays on a single field, resetting
 * it before each row. Text and value are checked apart, because the field may show text that
 * differs from the number it reads as.
 */
#include "vcl/controls/SpinEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <climits>
#include <memory>
#include <vector>

namespace {

// Exposes where the style puts the up and down buttons, so a test can click them.
class ClickableSpinEdit : public TSpinEdit {
public:
    using TSpinEdit::TSpinEdit;

    // The style is asked with an option filled in by the field itself, so the point follows the
    // current style and size instead of fixed pixels. It is relative to the field, as
    // QTest::mouseClick expects.
    QPoint ButtonCenter(QStyle::SubControl button) const {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, button, this).center();
    }
};

// Both ends belong to the range: 49 is kept under kRows and 50 under kStart. The increment is the
// distance of one step.
struct Bounds {
    int min;
    int max;
    int increment;
};
// The span of 46 is a multiple of 2, so steps from 3 meet 49 exactly, while steps from an even
// number such as 4 reach 48 and are then cut short to 49.
constexpr Bounds kRows{3, 49, 2};
constexpr Bounds kStart{1, 50, 1};
// One step is as large as the highest int, so adding it to 2147483647 or taking it from
// -2147483647 leaves the range of int. A step computed in plain int would overflow before it could
// be clamped.
constexpr Bounds kWidest{INT_MIN, INT_MAX, INT_MAX};

// Typed text reaches the field one character at a time, so it passes through every shorter text on
// the way; pasted text arrives in one piece.
enum class Input { Type, Paste };
// Tab and ClickOtherButton take the focus away and so end the editing. The others leave it in the
// field, None to look at the text while it is still being edited.
enum class Event { None, Tab, ClickOtherButton, UpKey, DownKey, UpButton, DownButton };

// A window with the field, a second field to tab to and a push button to click.
class SpinEditWindow : public testing::Test {
protected:
    // Keyboard focus needs an active window, hence the wait before setFocus. If an assertion fails
    // here, googletest skips the test body, so no test runs on a field without focus.
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        window_->setGeometry(100, 100, 200, 150);
        spin_ = new ClickableSpinEdit(window_.get());
        spin_->setGeometry(23, 44, 58, 22);
        // Made right after the field, it follows it in Qt's focus chain, which makes it the target
        // of the Tab key.
        next_ = new QLineEdit(window_.get());
        next_->setGeometry(22, 78, 58, 22);
        button_ = new QPushButton("Go", window_.get());
        button_->setGeometry(17, 110, 75, 25);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        spin_->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(spin_->hasFocus());
    }

    // The minimum goes first and the maximum second. A minimum above the old maximum drags that
    // maximum along, and the next call then puts it right. As long as min is not above max, the
    // result does not depend on the bounds set before.
    void SetBounds(Bounds bounds) {
        spin_->SetMinValue(bounds.min);
        spin_->SetMaxValue(bounds.max);
        spin_->SetIncrement(bounds.increment);
    }

    // Replaces the field's text as a user would: select all, then type or paste.
    void Enter(const char* text, Input input) {
        // The explicit Delete matters for an empty entry: typing "" sends no key at all, so the
        // old text would otherwise stay in the field.
        QTest::keyClick(spin_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spin_, Qt::Key_Delete);
        if (input == Input::Type) {
            QTest::keyClicks(spin_, text);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
        }
    }

    // QTest delivers these events directly, so the field has handled them when this returns and
    // the caller can check at once.
    void Do(Event event) {
        switch (event) {
            case Event::None:
                break;
            case Event::Tab:
                QTest::keyClick(spin_, Qt::Key_Tab);
                break;
            case Event::ClickOtherButton:
                // This ends the editing because a push button takes the focus when it is clicked.
                QTest::mouseClick(button_, Qt::LeftButton);
                break;
            case Event::UpKey:
                QTest::keyClick(spin_, Qt::Key_Up);
                break;
            case Event::DownKey:
                QTest::keyClick(spin_, Qt::Key_Down);
                break;
            case Event::UpButton:
                // Without a position QTest would click the middle of the field, which need not lie
                // on a button.
                QTest::mouseClick(spin_, Qt::LeftButton, {},
                                  spin_->ButtonCenter(QStyle::SC_SpinBoxUp));
                break;
            case Event::DownButton:
                QTest::mouseClick(spin_, Qt::LeftButton, {},
                                  spin_->ButtonCenter(QStyle::SC_SpinBoxDown));
                break;
        }
    }

    // Owns the window and, through Qt's parent and child relation, the three controls below. Those
    // pointers must not be deleted, and they are valid only as long as the window lives.
    std::unique_ptr<QWidget> window_;
    ClickableSpinEdit* spin_ = nullptr;
    QLineEdit* next_ = nullptr;
    QPushButton* button_ = nullptr;
};

// The last two members are the outcome after the event. They can differ: "abc" under kRows stays
// visible but has the value 3.
struct EditCase {
    Bounds bounds;
    const char* entered;
    Input input;
    Event event;
    const char* shown;
    int value;
};

// Three rows show the arithmetic under kRows. "50" reads as 49, so one step down gives 47, not 48.
// "4" less 2 is 2, which is raised to 3. " +20 " steps up to "22", because a step rewrites the
// text as a plain number, without the sign and spaces that leaving the field would keep.
const EditCase kEditCases[] = {
    // Text that is no integer is kept on leaving the field and reads as the minimum.
    {kRows, "abc", Input::Type, Event::Tab, "abc", 3},
    {kRows, "abc", Input::Paste, Event::ClickOtherButton, "abc", 3},
    {kRows, "", Input::Type, Event::Tab, "", 3},
    {kRows, "-", Input::Type, Event::Tab, "-", 3},
    {kRows, "+", Input::Type, Event::ClickOtherButton, "+", 3},
    {kRows, "2 0", Input::Type, Event::Tab, "2 0", 3},
    {kRows, "20x", Input::Paste, Event::Tab, "20x", 3},
    {kStart, "0x10", Input::Type, Event::Tab, "0x10", 1},
    // An integer within the bounds is kept as typed.
    {kRows, "+20", Input::Type, Event::Tab, "+20", 20},
    {kRows, " 20 ", Input::Paste, Event::ClickOtherButton, " 20 ", 20},
    {kStart, "50", Input::Type, Event::Tab, "50", 50},
    {kStart, "-0001", Input::Type, Event::None, "-0001", 1},
    {kRows, "4", Input::Type, Event::Tab, "4", 4},
    // An integer outside the bounds turns into the nearer bound on leaving the field ...
    {kStart, "0", Input::Type, Event::Tab, "1", 1},
    {kRows, "50", Input::Type, Event::ClickOtherButton, "49", 49},
    {kRows, "99999999999", Input::Paste, Event::ClickOtherButton, "49", 49},
    {kRows, "-99999999999", Input::Type, Event::Tab, "3", 3},
    {kStart, "1234567890123456789012345678901234567890", Input::Paste, Event::Tab, "50", 50},
    {kWidest, "99999999999", Input::Type, Event::Tab, "2147483647", INT_MAX},
    {kWidest, "-99999999999", Input::Type, Event::Tab, "-2147483648", INT_MIN},
    // ... and already reads as that bound while the field still has the focus.
    {kRows, "50", Input::Type, Event::None, "50", 49},
    {kRows, "-99999999999", Input::Paste, Event::None, "-99999999999", 3},
    {kStart, "-1234567890123456789012345678901234567890", Input::Type, Event::None,
     "-1234567890123456789012345678901234567890", 1},
    // Steps start from the value the text reads as, and stop at the bounds.
    {kRows, "3", Input::Type, Event::UpKey, "5", 5},
    {kRows, "3", Input::Type, Event::UpButton, "5", 5},
    {kRows, "3", Input::Type, Event::DownKey, "3", 3},
    {kRows, "3", Input::Type, Event::DownButton, "3", 3},
    {kRows, "49", Input::Type, Event::UpKey, "49", 49},
    {kRows, "49", Input::Type, Event::UpButton, "49", 49},
    {kRows, "49", Input::Type, Event::DownButton, "47", 47},
    {kRows, "4", Input::Type, Event::UpKey, "6", 6},
    {kRows, "4", Input::Type, Event::DownButton, "3", 3},
    {kRows, "48", Input::Type, Event::UpButton, "49", 49},
    {kRows, "50", Input::Type, Event::DownKey, "47", 47},
    {kRows, " +20 ", Input::Type, Event::UpKey, "22", 22},
    {kRows, "abc", Input::Type, Event::UpKey, "5", 5},
    {kRows, "abc", Input::Paste, Event::DownButton, "3", 3},
    {kStart, "1", Input::Type, Event::DownKey, "1", 1},
    {kStart, "1", Input::Type, Event::UpButton, "2", 2},
    {kStart, "50", Input::Type, Event::UpKey, "50", 50},
    {kStart, "50", Input::Type, Event::DownButton, "49", 49},
    {kWidest, "2147483647", Input::Type, Event::UpKey, "2147483647", INT_MAX},
    {kWidest, "-2147483647", Input::Type, Event::DownButton, "-2147483648", INT_MIN},
};

TEST_F(SpinEditWindow, EditingLeavingAndStepping) {
    for (const EditCase& c : kEditCases) {
        // The rows have no names and share one test, so this text is what tells which row a
        // failure belongs to.
        SCOPED_TRACE(testing::Message()
                     << "bounds " << c.bounds.min << ".." << c.bounds.max << ", entered \""
                     << c.entered << "\", event " << static_cast<int>(c.event));
        SetBounds(c.bounds);
        // The row before may have left text such as "abc" behind and moved the focus to another
        // control. Setting a value restores a plain number, and the focus is then taken back for
        // the typing.
        spin_->SetValue(c.bounds.min);
        spin_->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(spin_->hasFocus());

        Enter(c.entered, c.input);
        // The field must first hold the entry unchanged, letters and spaces included. If it
        // filtered or corrected the text early, a matching final result would say nothing about
        // the event.
        ASSERT_EQ(spin_->Text(), QString(c.entered));
        Do(c.event);

        EXPECT_EQ(spin_->Text(), QString(c.shown));
        EXPECT_EQ(spin_->Value(), c.value);
        const bool leaves = c.event == Event::Tab || c.event == Event::ClickOtherButton;
        EXPECT_EQ(spin_->hasFocus(), !leaves);
    }
}

// A pasted text is taken whole, however long: cut after 32767 characters, "7", 40000 spaces and
// "x" would read as 7.
TEST_F(SpinEditWindow, TakesALongPastedTextWhole) {
    SetBounds(kRows);
    // The text has 40002 characters, while 32767 is the default maximum length of a QLineEdit.
    // Read whole, it is no integer because of the "x", so the value must be the minimum, 3.
    const QString text = "7" + QString(40000, ' ') + "x";
    QApplication::clipboard()->setText(text);
    QTest::keyClick(spin_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin_->Text(), text);
    EXPECT_EQ(spin_->Value(), 3);
}

// A context menu over the field takes the focus only while it is open: no clamping then.
TEST_F(SpinEditWindow, APopupDoesNotEndTheEditing) {
    SetBounds(kRows);
    Enter("50", Input::Type);
    // The events are sent by hand while the real focus stays put, so the two differ in nothing but
    // their reason. The second shows that the field still clamps 50 to 49 after the popup event
    // has been ignored.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(spin_, &popup);
    EXPECT_EQ(spin_->Text(), "50");
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(spin_, &away);
    EXPECT_EQ(spin_->Text(), "49");
}

// Walks from a start text to the upper bound and back down, one press at a time.
TEST_F(SpinEditWindow, StepsWalkTheRowsFieldToItsBounds) {
    SetBounds(kRows);
    struct Walk {
        const char* start;
        std::vector<int> up;
    };
    // From 3 it takes 23 steps to reach 49. From 4 it takes 22 steps to reach 48 and a shortened
    // one to 49. The repeated 49 at the end of each list is a further press at the bound, which
    // must change nothing.
    const Walk walks[] = {
        {"3", {5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25, 27,
               29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 49}},
        {"4", {6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
               30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 49, 49}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.start);
        Enter(walk.start, Input::Type);
        for (int expected : walk.up) {
            Do(Event::UpButton);
            ASSERT_EQ(spin_->Text(), QString::number(expected));
        }
        // Both walks come down from 49 over the odd numbers, even the one that began at 4: the
        // shortened step to 49 is not undone on the way back.
        for (int expected = 47; expected >= 3; expected -= 2) {
            Do(Event::DownKey);
            ASSERT_EQ(spin_->Text(), QString::number(expected));
        }
        Do(Event::DownKey);
        EXPECT_EQ(spin_->Text(), "3");
    }
}

// Placed at the size the main window gives it, in that window's 11-pixel font, the field
// keeps that size, asks for no more, and has room for its text and both buttons.
TEST_F(SpinEditWindow, KeepsTheGeometryItIsGiven) {
    // The window hands its font on to the field. A size in pixels keeps the text height
    // independent of the screen's resolution.
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    window_->setFont(font);
    SetBounds(kRows);
    EXPECT_EQ(spin_->geometry(), QRect(23, 44, 58, 22));
    const QSize least = spin_->minimumSizeHint();
    EXPECT_LE(least.width(), 58);
    EXPECT_LE(least.height(), 22);
    // The inner editor's geometry is relative to the field, so it can be compared with rect()
    // directly.
    const QRect text = spin_->findChild<QLineEdit*>()->geometry();
    EXPECT_TRUE(spin_->rect().contains(text));
    EXPECT_GE(text.height(), spin_->fontMetrics().height());
    const QPoint up = spin_->ButtonCenter(QStyle::SC_SpinBoxUp);
    const QPoint down = spin_->ButtonCenter(QStyle::SC_SpinBoxDown);
    EXPECT_TRUE(spin_->rect().contains(up));
    EXPECT_TRUE(spin_->rect().contains(down));
    EXPECT_LT(up.y(), down.y());
}

TEST(SpinEdit, StartsWithItsDefaults) {
    TSpinEdit spin;
    EXPECT_EQ(spin.MinValue(), 0);
    EXPECT_EQ(spin.MaxValue(), 100);
    EXPECT_EQ(spin.Increment(), 1);
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(spin.Text(), "0");
}

// The maximum is lowered from its default of 100 to 49, so 50 is already too high here. The
// expected value is derived from the expected text, which ties the two together.
TEST(SpinEdit, SetValueClampsAndShowsDecimalText) {
    const struct {
        int set;
        const char* shown;
    } cases[] = {{20, "20"}, {3, "3"},   {2, "3"},        {-5, "3"},      {INT_MIN, "3"},
                 {49, "49"}, {50, "49"}, {1000000, "49"}, {INT_MAX, "49"}};
    TSpinEdit spin;
    spin.SetMinValue(3);
    spin.SetMaxValue(49);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        spin.SetValue(c.set);
        EXPECT_EQ(spin.Text(), c.shown);
        EXPECT_EQ(spin.Value(), QString(c.shown).toInt());
    }
    // Lowering the minimum leaves the maximum at 49 and makes room for a long negative number,
    // which must appear without group separators.
    spin.SetMinValue(-1000000);
    spin.SetValue(-123456);
    EXPECT_EQ(spin.Text(), "-123456");
}

// The minimum of 200 lies above the default maximum of 100 and pulls it up; the maximum of -5 then
// pulls the minimum down. The minimum thus never exceeds the maximum, and the value, first 0,
// follows to 200 and to -5.
TEST(SpinEdit, ABoundPastTheOtherMovesItAlong) {
    TSpinEdit spin;
    spin.SetMinValue(200);
    EXPECT_EQ(spin.MinValue(), 200);
    EXPECT_EQ(spin.MaxValue(), 200);
    EXPECT_EQ(spin.Text(), "200");

    spin.SetMaxValue(-5);
    EXPECT_EQ(spin.MinValue(), -5);
    EXPECT_EQ(spin.MaxValue(), -5);
    EXPECT_EQ(spin.Value(), -5);
}

// A shown number outside new bounds follows them; text that is no integer is kept.
TEST(SpinEdit, NewBoundsClampTheShownNumberOnly) {
    TSpinEdit spin;
    spin.SetValue(0);
    spin.SetMinValue(3);
    EXPECT_EQ(spin.Text(), "3");
    spin.SetValue(40);
    spin.SetMaxValue(10);
    EXPECT_EQ(spin.Text(), "10");

    // Sets the text in the inner editor directly, since a field without a window gets no key
    // presses here. The text stays "abc", while the value follows the new minimum to 5.
    spin.findChild<QLineEdit*>()->setText("abc");
    spin.SetMinValue(5);
    EXPECT_EQ(spin.Text(), "abc");
    EXPECT_EQ(spin.Value(), 5);
}

}  // namespace
