// The Generate command driven through the window's controls, as a user would.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <ostream>

#include "support/Form1Fixture.h"
#include "ui/TableGeometry.h"
#include "vcl/picture/PictureView.h"

namespace {

class Generate : public Form1Fixture {
protected:
    // Replaces the text of a field as a user does: click into it, select all, type.
    void TypeInto(TSpinEdit* field, const QString& text) {
        QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(field, text);
        }
    }
    void ClickGenerate() {
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The table's far edge: where the right and bottom lines stand for order n.
    static int Edge(int n) { return TableGeometry(n).Edge(); }
    // The bounds of the drawn table of order n, start number s = 1 .. 50 (sums never reach
    // past the far edge by more than their own width).
    void ExpectSquareDrawn(int n) {
        EXPECT_EQ(TForm1Access::Rows(form()), n);
        const QRect bounds = form().Picture().Bounds();
        EXPECT_EQ(bounds.left(), TableGeometry(n).FirstLine());
        EXPECT_EQ(bounds.top(), TableGeometry(n).FirstLine());
        EXPECT_GE(bounds.right(), Edge(n) - 1);
        EXPECT_LE(bounds.bottom(), Edge(n));
    }
};

TEST_F(Generate, StartsWithTheInitialFieldsAndNothingDrawn) {
    EXPECT_EQ(form().SpinEdit1->Text(), "3");
    EXPECT_EQ(form().SpinEdit2->Text(), "1");
    // The bounds and steps the description gives the fields (stepping is the field's own test).
    EXPECT_EQ(form().SpinEdit1->MinValue(), 3);
    EXPECT_EQ(form().SpinEdit1->MaxValue(), 49);
    EXPECT_EQ(form().SpinEdit1->Increment(), 2);
    EXPECT_EQ(form().SpinEdit2->MinValue(), 1);
    EXPECT_EQ(form().SpinEdit2->MaxValue(), 50);
    EXPECT_EQ(form().SpinEdit2->Increment(), 1);
    EXPECT_EQ(TForm1Access::Rows(form()), 3);
    EXPECT_EQ(TForm1Access::StartNumber(form()), 1);
    EXPECT_TRUE(form().Picture().IsEmpty());
    const QImage shot = Shot();
    const QRgb background = shot.pixel(1, 1);
    for (int y = 0; y < form().ClientHeight(); y += 3) {
        for (int x = 0; x < 186; x += 3) {
            ASSERT_EQ(shot.pixel(x, y), background) << x << "," << y;
        }
    }
}

struct FieldCase {
    const char* rowsTyped;
    const char* startTyped;
    const char* rowsShown;  // after Generate
    const char* startShown;
    int rows;
    int startNumber;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << '"' << c.rowsTyped << "\" \"" << c.startTyped << '"';
}

class GenerateFromFields : public Generate, public testing::WithParamInterface<FieldCase> {};

TEST_P(GenerateFromFields, ShowsAndBuildsTheUsedOrder) {
    const FieldCase& c = GetParam();
    TypeInto(form().SpinEdit1, c.rowsTyped);
    TypeInto(form().SpinEdit2, c.startTyped);
    ClickGenerate();
    EXPECT_EQ(form().SpinEdit1->Text(), c.rowsShown);
    EXPECT_EQ(form().SpinEdit2->Text(), c.startShown);
    EXPECT_EQ(TForm1Access::StartNumber(form()), c.startNumber);
    ExpectSquareDrawn(c.rows);
    // The first number stands in the top row's middle column.
    EXPECT_EQ(TForm1Access::Cell(form(), 1, c.rows / 2 + 1), c.startNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateFromFields,
    testing::Values(FieldCase{"4", "1", "3", "1", 3, 1},        // even: lowered in the field
                    FieldCase{"50", "1", "49", "1", 49, 1},     // above the bound: clamped
                    FieldCase{"abc", "1", "abc", "1", 3, 1},    // no number: kept, reads 3
                    FieldCase{"8", "0", "7", "1", 7, 1},        // start below the bound
                    FieldCase{"25", "77", "25", "50", 25, 50},  // start above the bound
                    FieldCase{"", "", "", "", 3, 1}));          // empty fields read their minimum

TEST_F(Generate, FieldBeingEditedIsClampedWhenItLosesTheFocus) {
    TypeInto(form().SpinEdit2, "0");
    EXPECT_EQ(form().SpinEdit2->Text(), "0");
    QTest::keyClick(form().SpinEdit2, Qt::Key_Tab);
    EXPECT_EQ(form().SpinEdit2->Text(), "1");
    EXPECT_TRUE(form().Button1->hasFocus());
}

// Return in the rows field and keypad Enter in the start field generate as the button does: the
// field clamps what was typed, and the focus stays where the user types.
TEST_F(Generate, ReturnOrEnterInAFieldGenerates) {
    TypeInto(form().SpinEdit1, "50");
    QTest::keyClick(form().SpinEdit1, Qt::Key_Return);
    EXPECT_EQ(form().SpinEdit1->Text(), "49");
    ExpectSquareDrawn(49);
    EXPECT_TRUE(form().SpinEdit1->hasFocus());

    TypeInto(form().SpinEdit1, "6");
    TypeInto(form().SpinEdit2, "0");
    QTest::keyClick(form().SpinEdit2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form().SpinEdit1->Text(), "5");
    EXPECT_EQ(form().SpinEdit2->Text(), "1");
    ExpectSquareDrawn(5);
    EXPECT_EQ(TForm1Access::StartNumber(form()), 1);
}

// The window starts at its designed size and can be shrunk until the panel's controls would be
// cut, no further.
TEST_F(Generate, TheWindowShrinksNoFurtherThanItsControls) {
    EXPECT_EQ(form().ClientWidth(), 288);
    EXPECT_EQ(form().ClientHeight(), 191);
    form().resize(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(form().size(), QSize(102, 182));
    for (const QWidget* control : form().Panel1->findChildren<QWidget*>()) {
        EXPECT_TRUE(
            form().rect().contains(QRect(control->mapTo(&form(), QPoint(0, 0)), control->size())))
            << control->objectName().toStdString();
    }
}

TEST_F(Generate, AnEvenOrderSteppedByHandIsLoweredByGenerate) {
    TypeInto(form().SpinEdit1, "4");
    QTest::keyClick(form().SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(form().SpinEdit1->Text(), "6");
    ClickGenerate();
    EXPECT_EQ(form().SpinEdit1->Text(), "5");
    ExpectSquareDrawn(5);
}

// The lowest int is even and has no int below it: Generate raises it instead, without overflow,
// and builds nothing from an order the square cannot have.
TEST_F(Generate, AnEvenOrderAtTheLowestIntIsRaised) {
    form().SpinEdit1->SetMinValue(INT_MIN);
    form().SpinEdit1->SetValue(INT_MIN);
    ClickGenerate();
    EXPECT_EQ(form().SpinEdit1->Value(), INT_MIN + 1);
    EXPECT_EQ(TForm1Access::Rows(form()), INT_MIN + 1);
    EXPECT_TRUE(form().Picture().IsEmpty());
}

TEST_F(Generate, PressingTwiceErasesAndDrawsTheSamePicture) {
    TypeInto(form().SpinEdit1, "5");
    TypeInto(form().SpinEdit2, "7");
    ClickGenerate();
    const QImage first = Shot();
    ClickGenerate();
    EXPECT_EQ(Shot(), first);
    // A smaller square afterwards leaves nothing of the larger one on the window: beyond the
    // small table's edge the picture area is empty.
    TypeInto(form().SpinEdit1, "3");
    ClickGenerate();
    const QImage smaller = Shot();
    const QRgb background = smaller.pixel(1, 1);
    int drawn = 0;
    for (int y = 0; y <= Edge(5); ++y) {
        for (int x = 0; x <= Edge(5); ++x) {
            drawn += (x > Edge(3) || y > Edge(3)) && smaller.pixel(x, y) != background;
        }
    }
    EXPECT_EQ(drawn, 0);
}

TEST_F(Generate, TheKeyboardAloneDoesEverything) {
    form().SpinEdit1->setFocus();
    QTest::keyClick(form().SpinEdit1, Qt::Key_Up);  // 5
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form().SpinEdit2->hasFocus());
    QTest::keyClick(form().SpinEdit2, Qt::Key_Up);  // 2
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(form().Button1->hasFocus());
    QTest::keyClick(form().Button1, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(TForm1Access::Rows(form()), 5);
    EXPECT_EQ(TForm1Access::StartNumber(form()), 2);
    EXPECT_FALSE(form().Picture().IsEmpty());
    // Tab from the button goes to the picture, now that there is one, and then wraps to the
    // rows field.
    QTest::keyClick(form().Button1, Qt::Key_Tab);
    EXPECT_TRUE(form().PictureArea()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form().SpinEdit1->hasFocus());
}

TEST_F(Generate, FieldsAreNamedByTheirLabels) {
    const auto name = [](QWidget* field) {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form().SpinEdit1), "Reihen:");
    EXPECT_EQ(name(form().SpinEdit2), "Startzahl:");
    EXPECT_EQ(form().Button1->text(), "Erzeugen!");
    EXPECT_FALSE(form().Button1->isDefault());
    EXPECT_EQ(form().windowTitle(), "Zifferon");
}

}  // namespace
