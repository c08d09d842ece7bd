/*
 * Checks the list of steps that SiameseWalk returns, in which each step names its number, its
 * cell, the rule that led there and, where the rule is Taken, the occupied cell. A small square is
 * compared with a list written out by hand. Larger ones are replayed step by step against the grid
 * that BuildSquare fills, with a record of the cells already used. Inputs for which no square
 * exists must give an empty list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "square/MagicSquare.h"
#include "square/SiameseWalk.h"

namespace {

using R = WalkRule;

TEST(SiameseWalk, ThreeByThreeStepByStep) {
    // From 1 at (1, 2) the move up and right leaves the top and comes in at (3, 3). From 3 at (2,
    // 1) it meets the 1, so 4 goes below, to (3, 1). From 6 in the corner (1, 3) the walk also
    // steps down, but as Corner, with no taken cell recorded.
    const std::vector<WalkStep> expected = {
        {1, {1, 2}, R::Start, {}},     {2, {3, 3}, R::OverTop, {}},   {3, {2, 1}, R::OverRight, {}},
        {4, {3, 1}, R::Taken, {1, 2}}, {5, {2, 2}, R::UpRight, {}},   {6, {1, 3}, R::UpRight, {}},
        {7, {2, 3}, R::Corner, {}},    {8, {1, 1}, R::OverRight, {}}, {9, {3, 2}, R::OverTop, {}},
    };
    const std::vector<WalkStep> steps = SiameseWalk(3, 1);
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(steps[k].number, expected[k].number);
        EXPECT_EQ(steps[k].cell, expected[k].cell);
        EXPECT_EQ(steps[k].rule, expected[k].rule);
        EXPECT_EQ(steps[k].taken, expected[k].taken);
    }
}

// Every order and a few starts: the walk fills BuildSquare's cells with BuildSquare's numbers,
// each step moves as its rule says, and it steps down exactly after every n-th number.
TEST(SiameseWalk, EveryStepFollowsItsRuleAndEndsInBuildSquaresSquare) {
    for (int n = 1; n <= MagicSquare::MaxRows; n += 2) {
        for (std::int32_t s : {1, 7, 50, -3}) {
            SCOPED_TRACE(testing::Message() << n << " x " << n << " from " << s);
            MagicSquare square;
            square.Rows = n;
            square.StartNumber = s;
            square.BuildSquare();
            const std::vector<WalkStep> steps = SiameseWalk(n, s);
            ASSERT_EQ(steps.size(), static_cast<std::size_t>(n * n));
            // When each cell was filled, as a step index.
            std::vector<int> filledAt(static_cast<std::size_t>(n * n), -1);
            // Cells count from 1 and the vector from 0: for n = 3, cell (2, 1) is index 3. The
            // reference lets the same call read and set an entry.
            const auto at = [&](WalkCell c) -> int& {
                return filledAt[static_cast<std::size_t>((c.row - 1) * n + c.column - 1)];
            };
            for (int k = 0; k < n * n; ++k) {
                const WalkStep& step = steps[static_cast<std::size_t>(k)];
                ASSERT_EQ(step.number, s + k);
                ASSERT_EQ(step.number, square.Cells(step.cell.row, step.cell.column));
                // No cell may be used twice; over n * n steps that means every cell is filled.
                ASSERT_EQ(at(step.cell), -1);
                at(step.cell) = k;
                if (k == 0) {
                    ASSERT_EQ(step.rule, R::Start);
                    continue;
                }
                const WalkCell p = steps[static_cast<std::size_t>(k - 1)].cell;
                // Both moves wrap round the edges: for n = 3, up and right from (1, 2) is (3, 3),
                // and down from (3, 1) is (1, 1).
                const WalkCell upRight{p.row == 1 ? n : p.row - 1,
                                       p.column == n ? 1 : p.column + 1};
                const WalkCell down{p.row == n ? 1 : p.row + 1, p.column};
                const bool stepsDown = step.rule == R::Taken || step.rule == R::Corner;
                // For n = 3 these are the steps k = 3 and k = 6, the numbers 4 and 7 when starting
                // from 1.
                ASSERT_EQ(stepsDown, k % n == 0) << "number " << step.number;
                ASSERT_EQ(step.cell, stepsDown ? down : upRight) << "number " << step.number;
                ASSERT_EQ(step.taken, step.rule == R::Taken ? upRight : WalkCell{});
                // The cases also check where the previous cell lay, so a right move under the
                // wrong rule name fails. Taken must exclude the top right corner, which belongs to
                // Corner.
                switch (step.rule) {
                    case R::Corner:
                        ASSERT_EQ(p, (WalkCell{1, n}));
                        break;
                    case R::Taken:
                        ASSERT_NE(p, (WalkCell{1, n}));
                        ASSERT_GE(at(upRight), 0);  // filled by an earlier step
                        break;
                    case R::OverTop:
                        ASSERT_TRUE(p.row == 1 && p.column < n);
                        break;
                    case R::OverRight:
                        ASSERT_TRUE(p.row > 1 && p.column == n);
                        break;
                    case R::UpRight:
                        ASSERT_TRUE(p.row > 1 && p.column < n);
                        break;
                    case R::Start:
                        FAIL() << "a second start";
                }
            }
        }
    }
}

TEST(SiameseWalk, NoStepsWhereNoSquareCanBeBuilt) {
    EXPECT_TRUE(SiameseWalk(4, 1).empty());
    EXPECT_TRUE(SiameseWalk(51, 1).empty());
    // The ninth number would be one past the largest 32-bit value.
    EXPECT_TRUE(SiameseWalk(3, std::numeric_limits<std::int32_t>::max() - 7).empty());
}

}  // namespace
