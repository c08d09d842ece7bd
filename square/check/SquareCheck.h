// What holds and what does not in any square of whole numbers: the sums of its lines, the
// constant its lines should have, the numbers missing from a run of consecutive numbers and the
// numbers found more than once, the verdict, and the extra properties of a square whose lines
// all agree. Plain C++ without Qt; every sum is 64-bit, so that no square of 32-bit numbers
// overflows (49 x 49 cells of at most 2^31 add up to well under 2^43).
#pragma once

#include "square/NumberGrid.h"

#include <cstdint>
#include <vector>

// A grid checked has an order n from 1 to kMaxSquareOrder.
inline constexpr int kMaxSquareOrder = 49;

enum class Verdict {
    Magic,                // every line has one sum, and the numbers are s, s + 1, ..., s + n^2 - 1
    MagicNotConsecutive,  // every line has one sum, the numbers are not consecutive
    SemiMagic,            // the rows and columns have one sum, a diagonal has another
    NotMagic,
};

// A number that appears more than once, with how often.
struct RepeatedNumber {
    std::int64_t number = 0;
    int count = 0;
    bool operator==(const RepeatedNumber&) const = default;
};

struct SquareCheck {
    int order = 0;
    std::int64_t smallest = 0;  // s
    // n * s + n(n^2 - 1)/2: the sum of every line when the numbers are s ... s + n^2 - 1.
    std::int64_t constant = 0;
    // The sum a line must have to pass: the one sum of every row and column when they agree
    // (which is the constant when the numbers are consecutive), otherwise the constant.
    std::int64_t expected = 0;

    std::vector<std::int64_t> rowSums;     // rows 1 to n
    std::vector<std::int64_t> columnSums;  // columns 1 to n
    std::int64_t mainDiagonal = 0;         // top left to bottom right
    std::int64_t antiDiagonal = 0;         // top right to bottom left

    std::vector<std::int64_t> missing;     // of s ... s + n^2 - 1, ascending
    std::vector<RepeatedNumber> repeated;  // every number found more than once, ascending

    Verdict verdict = Verdict::NotMagic;
    // Claimed only when every row, column and both diagonals have one sum: every broken
    // diagonal in both directions has it too.
    bool pandiagonal = false;
    // Claimed only when every row, column and both diagonals have one sum: every two cells
    // symmetric about the centre add up to the same number.
    bool associative = false;

    bool Consecutive() const { return missing.empty(); }
};

// One row, column or diagonal of a square, by its number (from 1; 0 for a diagonal).
struct SquareLine {
    enum class Kind { Row, Column, MainDiagonal, AntiDiagonal };
    Kind kind = Kind::Row;
    int index = 0;
    bool operator==(const SquareLine&) const = default;
};

// A line and its sum.
struct LineSum {
    SquareLine line;
    std::int64_t sum = 0;
    bool operator==(const LineSum&) const = default;
};

// Checks the square. The grid's order must be from 1 to kMaxSquareOrder.
SquareCheck CheckSquare(const NumberGrid& grid);

// The lines whose sum is not check.expected: rows, then columns, then the main and the anti
// diagonal.
std::vector<LineSum> FailingLines(const SquareCheck& check);
