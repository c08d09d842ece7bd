// Reading the drawn square without reading its pixels: the tooltip over each box, the picture
// area as a table to screen readers, and lines that stay visible under a dark palette. The
// square is not magic, so that every sum differs from every other.
#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <cmath>

#include "support/Form1Fixture.h"
#include "vcl/picture/PictureView.h"

namespace {

// Rows 7, 56, 448; columns 73, 146, 292; the main diagonal 273.
const std::vector<std::int32_t> kPowersOfTwo{1, 2, 4, 8, 16, 32, 64, 128, 256};

class ReadingTheSquare : public Form1Fixture {
protected:
    void DrawPowersOfTwo() {
        TForm1Access::Fill(form(), 3, kPowersOfTwo);
        TForm1Access::Draw(form());
        Shot();
    }
    vcl::PictureView& View() { return *form().PictureArea(); }
    // The tooltip over a point of the picture widget.
    QString ToolTipAt(QPoint at) {
        QWidget* picture = View().widget();
        QHelpEvent event(QEvent::ToolTip, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // The middle of box (r, c) of the 3 x 3 table (pitch 18, inset 4), counted from 1.
    static QPoint Box(int r, int c) { return QPoint(18 * c - 4 + 9, 18 * r - 4 + 9); }
};

TEST_F(ReadingTheSquare, TheTooltipNamesWhatIsInTheBox) {
    DrawPowersOfTwo();
    EXPECT_EQ(ToolTipAt(Box(2, 3)), "Zeile 2, Spalte 3: 32");
    EXPECT_EQ(ToolTipAt(Box(2, 4)), "Summe der Zeile 2: 56");
    EXPECT_EQ(ToolTipAt(Box(4, 3)), "Summe der Spalte 3: 292");
    EXPECT_EQ(ToolTipAt(Box(4, 4)), "Summe der Hauptdiagonale: 273");
    // The table ends where its far edge lines begin, at 86.
    EXPECT_EQ(ToolTipAt(QPoint(85, 85)), "Summe der Hauptdiagonale: 273");
    for (const QPoint outside : {QPoint(5, 5), QPoint(50, 86), QPoint(86, 50), QPoint(13, 30)}) {
        ToolTipAt(outside);  // outside the table: the tooltip goes
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
            << outside.x() << "," << outside.y();
    }
    // Under a zoom the same box is at its scaled place.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    Shot();
    ASSERT_EQ(View().Zoom(), 200);
    EXPECT_EQ(ToolTipAt(Box(1, 2) * 2), "Zeile 1, Spalte 2: 2");
}

TEST_F(ReadingTheSquare, AScreenReaderFindsANamedTable) {
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&View());
    ASSERT_NE(area, nullptr);
    QAccessibleTableInterface* table = area->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(area->role(), QAccessible::Table);
    // Before the first Generate: named, and empty.
    EXPECT_EQ(area->text(QAccessible::Name), "Magisches Quadrat");
    EXPECT_FALSE(area->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->columnCount(), 0);
    EXPECT_EQ(area->childCount(), 0);
    EXPECT_EQ(table->cellAt(0, 0), nullptr);

    DrawPowersOfTwo();
    EXPECT_EQ(area->text(QAccessible::Name), QString::fromUtf8("Magisches Quadrat 3 × 3 ab 1"));
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(area->childCount(), 16);
    struct Cell {
        int row, column;
        const char* text;
        const char* description;
    };
    for (const Cell& c :
         {Cell{1, 2, "32", "Zeile 2, Spalte 3: 32"}, Cell{2, 0, "64", "Zeile 3, Spalte 1: 64"},
          Cell{0, 3, "7", "Summe der Zeile 1: 7"}, Cell{3, 1, "146", "Summe der Spalte 2: 146"},
          Cell{3, 3, "273", "Summe der Hauptdiagonale: 273"}}) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.text);
        EXPECT_EQ(cell->text(QAccessible::Description), c.description);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), area);
        EXPECT_EQ(area->child(c.row * 4 + c.column), cell);
        EXPECT_EQ(area->indexOfChild(cell), c.row * 4 + c.column);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column);
        // Where it is on the screen, and found there again.
        const QRect box =
            View().FromRecord(QRect(18 * (c.column + 1) - 4, 18 * (c.row + 1) - 4, 18, 18));
        EXPECT_EQ(cell->rect(), QRect(View().widget()->mapToGlobal(box.topLeft()), box.size()));
        EXPECT_EQ(area->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    EXPECT_EQ(table->rowDescription(0), "Zeile 1");
    EXPECT_EQ(table->columnDescription(2), "Spalte 3");
    EXPECT_EQ(table->rowDescription(3), "Summen der Spalten");
    EXPECT_EQ(table->columnDescription(3), "Summen der Zeilen");

    form().Repaint();  // erased: empty again
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(area->childCount(), 0);
}

// The relative luminance of a colour and the contrast of two, as the accessibility guidelines
// define them.
double Luminance(QColor colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Dark(QPalette dark) {
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xdd, 0xdd, 0xee));  // the fields', not the picture's
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return dark;
}

class DarkPalette : public ReadingTheSquare {
protected:
    void SetUp() override {
        light_ = QApplication::palette();
        if (!switchWhileRunning_) {
            QApplication::setPalette(Dark(light_));
        }
        ReadingTheSquare::SetUp();
        if (switchWhileRunning_) {
            QApplication::setPalette(Dark(light_));
        }
    }
    void TearDown() override {
        ReadingTheSquare::TearDown();
        QApplication::setPalette(light_);
    }
    QPalette light_;
    bool switchWhileRunning_ = false;
};

// The desktop switches to a dark theme while the window is open: the window and the next
// picture follow.
class DarkPaletteWhileRunning : public DarkPalette {
protected:
    void SetUp() override {
        switchWhileRunning_ = true;
        DarkPalette::SetUp();
    }
};

void ExpectLinesStandOut(const QImage& shot) {
    const QColor background = shot.pixel(1, 1);
    EXPECT_EQ(background, QColor(0x35, 0x35, 0x35));
    // A thin line, a heavy line and an edge, sampled between the numbers.
    for (const QPoint at : {QPoint(14, 30), QPoint(30, 14), QPoint(67, 30), QPoint(30, 68),
                            QPoint(86, 40), QPoint(40, 86)}) {
        EXPECT_GE(Contrast(shot.pixel(at), background), 4.5) << at.x() << "," << at.y();
        // In the window's text colour, as the numbers.
        EXPECT_EQ(QColor(shot.pixel(at)), QColor(0xee, 0xee, 0xee)) << at.x() << "," << at.y();
    }
}

TEST_F(DarkPaletteWhileRunning, TheWindowAndTheNextPictureFollow) {
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    ExpectLinesStandOut(Shot());
}

TEST_F(DarkPalette, TheLinesStandOutFromTheBackground) {
    QTest::mouseClick(form().Button1, Qt::LeftButton);  // 3 x 3 from 1
    ExpectLinesStandOut(Shot());
}

}  // namespace
