// Building forms from descriptions: a good description gives the described window with its
// components and handlers bound; each kind of fault is refused with its line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>

#include <QAccessible>
#include "vcl/controls/Button.h"

#include "vcl/controls/Label.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/SpinEdit.h"
#include "vcl/forms/Form.h"
#include "vcl/forms/FormLoader.h"

// A small form of the shape of a real one: a right-aligned panel with a label, two fields and
// a button.
class TTestForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* Side MEMBER Side)
    Q_PROPERTY(TLabel* Caption1 MEMBER Caption1)
    Q_PROPERTY(TSpinEdit* First MEMBER First)
    Q_PROPERTY(TSpinEdit* Second MEMBER Second)
    Q_PROPERTY(TButton* Go MEMBER Go)

public:
    // The text is static, so each test can put its own description in place before the form is
    // built. The view refers to that string and does not copy it.
    static std::string_view Description() { return text; }
    static inline std::string text;

    // The loader fills these pointers through the properties of the same names. A description must
    // use these names with these classes, and one that leaves out Go is refused, so after a
    // successful build the tests use them without checking for null.
    TPanel* Side = nullptr;
    TLabel* Caption1 = nullptr;
    TSpinEdit* First = nullptr;
    TSpinEdit* Second = nullptr;
    TButton* Go = nullptr;
    // Counters and not flags, so that a handler bound or called twice would show up as 2.
    int created = 0;
    int clicks = 0;

public slots:
    void Created() { ++created; }
    void GoClick() { ++clicks; }
};

namespace {

// Two things are out of order on purpose of the checks: Second is described before First but comes
// after it in TabOrder, and FocusControl names First before First is described. The panel gives no
// place or height, since its alignment supplies them. Other tests alter this text by replacing the
// first match of a snippet, so a new line placed earlier can change which control they hit.
const std::string kGood = R"(Test : TTestForm {
    Left = 40
    Top = 30
    ClientWidth = 300
    ClientHeight = 200
    Caption = "Probe"
    Color = clBtnFace
    Font.Name = "MS Sans Serif"
    Font.Height = -11
    OnCreate = Created
    Side : TPanel {
        Width = 100
        Align = alRight
        TabOrder = 0
        Caption1 : TLabel {
            Left = 5
            Top = 6
            Caption = "Zahl:"
            FocusControl = First
        }
        Second : TSpinEdit {
            Left = 10
            Top = 60
            Width = 58
            Height = 22
            MinValue = 1
            MaxValue = 9
            Value = 4
            TabOrder = 1
        }
        First : TSpinEdit {
            Left = 10
            Top = 20
            Width = 58
            Height = 22
            MinValue = 3
            MaxValue = 49
            Increment = 2
            Value = 3
            TabOrder = 0
        }
        Go : TButton {
            Left = 10
            Top = 100
            Width = 75
            Height = 25
            Caption = "Los & fort"
            TabOrder = 2
            OnClick = GoClick
        }
    }
}
)";

using vcl::FormDescriptionError;

// The loader gets the text through TTestForm::Description, so it is stored there first. The caller
// owns the returned form; a refused description gives null and fills fault instead.
std::unique_ptr<TTestForm> Build(const std::string& text,
                                 std::optional<FormDescriptionError>& fault) {
    TTestForm::text = text;
    // Stays null before the call and tells the loader which form class is wanted; the form itself
    // is taken from the return value.
    TTestForm* reference = nullptr;
    return vcl::CreateFormFromDescription(reference, fault);
}

QString AccessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST(FormLoader, BuildsTheDescribedForm) {
    std::optional<FormDescriptionError> fault;
    const QFont applicationFont = QApplication::font();
    QFont menuFont("DejaVu Serif");  // as a desktop theme may give menus a font of their own
    menuFont.setPixelSize(17);
    // Gives one widget class a font of its own, so the later check also notices a loader that
    // restores the general font but loses those set per class.
    QApplication::setFont(menuFont, "QMenu");
    auto form = Build(kGood, fault);
    // The streamed part is evaluated only when the assertion fails, so the empty fault of a good
    // build is never dereferenced.
    ASSERT_TRUE(form) << fault->ToString();
    // The controls are built under the form's font, which the application's fonts do not keep.
    EXPECT_EQ(QApplication::font(), applicationFont);
    EXPECT_EQ(QApplication::font("QMenu"), menuFont);
    // Makes sure that the form's font really differs from the application's; if they were equal,
    // the font checks around it would prove nothing.
    EXPECT_NE(QApplication::font(), form->font());
    EXPECT_EQ(form->First->findChild<QLineEdit*>()->font(), form->font());
    EXPECT_EQ(form->created, 1);
    EXPECT_EQ(form->objectName(), "Test");
    EXPECT_EQ(form->Caption(), "Probe");
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(300, 200));
    EXPECT_EQ(form->pos(), QPoint(40, 30));
    // The panel is 100 wide in a client area of 300 by 200, so its left edge is at 300 - 100 = 200
    // and it takes the full height.
    EXPECT_EQ(form->Side->geometry(), QRect(200, 0, 100, 200));
    EXPECT_EQ(form->First->geometry(), QRect(10, 20, 58, 22));
    EXPECT_EQ(form->First->Increment(), 2);
    EXPECT_EQ(form->Second->Text(), "4");
    EXPECT_EQ(form->Caption1->pos(), QPoint(5, 6));
    EXPECT_EQ(form->Caption1->buddy(), form->First);
    // Qt names a field for assistive tools after the label whose buddy it is, so this follows from
    // FocusControl.
    EXPECT_EQ(AccessibleName(form->First), "Zahl:");
    EXPECT_EQ(form->Go->Caption(), "Los & fort");  // shown as it stands, no accelerator
    // In Qt button text a single ampersand marks an accelerator, so a literal one has to be
    // doubled.
    EXPECT_EQ(form->Go->text(), "Los && fort");
    // The negative Font.Height of -11 stands for a height of 11 pixels.
    EXPECT_EQ(form->Font().ToQFont().pixelSize(), 11);
    QTest::mouseClick(form->Go, Qt::LeftButton);
    EXPECT_EQ(form->clicks, 1);
}

TEST(FormLoader, KeyboardOrderFollowsTabOrder) {
    std::optional<FormDescriptionError> fault;
    auto form = Build(kGood, fault);
    ASSERT_TRUE(form) << fault->ToString();
    form->show();
    form->activateWindow();
    // Key presses move the focus only within an active window, so the test stops here if the
    // window does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->First->setFocus();
    std::vector<QWidget*> seen;
    for (int i = 0; i < 4; ++i) {
        // The key goes to whichever widget has the focus now, since each press moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.push_back(QApplication::focusWidget());
    }
    // First, Second, Go and round again, although Second is described before First.
    EXPECT_EQ(seen[0], form->Second->focusProxy() ? form->Second->focusProxy() : form->Second);
    // Checks the state after the fourth press: from First the focus went to Second, Go, First and
    // Second again, so the round closes in the same order.
    EXPECT_TRUE(form->Second->hasFocus());
    EXPECT_EQ(seen[1], form->Go);
    // The focus may be on the field itself or on a widget inside it, and both count as First.
    EXPECT_TRUE(seen[2] == form->First || form->First->isAncestorOf(seen[2]));
}

TEST(FormLoader, RightAlignedPanelFollowsEveryResize) {
    std::optional<FormDescriptionError> fault;
    auto form = Build(kGood, fault);
    ASSERT_TRUE(form) << fault->ToString();
    form->show();
    // The sizes grow, shrink and end on odd numbers; at 150 by 80 the panel must start at 50. No
    // events are processed between the resize and the check, so the panel has to be moved during
    // the resize itself.
    for (QSize size : {QSize(500, 300), QSize(150, 80), QSize(301, 431)}) {
        form->resize(size);
        EXPECT_EQ(form->Side->geometry(), QRect(size.width() - 100, 0, 100, size.height()));
        EXPECT_EQ(form->Side->pos().x() + form->Side->width(), form->width());
    }
}

struct BadCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* what;
    std::string from;     // replaced in the good description ...
    std::string to;       // ... by this
    int lineOffset;       // the fault's line, counted from the replaced text's first line
    const char* message;  // part of the message
};

// googletest finds this by its name and uses it to print a case; otherwise it would show the bytes
// of the struct.
void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.what;
}

class FormLoaderRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(FormLoaderRefuses, NamesTheLineAndTheFault) {
    const BadCase& c = GetParam();
    std::string text = kGood;
    // Takes the first match, so a snippet that occurs more than once needs enough text around it
    // to single out its control.
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::optional<FormDescriptionError> fault;
    EXPECT_FALSE(Build(text, fault));
    ASSERT_TRUE(fault);
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    EXPECT_EQ(fault->line, line + c.lineOffset) << fault->ToString();
    EXPECT_NE(fault->message.find(c.message), std::string::npos) << fault->ToString();
}

// Each case spoils one spot of the good description. The long snippet in NegativeWidth reaches
// down to MinValue = 3 because Second has the same width and height and comes first.
// ValueOutOfBounds shows that a description is stricter than SetValue: 10 with a maximum of 9 is
// refused, not clamped. Names that Qt itself provides, such as the slot close and the property
// enabled, count as unknown. An offset of 1 is used where the fault is on the second line of the
// replacement.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormLoaderRefuses,
    testing::Values(
        BadCase{"UnknownClass", "Go : TButton", "Go : TBitBtn", 0, "unknown class TBitBtn"},
        BadCase{"UnknownProperty", "Caption = \"Los", "Captoin = \"Los", 0,
                "unknown property \"Captoin\" of TButton"},
        BadCase{"WrongKind", "Value = 4", "Value = \"4\"", 0, "takes integer, not string"},
        BadCase{"UnknownHandler", "OnClick = GoClick", "OnClick = GoClicked", 0,
                "no handler named \"GoClicked\""},
        BadCase{"UnknownColour", "Color = clBtnFace", "Color = clPurple", 0, "clPurple"},
        BadCase{"UnknownControlNamed", "FocusControl = First", "FocusControl = Third", 0, "Third"},
        BadCase{"ChildOfALabel", "            FocusControl = First\n",
                "            FocusControl = First\n            Inner : TLabel {\n"
                "            }\n",
                1, "cannot be the parent of Inner"},
        BadCase{"UndeclaredComponent", "Caption1 : TLabel", "Caption2 : TLabel", 0,
                "declares no component Caption2"},
        BadCase{"ComponentOfAnotherClass", "Go : TButton", "Go : TLabel", 0,
                "declares Go as TButton, not TLabel"},
        BadCase{"MissingComponent", "        Go : TButton {", "        Gone : TButton {", 0,
                "declares no component Gone"},
        BadCase{"FormOfAnotherClass", "Test : TTestForm", "Test : TForm2", 0,
                "the form is TTestForm"},
        BadCase{"SyntaxFault", "Left = 40", "Left 40", 0, "\"=\""},
        // Places and sizes stay within 16 bits, so that no edge or sum of them overflows.
        BadCase{"NegativeWidth", "Width = 58\n            Height = 22\n            MinValue = 3",
                "Width = -58\n            Height = 22\n            MinValue = 3", 0,
                "Width must be from 0 to 32767, not -58"},
        BadCase{"NegativeFormWidth", "ClientWidth = 300", "Width = -300", 0,
                "Test: Width must be from 0 to 32767, not -300"},
        BadCase{"LowestFormHeight", "ClientHeight = 200", "Height = -2147483648", 0,
                "Height must be from 0 to 32767, not -2147483648"},
        BadCase{"HighestTop", "Top = 6", "Top = 2147483647", 0,
                "Caption1: Top must be from -32768 to 32767, not 2147483647"},
        BadCase{"HighestFormTop", "Top = 30", "Top = 2147483647", 0,
                "Test: Top must be from -32768 to 32767, not 2147483647"},
        BadCase{"LeftJustBelow", "Left = 5", "Left = -32769", 0,
                "Left must be from -32768 to 32767, not -32769"},
        BadCase{"WidthJustAbove", "Width = 100", "Width = 32768", 0,
                "Side: Width must be from 0 to 32767, not 32768"},
        BadCase{"ClientHeightJustAbove", "ClientHeight = 200", "ClientHeight = 32768", 0,
                "ClientHeight must be from 0 to 32767, not 32768"},
        BadCase{"PlaceOfAnotherKind", "Top = 6", "Top = \"6\"", 0, "takes integer, not string"},
        BadCase{"IncrementBelowOne", "Increment = 2", "Increment = 0", 0,
                "Increment of TSpinEdit refuses 0"},
        BadCase{"ValueOutOfBounds", "Value = 4", "Value = 10", 0, "Value of TSpinEdit refuses 10"},
        BadCase{"OtherPixelsPerInch", "Color = clBtnFace", "PixelsPerInch = 120", 0,
                "PixelsPerInch must be 96"},
        BadCase{"FewerPixelsPerInch", "Color = clBtnFace", "PixelsPerInch = 72", 0,
                "PixelsPerInch must be 96"},
        BadCase{"FontOfNoHeight", "Font.Height = -11", "Font.Height = 0", 0,
                "Font.Height must be a non-zero pixel height"},
        BadCase{"AlignOnALabel", "Caption = \"Zahl:\"", "Align = alRight", 0,
                "TLabel cannot be aligned"},
        BadCase{"HandlerOfQt", "OnClick = GoClick", "OnClick = close", 0,
                "no handler named \"close\""},
        BadCase{"PropertyOfQt", "Caption = \"Zahl:\"", "Caption = \"Zahl:\"\n  enabled = False", 1,
                "unknown property \"enabled\" of TLabel"},
        BadCase{"ComponentAsSetting", "Caption = \"Probe\"", "Side = Go", 0,
                "unknown property \"Side\" of TTestForm"}),
    [](const testing::TestParamInfo<BadCase>& test) { return std::string(test.param.what); });

// The counterpart of the refusals just beyond the bounds: the outermost values themselves, and a
// height of 0, must be accepted.
TEST(FormLoader, TakesPlacesAndSizesUpToTheirBounds) {
    const struct {
        std::string from, to;
    } cases[] = {
        {"Left = 5", "Left = -32768"},   {"Top = 6", "Top = 32767"},
        {"Width = 75", "Width = 32767"}, {"Height = 25", "Height = 0"},
        {"Top = 30", "Top = -32768"},    {"ClientWidth = 300", "ClientWidth = 32767"},
    };
    for (const auto& c : cases) {
        std::string text = kGood;
        text.replace(text.find(c.from), c.from.size(), c.to);
        std::optional<FormDescriptionError> fault;
        auto form = Build(text, fault);
        ASSERT_TRUE(form) << c.to << ": " << fault->ToString();
        // Showing the form and handling its events makes Qt lay it out with these extremes; with a
        // client width of 32767 the panel starts at 32667.
        form->show();
        QApplication::processEvents();
    }
}

TEST(FormLoader, AComponentLeftUndescribedIsRefused) {
    std::string text = kGood;
    const std::size_t at = text.find("        Go : TButton {");
    // The closing line of the block is eight spaces, a brace and a line break, which makes the 10
    // characters added. The lines inside are indented further and do not match, so exactly the
    // block of Go is cut out.
    const std::size_t end = text.find("        }\n", at) + 10;
    text.erase(at, end - at);
    std::optional<FormDescriptionError> fault;
    EXPECT_FALSE(Build(text, fault));
    ASSERT_TRUE(fault);
    // A component that is not described has no line of its own, so the fault is reported at the
    // first line, where the form begins.
    EXPECT_EQ(fault->line, 1);
    EXPECT_NE(fault->message.find("component Go of TTestForm is not described"), std::string::npos)
        << fault->ToString();
}

}  // namespace

#include "FormLoader_test.moc"
