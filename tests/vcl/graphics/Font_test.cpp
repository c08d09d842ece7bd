// The classic font and colours map onto what the desktop has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPalette>

#include "vcl/graphics/Colors.h"
#include "vcl/graphics/Font.h"

namespace {

// A negative Height gives the character size in pixels, so -11 must show as 11. QFontInfo
// describes the font actually matched, not the one requested.
TEST(Font, TheClassicSansFallsBackToAMetricCompatibleOneAtItsPixelSize) {
    const TFont font;  // "MS Sans Serif", Height -11
    const QFontInfo shown(font.ToQFont());
    EXPECT_TRUE(shown.family() == "Liberation Sans" || shown.family() == "DejaVu Sans")
        << shown.family().toStdString();
    EXPECT_EQ(shown.pixelSize(), 11);
    EXPECT_FALSE(shown.bold());
    EXPECT_FALSE(shown.italic());
}

TEST(Font, AsksForAnInstalledFamilySoThatMatchingNeedsNoFallback) {
    for (const char* name : {"MS Sans Serif", "Arial", "DejaVu Sans"}) {
        const QFont font = TFont{name, -11, clBlack}.ToQFont();
        // The left side is the family Qt matched, the right side the one ToQFont asked for. They
        // agree only if ToQFont has already replaced a missing family.
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << name;
    }
}

// System colours are compared with the palette's active group, not with fixed values. Name lookup
// is case-sensitive, and an unknown name gives nullopt.
TEST(Colors, SystemColoursFollowThePaletteAndNamesAreKnown) {
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(vcl::ToQColor(clBtnFace), palette.color(QPalette::Active, QPalette::Window));
    EXPECT_EQ(vcl::ToQColor(clWindowText), palette.color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(vcl::ColorFromName("clBtnFace"), clBtnFace);
    EXPECT_EQ(vcl::ColorFromName("clWindowText"), clWindowText);
    EXPECT_EQ(vcl::ColorFromName("clbtnface"), std::nullopt);
}

}  // namespace
