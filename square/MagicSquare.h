// The square state (order, start number and the grid of cells) and its construction by the
// Siamese method (De la Loubere's method) for odd orders.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "square/CellGrid.h"

class MagicSquare {
public:
    static constexpr std::int32_t MaxRows = CellGrid::Size;

    std::int32_t Rows = 3;         // the order n: rows and columns in use
    std::int32_t StartNumber = 1;  // s, the first number placed
    CellGrid Cells;                // only the top left n x n region is used

    // True when BuildSquare can build a square of this order from this start number: the order
    // is odd and from 1 to MaxRows, and the last number, s + n^2 - 1, fits in 32 bits.
    static constexpr bool CanBuild(std::int32_t rows, std::int32_t startNumber) {
        if (rows < 1 || rows > MaxRows || rows % 2 == 0) {
            return false;
        }
        const std::int64_t last = std::int64_t{startNumber} + std::int64_t{rows} * rows - 1;
        return last <= std::numeric_limits<std::int32_t>::max();
    }

    // Fills the n x n region of Cells (n = Rows) with s, s + 1, ..., s + n^2 - 1 (s = StartNumber)
    // by the Siamese walk: s goes into the middle of the top row, every next number up and to the
    // right with wrapping, and one cell down instead when that cell is already taken or when the
    // walk stands in the top right corner. Every row, column and both diagonals of the region
    // then add up to n*s + n(n^2 - 1)/2.
    //
    // Cells outside the region are never touched, so a larger square built earlier leaves its
    // numbers there. A start number below 1 (down to INT32_MIN) builds the same square shape:
    // the walk tracks which cells it has filled in this build, not which cells hold 0.
    // When CanBuild(Rows, StartNumber) is false (an even order, one below 1 or above MaxRows, or
    // a start number whose last number would overflow), the call does nothing: Rows,
    // StartNumber and every cell stay as they were.
    void BuildSquare();

private:
    // True when every cell of the region of the current build has been filled. O(1): it reads
    // the count of empty cells, which stays exact because a cell counts as filled the first time
    // a number is stored in it during the build.
    bool SquareComplete() const { return emptyCells_ == 0; }

    // Empties the n x n region: every cell 0 and not yet filled in this build.
    void ClearRegion(int n);
    // Stores a number in a cell of the region and marks the cell filled.
    void Place(int row, int column, std::int32_t number);

    // Cells of the region of the current build not filled yet; ClearRegion sets it.
    int emptyCells_ = 0;
    // Which cells the current build has filled, row after row like Cells; only the region of the
    // current build is meaningful.
    std::array<bool, CellGrid::CellCount> filled_{};
};
