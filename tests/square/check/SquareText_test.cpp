/*
 * Pins down how ReadSquareText turns text into a grid, or into a fault with a place and a message.
 * One table lists texts that must be read, whatever their separators, line ends or added sums;
 * another lists texts that must be refused, each with its kind, line, column and wording from
 * FaultText. Two small generators write the texts that are too long to spell out. A last test
 * stands exactly on the limits, where the text must still be accepted.
 */
#include "square/check/SquareText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace {

using Kind = TextFault::Kind;

// The defaults let a plain square leave out the last two fields; only texts that carry their own
// sums set them.
struct Accepted {
    const char* name;
    std::string text;
    int order;
    // Without the sums: a table of four rows and columns yields order 3 and nine cells.
    std::vector<std::int32_t> cells;
    bool table = false;
    // Each entry holds the line, the sum the text states and the sum its cells give, as in row 3
    // of OwnCsvWithWrongSums: 15 stated, 4 + 8 + 2 = 14 found.
    std::vector<WrongTableSum> wrongSums = {};
};

const std::vector<std::int32_t> kLoShu = {8, 1, 6, 3, 5, 7, 4, 9, 2};

// The bottom right corner of a table states the main diagonal's sum, so OwnCsvWithWrongSums also
// reports 16 against 8 + 5 + 2 = 15. Three wrong sums out of seven still leave it a table. The
// lower bound is written as -2147483647 - 1 because 2147483648 does not fit in an int.
const std::vector<Accepted> kAccepted = {
    {"Tabs", "8\t1\t6\n3\t5\t7\n4\t9\t2\n", 3, kLoShu},
    {"RunsOfSpacesAndNoLastLineEnd", "  8 1   6\n3  5 7 \n 4 9 2", 3, kLoShu},
    {"CommasWithSpaces", "8, 1, 6\n3 ,5,7\n4,9 , 2\n", 3, kLoShu},
    {"Semicolons", "8;1;6\n3;5;7\n4;9;2\n", 3, kLoShu},
    {"MarkCrlfAndEmptyLinesAtTheEnd",
     "\xEF\xBB\xBF"
     "8,1,6\r\n3,5,7\r\n4,9,2\r\n\r\n  \n",
     3, kLoShu},
    {"SignsAndBounds", "-2147483648 +2147483647\n0 -0\n", 2, {-2147483647 - 1, 2147483647, 0, 0}},
    {"OneNumber", "42", 1, {42}},
    {"OwnTable", "8\t1\t6\t15\n3\t5\t7\t15\n4\t9\t2\t15\n15\t15\t15\t15\n", 3, kLoShu, true},
    // The pupil's cell 9 became 8: its row, its column and nothing else disagree with the table.
    {"OwnCsvWithWrongSums",
     "8,1,6,15\n3,5,7,15\n4,8,2,15\n15,15,15,16\n",
     3,
     {8, 1, 6, 3, 5, 7, 4, 8, 2},
     true,
     {{{SquareLine::Kind::Row, 3}, 15, 14},
      {{SquareLine::Kind::Column, 2}, 15, 14},
      {{SquareLine::Kind::MainDiagonal, 0}, 16, 15}}},
    // Its last column and row are no sums: a square of four, not a table of three.
    {"SquareNotTable",
     "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14 15 16\n",
     4,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
};

class AcceptedText : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedText, ReadsTheSquare) {
    const Accepted& c = GetParam();
    const SquareText read = ReadSquareText(c.text);
    // The message is put together only when the assertion fails, so the fault is read only when
    // there is one.
    ASSERT_FALSE(read.fault) << FaultText(*read.fault) << " at " << read.fault->line << ":"
                             << read.fault->column;
    EXPECT_EQ(read.grid.order, c.order);
    EXPECT_EQ(read.grid.cells, c.cells);
    EXPECT_EQ(read.table, c.table);
    EXPECT_EQ(read.wrongSums, c.wrongSums);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptedText, testing::ValuesIn(kAccepted), CaseName());

// n lines of n numbers, separated by separator.
std::string Square(int n, const char* separator = " ") {
    std::string text;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The separator goes between numbers only; after the last one a comma would open an
            // empty cell.
            text += (c > 0 ? separator : "") + std::to_string(r * n + c + 1);
        }
        text += '\n';
    }
    return text;
}

// With a one-number line this makes a text that has too many rows and is not square either; the
// row limit is the fault expected then.
std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line + '\n';
    }
    return text;
}

struct Refused {
    const char* name;
    std::string text;
    Kind kind;
    // Counts from 1; line and column are both 0 when the fault concerns the text as a whole, such
    // as its size.
    int line;
    // The place where the trouble starts, which may lie just past the text: "4 5" lacks its third
    // number at column 4. A byte order mark is not counted.
    int column;
    std::string message;
};

// The byte order mark is a literal of its own where a digit follows, since a hex escape would
// swallow that digit. FiftyRows is refused because its 50th row holds plain numbers; only a row of
// sums may come after 49. MoreThanOneMegabyte is all spaces, yet its size is reported rather than
// the lack of numbers.
const std::vector<Refused> kRefused = {
    {"Fraction", "1 2\n3 1.5\n", Kind::NotInteger, 2, 3, "'1.5' is not a whole number"},
    // Columns count characters: "ä" is two bytes.
    {"WordAfterUmlaut", "ä,1\n", Kind::NotInteger, 1, 1, "'ä' is not a whole number"},
    {"ColumnAfterUmlaut",
     "\xEF\xBB\xBF"
     "1;ä;x\n",
     Kind::NotInteger, 1, 3, "'ä' is not a whole number"},
    {"SignAlone", "1 -\n", Kind::NotInteger, 1, 3, "'-' is not a whole number"},
    {"EmptyCell", "1,,2\n", Kind::EmptyCell, 1, 3, "a cell is empty"},
    {"SeparatorAtTheEnd", "1\t2\t\n3\t4\t\n", Kind::EmptyCell, 1, 5, "a cell is empty"},
    {"AboveInt32", "1 2\n3 2147483648\n", Kind::OutOfRange, 2, 3,
     "2147483648 is beyond 32 bits (-2147483648 to 2147483647)"},
    {"BelowInt32", "-2147483649\n", Kind::OutOfRange, 1, 1,
     "-2147483649 is beyond 32 bits (-2147483648 to 2147483647)"},
    {"ShortRow", "1 2 3\n4 5\n7 8 9\n", Kind::UnequalRows, 2, 4,
     "this row has 2 numbers, the first row 3"},
    {"LongRow", "1 2\n3 4 5\n", Kind::UnequalRows, 2, 5,
     "this row has more than 2 numbers, the first row's"},
    {"EmptyLineBetweenRows", "1 2\n\n3 4\n", Kind::EmptyLine, 2, 1,
     "an empty line between two rows"},
    {"MoreRowsThanColumns", "1 2\n3 4\n5 6\n", Kind::NotSquare, 3, 1,
     "3 rows of 2 numbers: a square has as many rows as numbers in a row"},
    {"FewerRowsThanColumns", "1 2 3\n4 5 6\n", Kind::NotSquare, 3, 1,
     "2 rows of 3 numbers: a square has as many rows as numbers in a row"},
    {"FiftyRows", Square(50), Kind::TooManyRows, 50, 1, "more than 49 rows"},
    {"FiftyOneRows", Lines(51, "1"), Kind::TooManyRows, 51, 1, "more than 49 rows"},
    // The 50th number, 50, starts after 9 numbers of two characters and 40 of three.
    {"FiftyOneColumns", Square(51, ","), Kind::TooManyColumns, 1, 139,
     "more than 49 numbers in a row"},
    {"Nothing", "", Kind::NoNumbers, 0, 0, "there are no numbers"},
    {"OnlyEmptyLines", "\xEF\xBB\xBF \r\n\n", Kind::NoNumbers, 0, 0, "there are no numbers"},
    {"Latin1", "1 2\n3 \xE4\n", Kind::NotUtf8, 2, 3, "the text is not UTF-8"},
    {"Surrogate", "\xED\xA0\x80", Kind::NotUtf8, 1, 1, "the text is not UTF-8"},
    {"Overlong", "1 \xC0\xB1", Kind::NotUtf8, 1, 3, "the text is not UTF-8"},
    {"CutCharacter", "1 \xE2\x82", Kind::NotUtf8, 1, 3, "the text is not UTF-8"},
    {"MoreThanOneMegabyte", std::string(kMaxSquareTextBytes + 1, ' '), Kind::TooLarge, 0, 0,
     "the text is larger than 1 MB"},
};

class RefusedText : public testing::TestWithParam<Refused> {};

TEST_P(RefusedText, SaysWhereAndWhy) {
    const Refused& c = GetParam();
    const SquareText read = ReadSquareText(c.text);
    // Has to end the test on failure, because the lines below read the fault.
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->kind, c.kind);
    EXPECT_EQ(read.fault->line, c.line);
    EXPECT_EQ(read.fault->column, c.column);
    EXPECT_EQ(FaultText(*read.fault), c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedText, testing::ValuesIn(kRefused), CaseName());

// A table of 49 x 49 has 50 rows and columns; the same text padded to 1 MB is read too.
TEST(SquareText, LargestTableAndLargestText) {
    std::string table;
    for (int r = 1; r <= 50; ++r) {
        for (int c = 1; c <= 50; ++c) {
            // Ones fill the 49 x 49 cells, so each row, each column and the diagonal sum to 49,
            // the number in the last row and column. The std::string is needed because two plain
            // literals cannot be joined with +.
            table += std::string(c > 1 ? "\t" : "") + (r < 50 && c < 50 ? "1" : "49");
        }
        table += '\n';
    }
    const SquareText read = ReadSquareText(table);
    ASSERT_FALSE(read.fault);
    EXPECT_TRUE(read.table);
    EXPECT_EQ(read.grid.order, 49);
    EXPECT_TRUE(read.wrongSums.empty());

    // Pads with empty lines, which are allowed after the last row, up to exactly the largest size;
    // one byte more is refused above.
    table.resize(kMaxSquareTextBytes, '\n');
    EXPECT_FALSE(ReadSquareText(table).fault);
}

}  // namespace
