#include "square/MagicSquare.h"

#include <cassert>

void MagicSquare::ClearRegion(int n) {
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            Cells(row, column) = 0;
            filled_[CellGrid::IndexOf(row, column)] = false;
        }
    }
    emptyCells_ = n * n;
}

void MagicSquare::Place(int row, int column, std::int32_t number) {
    Cells(row, column) = number;
    bool& filled = filled_[CellGrid::IndexOf(row, column)];
    if (!filled) {
        filled = true;
        --emptyCells_;
    }
}

void MagicSquare::BuildSquare() {
    if (!CanBuild(Rows, StartNumber)) {
        return;
    }
    const int n = Rows;
    ClearRegion(n);

    // CanBuild guarantees that s + n^2 - 1 fits, and the walk stores exactly n^2 numbers (for
    // odd n it never lands on a filled cell), so counting up never overflows.
    std::int32_t a = StartNumber;
    int i = 1;
    int j = n / 2 + 1;
    Place(i, j, a);

    while (!SquareComplete()) {
        int nextRow = 0;
        int nextColumn = 0;
        if (i == 1) {
            // The top row: the top right corner steps down, the rest wraps to the bottom row one
            // column to the right.
            if (j == n) {
                nextRow = 2;
                nextColumn = n;
            } else {
                nextRow = n;
                nextColumn = j + 1;
            }
        } else if (j == n) {
            // The last column wraps to the first column one row up.
            nextRow = i - 1;
            nextColumn = 1;
        } else {
            // Up and to the right, or straight down when that cell is already filled.
            nextRow = i - 1;
            nextColumn = j + 1;
            if (filled_[CellGrid::IndexOf(nextRow, nextColumn)]) {
                nextRow = i + 1;
                nextColumn = j;
            }
        }
        assert(!filled_[CellGrid::IndexOf(nextRow, nextColumn)]);
        ++a;
        i = nextRow;
        j = nextColumn;
        Place(i, j, a);
    }
}
