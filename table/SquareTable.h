// The numbers of a square as its picture shows them: an (n + 1) x (n + 1) table whose first n
// rows and columns hold the cells, whose last column holds each row's sum, whose last row holds
// each column's sum, and whose corner holds the main diagonal's sum. The drawing and every
// export of the square read their numbers from here, so that they all show the same sums.
#pragma once

#include <cstdint>
#include <vector>

#include "square/MagicSquare.h"

class SquareTable {
public:
    // The table of the n x n region of square.Cells, n = square.Rows. Sums are 32-bit like the
    // cells and wrap around instead of overflowing. An order outside 1 to CellGrid::Size gives
    // an empty table (Size() 0).
    explicit SquareTable(const MagicSquare& square);

    // n + 1, the number of rows and of columns of the table; 0 for an empty table.
    int Size() const { return size_; }
    // The square's order n and start number, as the square holds them.
    int Rows() const { return rows_; }
    int StartNumber() const { return startNumber_; }

    // The number in table row r, column c, both counted from 1 to Size().
    std::int32_t operator()(int r, int c) const { return values_[Index(r, c)]; }

private:
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(size_) +
               static_cast<std::size_t>(c - 1);
    }

    int size_ = 0;
    int rows_ = 0;
    int startNumber_ = 0;
    std::vector<std::int32_t> values_;  // row after row
};
