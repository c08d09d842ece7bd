#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <cstdlib>

#include "ui/steps/StepColours.h"

namespace {

QPalette DarkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return palette;
}

// Every number keeps 4.5 : 1 against its cell, the marks differ from each other and from the
// run colours, and neighbouring runs differ, under the standard light palette and a dark one.
TEST(StepColours, EveryNumberReadsOnEveryCellUnderLightAndDarkPalettes) {
    for (const QPalette& palette : {QApplication::style()->standardPalette(), DarkPalette()}) {
        SCOPED_TRACE(palette.color(QPalette::Base).name().toStdString());
        const StepColours colours = ColoursFor(palette);
        std::vector<CellColours> all = {colours.plain, colours.sum, colours.current, colours.taken};
        all.insert(all.end(), colours.runs.begin(), colours.runs.end());
        for (const CellColours& cell : all) {
            EXPECT_GE(ContrastRatio(cell.fill, cell.text), 4.5) << cell.fill.name().toStdString();
        }
        EXPECT_NE(colours.current.fill, colours.taken.fill);
        EXPECT_NE(colours.currentFrame, colours.takenFrame);
        // Told apart on a projector: at least 40 apart in one of red, green and blue.
        const auto apart = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) >= 40 || std::abs(a.green() - b.green()) >= 40 ||
                   std::abs(a.blue() - b.blue()) >= 40;
        };
        for (std::size_t k = 0; k < colours.runs.size(); ++k) {
            const QColor run = colours.runs[k].fill;
            SCOPED_TRACE(run.name().toStdString());
            EXPECT_TRUE(apart(run, colours.runs[(k + 1) % colours.runs.size()].fill));
            EXPECT_TRUE(apart(run, colours.plain.fill));
            EXPECT_TRUE(apart(run, colours.sum.fill));
            EXPECT_TRUE(apart(run, colours.current.fill));
            EXPECT_TRUE(apart(run, colours.taken.fill));
        }
    }
}

TEST(StepColours, ContrastRatioOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

}  // namespace
