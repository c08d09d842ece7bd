/*
 * Pins the exact German wording for a step of the walk, the window title and the magic constant's
 * line, and the constant's value.
 */
#include <gtest/gtest.h>

#include "ui/steps/StepText.h"

namespace {

TEST(StepText, EachRuleHasItsOwnPhrase) {
    const struct {
        // Holds the number, its cell as row and column, the rule, and for Taken the occupied cell;
        // the expected line uses only number and rule.
        WalkStep step;
        const char* line;
    } cases[] = {
        {{1, {1, 3}, WalkRule::Start, {}}, "1: in der Mitte der obersten Zeile"},
        {{7, {2, 3}, WalkRule::UpRight, {}}, "7: eins nach oben und eins nach rechts"},
        {{8, {5, 4}, WalkRule::OverTop, {}}, "8: über den oberen Rand, in die unterste Zeile"},
        {{9, {4, 1}, WalkRule::OverRight, {}}, "9: über den rechten Rand, in die erste Spalte"},
        {{10, {3, 2}, WalkRule::Taken, {1, 3}}, "10: Feld besetzt – eins nach unten"},
        {{11, {2, 5}, WalkRule::Corner, {}}, "11: aus der Ecke oben rechts – eins nach unten"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepLine(c.step), QString::fromUtf8(c.line));
    }
}

TEST(StepText, TitleAndMagicConstant) {
    EXPECT_EQ(StepWindowTitle(5, 1), "Schritt für Schritt – 5 × 5 ab 1");
    EXPECT_EQ(MagicConstantLine(5, 1), "M = n · s + n(n² − 1)/2 = 65");
    // 3 · 7 + 3 · 8 / 2 = 21 + 12.
    EXPECT_EQ(MagicConstantLine(3, 7), "M = n · s + n(n² − 1)/2 = 33");
    // 49 · 50 + 49 · 2400 / 2, and one whose product leaves 32 bits.
    EXPECT_EQ(MagicConstant(49, 50), 61250);
    // The start fits 32 bits, but 3 · 2'000'000'000 does not; the second term adds 12.
    EXPECT_EQ(MagicConstant(3, 2'000'000'000), 6'000'000'012);
}

}  // namespace
