// The grid that holds a square: 49 x 49 signed 32-bit numbers, addressed (row, column) with both
// counted from 1 and stored row after row (all 49 columns of row 1, then row 2, and so on).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

class CellGrid {
public:
    static constexpr int Size = 49;
    static constexpr int CellCount = Size * Size;

    // True when (row, column) addresses a cell of the grid: both from 1 to Size.
    static constexpr bool Contains(int row, int column) {
        return row >= 1 && row <= Size && column >= 1 && column <= Size;
    }
    // Where cell (row, column) lies in the row-after-row storage, from 0 to CellCount - 1.
    static constexpr int IndexOf(int row, int column) { return (row - 1) * Size + (column - 1); }

    // An address outside the grid is a programming error: it asserts in a debug build. Without
    // the assertion the grid stays safe: reading such a cell gives 0, and a write through the
    // reference lands in a spare cell that belongs to no grid (it reads 0 again at every access)
    // instead of in memory beyond the grid.
    std::int32_t& operator()(int row, int column) {
        assert(Contains(row, column));
        if (!Contains(row, column)) {
            spare_ = 0;
            return spare_;
        }
        return values_[IndexOf(row, column)];
    }
    std::int32_t operator()(int row, int column) const {
        assert(Contains(row, column));
        return Contains(row, column) ? values_[IndexOf(row, column)] : 0;
    }

    // All CellCount numbers, row after row.
    const std::int32_t* data() const { return values_.data(); }

    friend bool operator==(const CellGrid&, const CellGrid&) = default;

private:
    std::array<std::int32_t, CellCount> values_{};  // every cell 0 at creation

    // Takes the writes to addresses outside any grid; one thread uses the grids.
    inline static std::int32_t spare_ = 0;
};
