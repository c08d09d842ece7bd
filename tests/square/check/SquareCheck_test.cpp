/*
 * Pins down what CheckSquare reports about a grid of numbers: the verdict, two symmetry flags, the
 * constant, the failing lines and the missing and repeated numbers. A table of grids with their
 * expected reports drives one parameterised test, which compares field by field. A second test
 * feeds in squares that MagicSquare built and works out the constant by formula instead. Expected
 * sums are 64-bit, since three numbers near the 32-bit bounds already add up to more than 32 bits
 * hold.
 */
#include "square/check/SquareCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "square/MagicSquare.h"
#include "support/CaseName.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using Rows = std::vector<std::vector<std::int32_t>>;
using Kind = SquareLine::Kind;

// The order is the number of rows, and the cells are laid end to end, row after row. Row lengths
// are not compared with it, so each row must hold as many numbers as there are rows.
NumberGrid Grid(const Rows& rows) {
    NumberGrid grid{static_cast<int>(rows.size()), {}};
    for (const auto& row : rows) {
        grid.cells.insert(grid.cells.end(), row.begin(), row.end());
    }
    return grid;
}

NumberGrid Filled(int n, std::int32_t value) {
    // The round brackets pick the vector's constructor from a count and a value; braces would mean
    // a list of two elements.
    return {n, std::vector<std::int32_t>(static_cast<std::size_t>(n * n), value)};
}

// count numbers from first on.
std::vector<std::int64_t> Run(std::int64_t first, int count) {
    // 64 bits, because the run that follows kMax starts at 2147483648.
    std::vector<std::int64_t> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(first + i);
    }
    return numbers;
}

// Has to stay above kCases, which reads it: both are filled at run time in the order of their
// definitions.
const Rows kLoShu = {{8, 1, 6}, {3, 5, 7}, {4, 9, 2}};

// Filled by position, so the order of the fields counts: swapping the two adjacent flags would
// still compile.
struct Case {
    const char* name;
    NumberGrid grid;
    Verdict verdict;
    bool pandiagonal;
    bool associative;
    // Follows from the order n and the smallest number s alone, as n * s + n * (n * n - 1) / 2.
    // For Duerer4x4 that is 4 * 1 + 4 * 15 / 2 = 34; for AllEqual it is 3 * 7 + 12 = 33, although
    // its lines sum to 21.
    std::int64_t constant;
    // Rows come first, then columns, then the main and the anti-diagonal. Rows and columns count
    // from 1, a diagonal carries 0.
    std::vector<LineSum> failing;
    // The numbers absent from the n * n consecutive ones that start at the smallest cell, in
    // ascending order.
    std::vector<std::int64_t> missing;
    // Each number with its total count, not the surplus: nine sevens give {7, 9}.
    std::vector<RepeatedNumber> repeated;
};

// RowsSwapped keeps all row and column sums at 15 and only upsets the diagonals (3 + 1 + 2 = 6),
// hence SemiMagic; CellsSwapped also upsets columns 1 and 2, hence NotMagic.
const std::vector<Case> kCases = {
    {"LoShu", Grid(kLoShu), Verdict::Magic, false, true, 15, {}, {}, {}},
    {"Duerer4x4",
     Grid({{16, 3, 2, 13}, {5, 10, 11, 8}, {9, 6, 7, 12}, {4, 15, 14, 1}}),
     Verdict::Magic,
     false,
     true,
     34,
     {},
     {},
     {}},
    {"Pandiagonal4x4",
     Grid({{1, 8, 13, 12}, {14, 11, 2, 7}, {4, 5, 16, 9}, {15, 10, 3, 6}}),
     Verdict::Magic,
     true,
     false,
     34,
     {},
     {},
     {}},
    {"Textbook6x6",
     Grid({{35, 1, 6, 26, 19, 24},
           {3, 32, 7, 21, 23, 25},
           {31, 9, 2, 22, 27, 20},
           {8, 28, 33, 17, 10, 15},
           {30, 5, 34, 12, 14, 16},
           {4, 36, 29, 13, 18, 11}}),
     Verdict::Magic,
     false,
     false,
     111,
     {},
     {},
     {}},
    {"OneByOne", Grid({{-5}}), Verdict::Magic, true, true, -5, {}, {}, {}},
    // No 2 x 2 square of four different numbers has equal sums.
    {"TwoByTwo",
     Grid({{1, 2}, {4, 3}}),
     Verdict::NotMagic,
     false,
     false,
     5,
     {{{Kind::Row, 1}, 3},
      {{Kind::Row, 2}, 7},
      {{Kind::MainDiagonal, 0}, 4},
      {{Kind::AntiDiagonal, 0}, 6}},
     {},
     {}},
    // Its symmetric pairs all add up to 10, but its lines differ.
    {"ReadingOrder",
     Grid({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
     Verdict::NotMagic,
     false,
     false,
     15,
     {{{Kind::Row, 1}, 6}, {{Kind::Row, 3}, 24}, {{Kind::Column, 1}, 12}, {{Kind::Column, 3}, 18}},
     {},
     {}},
    {"RowsSwapped",
     Grid({{3, 5, 7}, {8, 1, 6}, {4, 9, 2}}),
     Verdict::SemiMagic,
     false,
     false,
     15,
     {{{Kind::MainDiagonal, 0}, 6}, {{Kind::AntiDiagonal, 0}, 12}},
     {},
     {}},
    {"CellsSwapped",
     Grid({{1, 8, 6}, {3, 5, 7}, {4, 9, 2}}),
     Verdict::NotMagic,
     false,
     false,
     15,
     {{{Kind::Column, 1}, 8}, {{Kind::Column, 2}, 22}, {{Kind::MainDiagonal, 0}, 8}},
     {},
     {}},
    {"NumberDoubled",
     Grid({{8, 1, 6}, {3, 5, 7}, {4, 8, 2}}),
     Verdict::NotMagic,
     false,
     false,
     15,
     {{{Kind::Row, 3}, 14}, {{Kind::Column, 2}, 14}},
     {9},
     {{8, 2}}},
    {"AllEqual",
     Filled(3, 7),
     Verdict::MagicNotConsecutive,
     true,
     true,
     33,
     {},
     Run(8, 8),
     {{7, 9}}},
    // Every line sums to 30, not to the constant 3 * 2 + 12 = 18: none of them fails.
    {"Doubled",
     Grid({{16, 2, 12}, {6, 10, 14}, {8, 18, 4}}),
     Verdict::MagicNotConsecutive,
     false,
     true,
     18,
     {},
     {3, 5, 7, 9},
     {}},
    {"LargestNumbers",
     Filled(3, kMax),
     Verdict::MagicNotConsecutive,
     true,
     true,
     3 * std::int64_t{kMax} + 12,
     {},
     Run(std::int64_t{kMax} + 1, 8),
     {{kMax, 9}}},
    {"SmallestNumbers",
     Filled(3, kMin),
     Verdict::MagicNotConsecutive,
     true,
     true,
     3 * std::int64_t{kMin} + 12,
     {},
     Run(std::int64_t{kMin} + 1, 8),
     {{kMin, 9}}},
    // The bottom row sums to 3 * kMax + 3 * kMin, the top one to about 2^33.
    {"BoundsMixed",
     Grid({{kMax, kMax, kMax}, {0, 0, 0}, {kMin, kMin, kMin}}),
     Verdict::NotMagic,
     false,
     false,
     3 * std::int64_t{kMin} + 12,
     {{{Kind::Row, 1}, 3 * std::int64_t{kMax}},
      {{Kind::Row, 2}, 0},
      {{Kind::Row, 3}, 3 * std::int64_t{kMin}},
      {{Kind::Column, 1}, -1},
      {{Kind::Column, 2}, -1},
      {{Kind::Column, 3}, -1},
      {{Kind::MainDiagonal, 0}, -1},
      {{Kind::AntiDiagonal, 0}, -1}},
     Run(std::int64_t{kMin} + 1, 8),
     {{kMin, 3}, {0, 3}, {kMax, 3}}},
};

class SquareCheckTest : public testing::TestWithParam<Case> {};

TEST_P(SquareCheckTest, FindsWhatHolds) {
    const Case& c = GetParam();
    const SquareCheck check = CheckSquare(c.grid);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.pandiagonal, c.pandiagonal);
    EXPECT_EQ(check.associative, c.associative);
    EXPECT_EQ(check.constant, c.constant);
    // Whole vectors are compared, so the right lines in another order fail too.
    EXPECT_EQ(FailingLines(check), c.failing);
    EXPECT_EQ(check.missing, c.missing);
    EXPECT_EQ(check.repeated, c.repeated);
}

INSTANTIATE_TEST_SUITE_P(Cases, SquareCheckTest, testing::ValuesIn(kCases), CaseName());

// The program's own squares, every order, from the smallest and largest start numbers and
// from the largest one whose numbers fit in 32 bits.
TEST(SquareCheck, OwnSquaresAreMagicAndAssociative) {
    for (int n = 1; n <= 49; n += 2) {
        // The last start puts the largest cell, s + n * n - 1, exactly at kMax: for n = 3 it is
        // 2147483639. Subtracting before adding 1 keeps the expression itself within 32 bits.
        for (const std::int32_t s : {1, 50, kMax - n * n + 1}) {
            MagicSquare square;
            square.Rows = n;
            square.StartNumber = s;
            square.BuildSquare();
            NumberGrid grid{n, {}};
            // Cells counts rows and columns from 1, while the grid just takes the numbers row
            // after row.
            for (int r = 1; r <= n; ++r) {
                for (int c = 1; c <= n; ++c) {
                    grid.cells.push_back(square.Cells(r, c));
                }
            }
            const SquareCheck check = CheckSquare(grid);
            // The loops share one test, so a failure has to name its order and start number.
            SCOPED_TRACE(testing::Message() << n << " x " << n << " from " << s);
            EXPECT_EQ(check.verdict, Verdict::Magic);
            EXPECT_EQ(check.associative, true);
            EXPECT_EQ(check.pandiagonal, n == 1);
            // Widened before multiplying: 49 times a start near kMax is far beyond 32 bits.
            EXPECT_EQ(check.constant, std::int64_t{n} * s + std::int64_t{n} * (n * n - 1) / 2);
            EXPECT_EQ(check.expected, check.constant);
        }
    }
}

}  // namespace
