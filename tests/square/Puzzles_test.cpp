// The worksheets' puzzles: the proof that line sums fill the blanks, the eight orientations, and
// the seeded variants with their blanks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "square/puzzles/LineSums.h"
#include "square/puzzles/Worksheet.h"

namespace {

// Turns a drawn pattern into the flags that the line-sum functions take: the character at index i
// decides cell i, counted row after row. Only '_' makes a blank and any other character a given,
// so "##_##____" blanks the cells 2, 5, 6, 7 and 8.
std::vector<bool> Blanks(const std::string& pattern) {
    std::vector<bool> blanks;
    for (const char c : pattern) {
        blanks.push_back(c == '_');
    }
    return blanks;
}

struct BlankCase {
    const char* name;
    int order;
    const char* pattern;  // row after row, '_' a blank
    bool solvable;
};

// A set of blanks counts as solvable when some row, column or diagonal always has exactly one
// blank left to work out, until none remain. In "##_#_____" the top row gives cell 2 and the left
// column cell 6; the diagonal through both then gives the centre, and the rest follow. "_#_###_#_"
// has no first step, since every line that holds a blank holds two.
TEST(LineSums, TellsSolvableFromUnsolvable) {
    const BlankCase cases[] = {
        {"NoBlank", 3, "#########", true},
        {"LastRowAndColumn", 3, "##_##____", true},
        {"ThreeGivensInACorner", 3, "##_#_____", true},
        {"FourCorners", 3, "_#_###_#_", false},
        {"TwoInEveryLine", 3, "__#_#_#__", false},
        {"AllBlank", 3, "_________", false},
        {"OnlyTheCentreGiven5", 5, "____________#____________", false},
    };
    for (const BlankCase& c : cases) {
        EXPECT_EQ(SolvableByLineSums(c.order, Blanks(c.pattern)), c.solvable) << c.name;
    }
}

// Fills the puzzle's blanks in the proof's order, each from a line whose other cells are all
// known at its turn, and checks every filled number against the solution.
void ExpectFilledByLineSums(const Puzzle& puzzle) {
    const int n = puzzle.Order();
    const std::optional<std::vector<int>> order = FillOrder(n, puzzle.blanks);
    // Leaves only this helper when there is no order; the calling test goes on with its next
    // puzzle.
    ASSERT_TRUE(order);
    std::vector<bool> known(puzzle.blanks.size());
    for (std::size_t i = 0; i < known.size(); ++i) {
        known[i] = !puzzle.blanks[i];
    }
    // Cells are numbered from 0, row after row, so in order 3 cell 5 is row 1, column 2.
    for (const int cell : *order) {
        const int row = cell / n;
        const int column = cell % n;
        // Row, column and the two diagonals through the cell. A diagonal's list stays empty when
        // the cell is not on it.
        std::vector<std::vector<int>> lines(4);
        for (int i = 0; i < n; ++i) {
            lines[0].push_back(row * n + i);
            lines[1].push_back(i * n + column);
            if (row == column) {
                lines[2].push_back(i * n + i);
            }
            if (row + column == n - 1) {
                lines[3].push_back(i * n + n - 1 - i);
            }
        }
        bool found = false;
        for (const auto& line : lines) {
            std::int64_t rest = puzzle.MagicSum();
            // An empty list must not count as a line with all others known, or the whole magic sum
            // would be taken for the cell's number.
            bool othersKnown = !line.empty();
            for (const int other : line) {
                if (other != cell) {
                    othersKnown = othersKnown && known[static_cast<std::size_t>(other)];
                    rest -= puzzle.solution.cells[static_cast<std::size_t>(other)];
                }
            }
            // What the other cells leave of the magic sum must be the cell's number: with 8 and 1
            // given in a row that sums to 15, the blank is 6. The first such line is enough.
            if (othersKnown) {
                EXPECT_EQ(rest, puzzle.solution.cells[static_cast<std::size_t>(cell)]);
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found) << "cell " << cell << " of " << puzzle.label << " is not alone";
        // Only now may later cells in the order rely on this one. It is marked even after a
        // failure, so that one bad cell is not reported again through those that follow it.
        known[static_cast<std::size_t>(cell)] = true;
    }
}

TEST(Symmetry, TurnsAndMirrorsIntoEightDifferentMagicSquares) {
    const NumberGrid siamese = SiameseGrid(3, 1);
    EXPECT_EQ(siamese.cells, (std::vector<std::int32_t>{8, 1, 6, 3, 5, 7, 4, 9, 2}));
    // A quarter turn clockwise: the left column 8, 3, 4, read upwards, becomes the top row 4, 3,
    // 8.
    EXPECT_EQ(Transformed(siamese, Symmetry::Rotate90).cells,
              (std::vector<std::int32_t>{4, 3, 8, 9, 5, 1, 2, 7, 6}));
    NumberGrid turned = siamese;
    for (int i = 0; i < 4; ++i) {
        turned = Transformed(turned, Symmetry::Rotate90);
    }
    EXPECT_EQ(turned, siamese);
    for (const int n : {3, 7, 15}) {
        // Equal squares fall together in the set, so its size reaches 8 only if no two
        // orientations give the same cells.
        std::set<std::vector<std::int32_t>> seen;
        for (const Symmetry symmetry : kSymmetries) {
            seen.insert(Transformed(SiameseGrid(n, 4), symmetry).cells);
        }
        EXPECT_EQ(seen.size(), 8U) << n;
    }
    // Mirrored at the diagonal from top right to bottom left: 6, 5 and 4 stay, while 8 and 2
    // change places.
    EXPECT_EQ(Transformed(siamese, Symmetry::MirrorOtherDiagonal).cells,
              (std::vector<std::int32_t>{2, 7, 6, 9, 5, 1, 4, 3, 8}));
}

TEST(Worksheet, VariantsAreDifferentTurnedSiameseSquaresFilledByLineSums) {
    for (const int n : {3, 5, 15}) {
        for (const Difficulty difficulty :
             {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            const std::vector<Puzzle> puzzles = MakePuzzles({n, 7, difficulty, 40, 99});
            ASSERT_EQ(puzzles.size(), 40U);
            // The first puzzle keeps the requested start number; the others need only stay within
            // 1 to 50.
            EXPECT_EQ(puzzles[0].start, 7);
            EXPECT_EQ(puzzles[0].label, 'A');
            EXPECT_EQ(puzzles[25].label, 'Z');
            std::set<std::vector<std::int32_t>> squares;
            for (const Puzzle& puzzle : puzzles) {
                EXPECT_EQ(puzzle.solution,
                          Transformed(SiameseGrid(n, puzzle.start), puzzle.symmetry));
                EXPECT_GE(puzzle.start, 1);
                EXPECT_LE(puzzle.start, 50);
                squares.insert(puzzle.solution.cells);
                EXPECT_EQ(std::count(puzzle.blanks.begin(), puzzle.blanks.end(), true),
                          BlankCount(n, difficulty))
                    << n << " " << DifficultyName(difficulty);
                ExpectFilledByLineSums(puzzle);
            }
            // The solutions themselves must differ here, not just their blanks.
            EXPECT_EQ(squares.size(), puzzles.size());
        }
    }
}

// From one start number for all, the variants are the same numbers turned, mirrored and blanked
// otherwise: all from that start number, no two showing the same numbers in the same cells.
TEST(Worksheet, FromOneStartNumberNoTwoPuzzlesAlike) {
    for (const int n : {3, 5}) {
        for (const Difficulty difficulty :
             {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            WorksheetRequest request{n, 1, difficulty, 40, 7};
            request.sameStart = true;
            const std::vector<Puzzle> puzzles = MakePuzzles(request);
            ASSERT_EQ(puzzles.size(), 40U);
            // Eight orientations of one square cannot make 40 different solutions, so the
            // comparison is of what the solver sees: the givens and where the blanks are.
            std::set<std::vector<std::int32_t>> shown;
            for (const Puzzle& puzzle : puzzles) {
                EXPECT_EQ(puzzle.start, 1);
                EXPECT_EQ(puzzle.Lowest(), 1);
                EXPECT_EQ(puzzle.solution, Transformed(SiameseGrid(n, 1), puzzle.symmetry));
                std::vector<std::int32_t> givens = puzzle.solution.cells;
                for (std::size_t cell = 0; cell < givens.size(); ++cell) {
                    // With the numbers starting at 1, 0 is never a given and can stand for a
                    // blank.
                    givens[cell] = puzzle.blanks[cell] ? 0 : givens[cell];
                }
                shown.insert(givens);
                ExpectFilledByLineSums(puzzle);
            }
            EXPECT_EQ(shown.size(), puzzles.size()) << n << " " << DifficultyName(difficulty);
        }
    }
}

// The smallest order allows more different puzzles from one start number than a sheet may
// have, at every difficulty: eight orientations times the sets of blanks that line sums fill.
TEST(Worksheet, OneStartNumberAllowsMorePuzzlesThanASheetHas) {
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        const int k = BlankCount(3, difficulty);
        int sets = 0;
        // Each mask is one of the 512 subsets of the nine cells, bit i standing for cell i. The
        // count is compared first, so the proof runs only for subsets of the right size.
        for (unsigned mask = 0; mask < (1U << 9U); ++mask) {
            std::vector<bool> blanks(9);
            for (std::size_t i = 0; i < 9; ++i) {
                blanks[i] = ((mask >> i) & 1U) != 0;
            }
            if (std::count(blanks.begin(), blanks.end(), true) == k &&
                SolvableByLineSums(3, blanks)) {
                ++sets;
            }
        }
        // The product counts no puzzle twice: givens that line sums can complete lead to one
        // solution only, so two orientations with the same blanks must show different givens.
        EXPECT_GE(8 * sets, kMostVariants) << DifficultyName(difficulty);
    }
}

TEST(Worksheet, HarderLeavesMoreBlanksAtEveryOrder) {
    for (int n = kLowestWorksheetOrder; n <= kHighestWorksheetOrder; n += 2) {
        // Strictly less, so that no two levels may come out at the same count, even at the lowest
        // order where there are few cells to choose from.
        EXPECT_LT(BlankCount(n, Difficulty::Easy), BlankCount(n, Difficulty::Medium)) << n;
        EXPECT_LT(BlankCount(n, Difficulty::Medium), BlankCount(n, Difficulty::Hard)) << n;
        const std::vector<Puzzle> hard = MakePuzzles({n, 1, Difficulty::Hard, 3, 5});
        for (const Puzzle& puzzle : hard) {
            EXPECT_EQ(std::count(puzzle.blanks.begin(), puzzle.blanks.end(), true),
                      BlankCount(n, Difficulty::Hard))
                << n;
        }
    }
}

TEST(Worksheet, TheSeedMakesTheSheet) {
    // Collects solutions and blanks, so a change in either makes two sheets unequal.
    const auto sheet = [](std::uint64_t seed) {
        std::vector<std::pair<std::vector<std::int32_t>, std::vector<bool>>> all;
        for (const Puzzle& p : MakePuzzles({5, 1, Difficulty::Medium, 10, seed})) {
            all.emplace_back(p.solution.cells, p.blanks);
        }
        return all;
    };
    // Two separate calls must agree, so nothing may carry over from one to the next. For different
    // seeds a single differing puzzle is enough.
    EXPECT_EQ(sheet(7), sheet(7));
    EXPECT_NE(sheet(7), sheet(8));
}

}  // namespace
