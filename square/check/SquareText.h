// Reads a square from text: one row a line, the numbers separated by tabs, commas, semicolons
// or runs of spaces. A UTF-8 byte-order mark, CRLF line ends and empty lines at the end are
// taken as they come. The program's own table (tab-separated or CSV: each row with its sum, then
// a row of the column sums and the main diagonal's sum) is recognised and read as its square,
// and every sum in it that is wrong is reported. Plain C++ without Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "square/check/SquareCheck.h"

// The largest text read: 1 MB (2^20 bytes), far more than the largest table with the widest
// numbers.
inline constexpr std::size_t kMaxSquareTextBytes = std::size_t{1} << 20;

// Why a text is not a square, and where: line and column (in characters) both counted from 1;
// 0 where the fault has no one place (a text too large, or without numbers).
struct TextFault {
    enum class Kind {
        TooLarge,        // more than kMaxSquareTextBytes
        NotUtf8,         // the place of the first byte that is not UTF-8
        NotInteger,      // a cell that is not a whole number; cell holds its text
        EmptyCell,       // two separators with nothing between them, or one at a line's end
        OutOfRange,      // a number beyond 32 bits; cell holds it
        EmptyLine,       // an empty line between two rows
        UnequalRows,     // a row with another count of numbers (count) than the first (expected)
        TooManyColumns,  // the place of the last number a row may hold
        TooManyRows,     // the place of a row beyond the last one a square may have
        NotSquare,       // rows of count numbers, but expected rows
        NoNumbers,
    };
    Kind kind = Kind::NoNumbers;
    int line = 0;
    int column = 0;
    int place = 0;     // for a fault in a cell, the cell's place in its line, from 1; else 0
    std::string cell;  // at most 40 bytes of it, cut at a character's start
    int count = 0;
    int expected = 0;
};

// A sum of the program's own table that does not match its square.
struct WrongTableSum {
    SquareLine line;           // a row, a column or the main diagonal
    std::int64_t written = 0;  // what the table says
    std::int64_t actual = 0;   // what the line adds up to
    bool operator==(const WrongTableSum&) const = default;
};

struct SquareText {
    std::optional<TextFault> fault;  // when set, nothing else holds
    NumberGrid grid;
    bool table = false;  // true when the text was the program's table, read as its square
    std::vector<WrongTableSum> wrongSums;
};

SquareText ReadSquareText(std::string_view text);

// The fault in English, without its place: "'1.5' is not a whole number".
std::string FaultText(const TextFault& fault);
