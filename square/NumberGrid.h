// An n x n grid of numbers, row after row: a square as the user, a file or a puzzle gives it,
// which need not be magic. The checker reads it, and the worksheets' puzzles turn and mirror it.
// Plain C++ without Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct NumberGrid {
    int order = 0;
    std::vector<std::int32_t> cells;  // order * order numbers

    // The number in row, column, both counted from 1.
    std::int32_t operator()(int row, int column) const { return At(row - 1, column - 1); }
    // The number in row, column, both counted from 0.
    std::int32_t At(int row, int column) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(order) +
                     static_cast<std::size_t>(column)];
    }
    friend bool operator==(const NumberGrid&, const NumberGrid&) = default;
};
