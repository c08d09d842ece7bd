/*
 * Checks that TextBoxMeasurer gives the same heights, ascents and text widths as QFontMetrics. A
 * font is registered first through FontIndex, and the index it returns selects that font in the
 * later calls. Widths must be equal to the pixel, for varied texts and for a long run of numbers.
 */
#include "vcl/graphics/TextBoxMeasurer.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <functional>
#include <vector>

#include "vcl/IntToStr.h"
#include "vcl/graphics/Font.h"

namespace {

// A label for failure messages with a function that builds the font anew on each call.
struct NamedFont {
    const char* name;
    std::function<QFont()> make;
};

std::vector<NamedFont> Fonts() {
    return {
        {"window font", [] { return TFont{}.ToQFont(); }},
        {"large bold",
         [] {
             QFont font = TFont{"DejaVu Sans", -17, clBlack}.ToQFont();
             font.setBold(true);
             return font;
         }},
        {"italic, letter-spaced",
         [] {
             QFont font = TFont{"Liberation Sans", -13, clBlack}.ToQFont();
             font.setItalic(true);
             // A fractional spacing exposes rounding at the wrong moment: over four characters 0.7
             // adds 2.8 pixels, about 3, while rounding each one up to 1 would add 4.
             font.setLetterSpacing(QFont::AbsoluteSpacing, 0.7);
             return font;
         }},
    };
}

// Kerned pairs, ligatures, spaces, characters outside ASCII and control characters take every
// path of the measurement.
const char16_t* const kTexts[] = {
    u"0",         u"1234",  u"-58849", u"11",   u"AVATAR",    u"Toffee fi", u"Hello World",
    u"  spaced ", u"Größe", u"a\tb",   u"日本", u"WAVE LTAT", u"",
};

TEST(TextBoxMeasurerTest, AdvanceEqualsFontMetricsForEveryKindOfText) {
    for (const NamedFont& named : Fonts()) {
        const QFont font = named.make();
        const QFontMetrics metrics(font);
        // A new measurer for each font, so no widths kept for another font can take part.
        vcl::TextBoxMeasurer measurer;
        const int index = measurer.FontIndex(font);
        EXPECT_EQ(measurer.Height(index), metrics.height()) << named.name;
        EXPECT_EQ(measurer.Ascent(index), metrics.ascent()) << named.name;
        for (const char16_t* text : kTexts) {
            const QString string = QString::fromUtf16(text);
            EXPECT_EQ(measurer.Advance(index, string), metrics.horizontalAdvance(string))
                << named.name << ": \"" << string.toStdString() << '"';
        }
    }
}

TEST(TextBoxMeasurerTest, AdvanceEqualsFontMetricsForNumbers) {
    for (const NamedFont& named : Fonts()) {
        const QFont font = named.make();
        const QFontMetrics metrics(font);
        vcl::TextBoxMeasurer measurer;
        const int index = measurer.FontIndex(font);
        // The step of 37 changes the last digit each time and runs through all ten, while the
        // values go from negative ones up to six digits.
        for (int value = -1200; value < 120000; value += 37) {
            const String text = IntToStr(value);
            // Stops at the first mismatch, since a systematic error would otherwise be reported
            // for thousands of values.
            ASSERT_EQ(measurer.Advance(index, text), metrics.horizontalAdvance(text))
                << named.name << ": " << value;
        }
    }
}

TEST(TextBoxMeasurerTest, EqualFontsShareAnIndex) {
    vcl::TextBoxMeasurer measurer;
    const QFont small = TFont{}.ToQFont();
    const QFont large = TFont{"MS Sans Serif", -20, clBlack}.ToQFont();
    const int first = measurer.FontIndex(small);
    EXPECT_NE(measurer.FontIndex(large), first);
    // A separately built but equal font must find the existing entry, so the count below stays at
    // 2 after three lookups.
    EXPECT_EQ(measurer.FontIndex(TFont{}.ToQFont()), first);
    EXPECT_EQ(measurer.FontCount(), 2u);
    // Looks the large font up again and checks that its index leads to its own metrics, not to
    // those of the first font.
    EXPECT_EQ(measurer.Height(measurer.FontIndex(large)), QFontMetrics(large).height());
}

}  // namespace
