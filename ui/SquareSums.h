// The sums the table shows: of a row, of a column and of the main diagonal of the n x n region.
// Sums are 32-bit like the cells; they wrap around instead of overflowing.
#pragma once

#include <cstdint>

#include "square/MagicSquare.h"

inline std::int32_t AddWrapping(std::int32_t sum, std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) +
                                     static_cast<std::uint32_t>(value));
}

inline std::int32_t RowSum(const MagicSquare& square, int row) {
    std::int32_t sum = 0;
    for (int c = 1; c <= square.Rows; ++c) {
        sum = AddWrapping(sum, square.Cells(row, c));
    }
    return sum;
}

inline std::int32_t ColumnSum(const MagicSquare& square, int column) {
    std::int32_t sum = 0;
    for (int r = 1; r <= square.Rows; ++r) {
        sum = AddWrapping(sum, square.Cells(r, column));
    }
    return sum;
}

inline std::int32_t DiagonalSum(const MagicSquare& square) {
    std::int32_t sum = 0;
    for (int k = 1; k <= square.Rows; ++k) {
        sum = AddWrapping(sum, square.Cells(k, k));
    }
    return sum;
}
