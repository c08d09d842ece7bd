/*
 * Judges a grid of numbers by adding up its lines in 64 bits and comparing the sums. CheckSquare
 * makes one pass for the row, column and diagonal sums, has the numbers counted against the run
 * that starts at the smallest one, and then picks the verdict. The two finer properties are tested
 * only once rows, columns and both diagonals agree. FailingLines works later from the finished
 * result alone, using the expected sum stored there.
 */
#include "square/check/SquareCheck.h"

#include <algorithm>
#include <cassert>

#include "square/MagicConstant.h"

namespace {

bool AllEqual(const std::vector<std::int64_t>& sums, std::int64_t value) {
    return std::all_of(sums.begin(), sums.end(),
                       [value](std::int64_t sum) { return sum == value; });
}

// Finds the numbers of s ... s + n^2 - 1 that are missing and every number found more than
// once. Numbers in the run are counted in a table of n^2 counters; the few beyond it (none in
// a square of consecutive numbers) are sorted.
void CountNumbers(const NumberGrid& grid, SquareCheck& check) {
    const auto cellCount = static_cast<std::int64_t>(grid.cells.size());
    std::vector<int> counts(grid.cells.size(), 0);
    std::vector<std::int64_t> beyond;
    for (const std::int32_t cell : grid.cells) {
        // Never negative, because check.smallest is set before this call. The subtraction is done
        // in 64 bits since two 32-bit numbers can lie almost 2^32 apart. For cells 1, 1, 2, 9 the
        // offsets are 0, 0, 1, 8: the 9 goes to beyond, 3 and 4 are missing, and 1 is repeated
        // twice.
        const std::int64_t offset = std::int64_t{cell} - check.smallest;
        if (offset < cellCount) {
            ++counts[static_cast<std::size_t>(offset)];
        } else {
            beyond.push_back(cell);
        }
    }
    for (std::int64_t offset = 0; offset < cellCount; ++offset) {
        const int count = counts[static_cast<std::size_t>(offset)];
        if (count == 0) {
            check.missing.push_back(check.smallest + offset);
        } else if (count > 1) {
            check.repeated.push_back({check.smallest + offset, count});
        }
    }
    std::sort(beyond.begin(), beyond.end());
    // Each round takes one group of equal numbers, i to j - 1. They all exceed the run, so
    // check.repeated stays in ascending order.
    for (std::size_t i = 0; i < beyond.size();) {
        std::size_t j = i + 1;
        while (j < beyond.size() && beyond[j] == beyond[i]) {
            ++j;
        }
        if (j - i > 1) {
            check.repeated.push_back({beyond[i], static_cast<int>(j - i)});
        }
        i = j;
    }
}

// True when every broken diagonal, falling to the right and rising to the right, adds up to
// sum. The two full diagonals are among them.
bool Pandiagonal(const NumberGrid& grid, std::int64_t sum) {
    const int n = grid.order;
    for (int shift = 0; shift < n; ++shift) {
        std::int64_t falling = 0;
        std::int64_t rising = 0;
        for (int i = 0; i < n; ++i) {
            falling += grid(i + 1, (i + shift) % n + 1);
            // In C++ the remainder of a negative number is not positive, hence the added n: for n
            // = 3, shift = 0, i = 2, -2 becomes 1, which is column 2.
            rising += grid(i + 1, ((shift - i) % n + n) % n + 1);
        }
        if (falling != sum || rising != sum) {
            return false;
        }
    }
    return true;
}

// True when every cell and its mirror through the centre add up to the same number.
bool Associative(const NumberGrid& grid) {
    const auto& cells = grid.cells;
    const std::size_t last = cells.size() - 1;
    const std::int64_t pair = std::int64_t{cells[0]} + cells[last];
    // In row-after-row storage the mirror of index i is last - i. For n = 3 the loop ends at i =
    // 4, the centre paired with itself, so twice the centre must equal the pair sum; for n = 1 it
    // does not run.
    for (std::size_t i = 1; i <= last / 2; ++i) {
        if (std::int64_t{cells[i]} + cells[last - i] != pair) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The grid must have at least one cell, as the smallest number and the first row's sum are read
// unconditionally.
SquareCheck CheckSquare(const NumberGrid& grid) {
    const int n = grid.order;
    assert(n >= 1 && n <= kMaxSquareOrder &&
           grid.cells.size() == static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    SquareCheck check;
    check.order = n;
    check.rowSums.assign(static_cast<std::size_t>(n), 0);
    check.columnSums.assign(static_cast<std::size_t>(n), 0);
    check.smallest = *std::min_element(grid.cells.begin(), grid.cells.end());
    check.constant = MagicConstant(n, check.smallest);

    for (int r = 1; r <= n; ++r) {
        std::int64_t row = 0;
        for (int c = 1; c <= n; ++c) {
            const std::int32_t cell = grid(r, c);
            row += cell;
            check.columnSums[static_cast<std::size_t>(c - 1)] += cell;
        }
        check.rowSums[static_cast<std::size_t>(r - 1)] = row;
        check.mainDiagonal += grid(r, r);
        check.antiDiagonal += grid(r, n + 1 - r);
    }
    CountNumbers(grid, check);

    const std::int64_t first = check.rowSums[0];
    const bool rowsAndColumns = AllEqual(check.rowSums, first) && AllEqual(check.columnSums, first);
    const bool diagonals = check.mainDiagonal == first && check.antiDiagonal == first;
    // Rows and columns that agree set the standard themselves, so a semi-magic square fails only
    // on its diagonals. Otherwise the lines are measured against the constant for the smallest
    // number, 15 for n = 3 from 1.
    check.expected = rowsAndColumns ? first : check.constant;
    if (rowsAndColumns && diagonals) {
        check.verdict = check.Consecutive() ? Verdict::Magic : Verdict::MagicNotConsecutive;
        check.pandiagonal = Pandiagonal(grid, first);
        check.associative = Associative(grid);
    } else {
        check.verdict = rowsAndColumns ? Verdict::SemiMagic : Verdict::NotMagic;
    }
    return check;
}

// Lists rows, then columns, then the diagonals, whose index is 0.
std::vector<LineSum> FailingLines(const SquareCheck& check) {
    std::vector<LineSum> failing;
    auto add = [&](SquareLine::Kind kind, int index, std::int64_t sum) {
        if (sum != check.expected) {
            failing.push_back({{kind, index}, sum});
        }
    };
    for (int i = 1; i <= check.order; ++i) {
        add(SquareLine::Kind::Row, i, check.rowSums[static_cast<std::size_t>(i - 1)]);
    }
    for (int i = 1; i <= check.order; ++i) {
        add(SquareLine::Kind::Column, i, check.columnSums[static_cast<std::size_t>(i - 1)]);
    }
    add(SquareLine::Kind::MainDiagonal, 0, check.mainDiagonal);
    add(SquareLine::Kind::AntiDiagonal, 0, check.antiDiagonal);
    return failing;
}
