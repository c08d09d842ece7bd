// The step window as its users meet it: opened from the main window's shortcut, stepped by the
// keyboard and read through the accessibility interface, its pictures compared with themselves
// and with the colours it promises.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <set>

#include "support/Form1Fixture.h"
#include "ui/steps/StepColours.h"
#include "ui/steps/StepCommand.h"
#include "ui/steps/StepTable.h"
#include "ui/steps/StepText.h"
#include "ui/steps/StepWindow.h"

namespace {

class StepWindowTest : public Form1Fixture {
protected:
    void Generate(int rows, int startNumber) {
        form().SpinEdit1->SetValue(rows);
        form().SpinEdit2->SetValue(startNumber);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    }
    // Presses the shortcut in the main window; the step window it opened, if any.
    StepWindow* OpenByKey() {
        const QList<StepWindow*> before = form().Steps()->Windows();
        form().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        for (StepWindow* steps : form().Steps()->Windows()) {
            if (!before.contains(steps)) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(steps));
                return steps;
            }
        }
        return nullptr;
    }
    static void Press(StepWindow& steps, Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &steps, key);
        QApplication::processEvents();
    }
    // What the screen shows of the table: the window's backing store, painted step by step.
    static QImage OnScreen(StepWindow& steps) {
        QApplication::processEvents();
        const QRect box(steps.Table->mapTo(&steps, QPoint(0, 0)), steps.Table->size());
        return steps.screen()
            ->grabWindow(steps.winId())
            .toImage()
            .copy(box)
            .convertToFormat(QImage::Format_RGB32);
    }
    static QColor FillOf(StepWindow& steps, int row, int column) {
        const QRect box = steps.Table->BoxRect(row, column);
        // Between the box's left edge and its number, clear of the mark's frame.
        const QPoint at(box.left() + box.width() / 6, box.top() + box.height() / 2);
        return OnScreen(steps).pixelColor(at);
    }
};

TEST_F(StepWindowTest, OpensOnlyOnceASquareIsShownAndClosesWithTheMainWindow) {
    EXPECT_FALSE(form().Steps()->Action->isEnabled());
    EXPECT_EQ(OpenByKey(), nullptr);

    Generate(5, 1);
    QPointer<StepWindow> five = OpenByKey();
    ASSERT_TRUE(five);
    EXPECT_EQ(five->windowTitle(), "Schritt für Schritt – 5 × 5 ab 1");
    EXPECT_TRUE(five->isWindow());
    // Another square, another window; the first keeps its own.
    Generate(3, 7);
    QPointer<StepWindow> three = OpenByKey();
    ASSERT_TRUE(three);
    EXPECT_EQ(three->windowTitle(), "Schritt für Schritt – 3 × 3 ab 7");
    EXPECT_EQ(five->Table->Rows(), 5);
    EXPECT_TRUE(five->isVisible());
    EXPECT_EQ(form().Steps()->Windows().size(), 2);

    form().close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !five && !three; }, 5000));
}

// Steps a 5 x 5 forth with Right and Space and back with Left and BackSpace, reading the table
// and the line as a screen reader does, against the main window's square.
TEST_F(StepWindowTest, AScreenReaderFollowsTheWalk) {
    Generate(5, 1);
    StepWindow* steps = OpenByKey();
    ASSERT_NE(steps, nullptr);
    // Every control Tab reaches has a name, before the walk and at its end.
    const auto expectNamed = [&] {
        for (QWidget* control : steps->findChildren<QWidget*>()) {
            if (control->focusPolicy() != Qt::NoFocus && control->isVisible()) {
                EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)
                                 ->text(QAccessible::Name)
                                 .isEmpty())
                    << control->metaObject()->className();
            }
        }
    };
    expectNamed();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(steps->Table);
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 6);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(steps->Line);
    QAccessibleInterface* sums = QAccessible::queryAccessibleInterface(steps->Sums);

    // After k steps exactly 1 .. k stand, where the main window has them.
    const auto expectShown = [&](int k) {
        SCOPED_TRACE(k);
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 5; ++c) {
                const int number = TForm1Access::Cell(form(), r, c);
                EXPECT_EQ(cells->cellAt(r - 1, c - 1)->text(QAccessible::Name),
                          number <= k ? QString::number(number) : QString());
            }
        }
    };
    const QString lines[] = {
        "1: in der Mitte der obersten Zeile",     "2: über den oberen Rand, in die unterste Zeile",
        "3: eins nach oben und eins nach rechts", "4: über den rechten Rand, in die erste Spalte",
        "5: eins nach oben und eins nach rechts", "6: Feld besetzt – eins nach unten",
    };
    for (int k = 1; k <= 25; ++k) {
        Press(*steps, k % 2 ? Qt::Key_Right : Qt::Key_Space);
        expectShown(k);
        const QString said = line->text(QAccessible::Name);
        EXPECT_TRUE(said.startsWith(QString::number(k) + ": ")) << said.toStdString();
        if (k <= 6) {
            EXPECT_EQ(said, lines[k - 1]);
        }
        EXPECT_EQ(sums->text(QAccessible::Name).contains("M = n · s + n(n² − 1)/2 = 65"), k == 25);
    }
    EXPECT_EQ(line->text(QAccessible::Name), "25: über den oberen Rand, in die unterste Zeile");
    expectNamed();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cells->cellAt(i, 5)->text(QAccessible::Name), "65");
        EXPECT_EQ(cells->cellAt(5, i)->text(QAccessible::Name), "65");
    }
    EXPECT_EQ(cells->cellAt(5, 5)->text(QAccessible::Name), "65");
    EXPECT_EQ(cells->cellAt(5, 5)->text(QAccessible::Description), "Summe der Hauptdiagonale: 65");

    for (int k = 24; k >= 0; --k) {
        Press(*steps, k % 2 ? Qt::Key_Left : Qt::Key_Backspace);
        expectShown(k);
        EXPECT_TRUE(cells->cellAt(0, 5)->text(QAccessible::Name).isEmpty());
    }
    Press(*steps, Qt::Key_End);
    expectShown(25);
    Press(*steps, Qt::Key_Home);
    expectShown(0);
}

// Every state of the walk looks the same whether reached forth or back, and what the screen
// shows after a step's partial repaint is what a whole repaint paints.
TEST_F(StepWindowTest, BackAndForthShowTheSamePictures) {
    Generate(5, 1);
    StepWindow* steps = OpenByKey();
    ASSERT_NE(steps, nullptr);
    steps->RunColours->setChecked(true);
    std::vector<QImage> forth;
    for (int k = 0; k <= 25; ++k) {
        if (k > 0) {
            Press(*steps, Qt::Key_Right);
        }
        forth.push_back(OnScreen(*steps));
        ASSERT_FALSE(forth.back().isNull());
        ASSERT_EQ(forth.back(),
                  steps->Table->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "after step " << k;
    }
    for (int k = 24; k >= 0; --k) {
        Press(*steps, Qt::Key_Left);
        ASSERT_EQ(OnScreen(*steps), forth[static_cast<std::size_t>(k)]) << "back at step " << k;
    }
}

TEST_F(StepWindowTest, MarksTheNumberJustPlacedTheCellFoundTakenAndTheRuns) {
    Generate(5, 1);
    StepWindow* steps = OpenByKey();
    ASSERT_NE(steps, nullptr);
    const StepColours colours = ColoursFor(steps->Table->palette());
    for (int k = 0; k < 6; ++k) {
        Press(*steps, Qt::Key_Right);
    }
    // 6 found 1's cell (1, 3) taken and went down to (3, 2).
    EXPECT_EQ(FillOf(*steps, 3, 2), colours.current.fill);
    EXPECT_EQ(FillOf(*steps, 1, 3), colours.taken.fill);
    EXPECT_EQ(FillOf(*steps, 2, 2), colours.plain.fill);  // 5, the step before
    Press(*steps, Qt::Key_Right);
    EXPECT_EQ(FillOf(*steps, 2, 3), colours.current.fill);  // 7
    EXPECT_EQ(FillOf(*steps, 3, 2), colours.plain.fill);
    EXPECT_EQ(FillOf(*steps, 1, 3), colours.plain.fill);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);  // "&Läufe färben"
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps->RunColours->isChecked(); }, 2000));
    EXPECT_EQ(FillOf(*steps, 1, 3), colours.runs[0].fill);  // 1, the first run
    EXPECT_EQ(FillOf(*steps, 3, 2), colours.runs[1].fill);  // 6, the second
    EXPECT_EQ(FillOf(*steps, 2, 3), colours.current.fill);  // 7, just placed
    EXPECT_EQ(FillOf(*steps, 5, 5), colours.plain.fill);    // empty
    steps->RunColours->setChecked(false);
    EXPECT_EQ(FillOf(*steps, 1, 3), colours.plain.fill);
}

TEST_F(StepWindowTest, TheTableFillsTheWindow) {
    const struct {
        int rows;
        int startNumber;
        int minBoxHeight;
    } cases[] = {{5, 1, 150}, {49, 50, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Generate(c.rows, c.startNumber);
        StepWindow* steps = OpenByKey();
        ASSERT_NE(steps, nullptr);
        steps->resize(1920, 1080);
        Press(*steps, Qt::Key_End);
        const StepTable& table = *steps->Table;
        EXPECT_GE(table.BoxSize().height(), c.minBoxHeight);
        const QRect whole = table.BoxRect(1, 1).united(table.BoxRect(table.Size(), table.Size()));
        EXPECT_TRUE(table.rect().contains(whole));
        // The largest number fits its box at half the box's height, or at 10 px at least.
        QFont font = table.font();
        font.setPixelSize(table.NumberPixelSize());
        EXPECT_GE(table.NumberPixelSize(), std::min(10, table.BoxSize().height() / 2));
        EXPECT_LT(QFontMetrics(font).horizontalAdvance(
                      QString::number(c.startNumber + c.rows * c.rows - 1)),
                  table.BoxSize().width());
        steps->close();
    }
}

TEST_F(StepWindowTest, PlayingAtTheFastestShowsEveryStep) {
    Generate(3, 1);
    StepWindow* steps = OpenByKey();
    ASSERT_NE(steps, nullptr);
    steps->Speed->setValue(StepWindow::FastestSpeed);
    std::set<int> painted;
    struct PaintWatch : QObject {
        std::set<int>* painted;
        bool eventFilter(QObject* table, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted->insert(static_cast<StepTable*>(table)->Shown());
            }
            return false;
        }
    } watch;
    watch.painted = &painted;
    steps->Table->installEventFilter(&watch);
    Press(*steps, Qt::Key_P);
    EXPECT_EQ(steps->PlayButton->text(), "Anhalten");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !steps->Playing() && steps->Table->Painted(); }, 10000));
    EXPECT_EQ(steps->PlayButton->text(), "Abspielen");
    EXPECT_TRUE(steps->Table->Complete());
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(painted.count(k)) << "step " << k << " never painted";
    }
    // P stops a walk that plays.
    steps->Speed->setValue(StepWindow::SlowestSpeed);
    Press(*steps, Qt::Key_P);
    EXPECT_TRUE(steps->Playing());
    Press(*steps, Qt::Key_P);
    EXPECT_FALSE(steps->Playing());
}

TEST_F(StepWindowTest, KeysForTheProjector) {
    Generate(5, 1);
    QPointer<StepWindow> steps = OpenByKey();
    ASSERT_TRUE(steps);
    // A focused button keeps Space for itself.
    Press(*steps, Qt::Key_Right);
    Press(*steps, Qt::Key_Right);
    steps->BackButton->setFocus();
    Press(*steps, Qt::Key_Space);
    EXPECT_EQ(steps->Table->Shown(), 1);

    Press(*steps, Qt::Key_F11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return steps->isFullScreen(); }, 2000));
    Press(*steps, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !steps->isFullScreen(); }, 2000));
    ASSERT_TRUE(steps && steps->isVisible());
    Press(*steps, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !steps; }, 2000));

    steps = OpenByKey();
    ASSERT_TRUE(steps);
    QTest::keyClick(steps, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !steps; }, 2000));
    EXPECT_TRUE(form().isVisible());
}

}  // namespace
