#include "square/MagicSquare.h"

#include <cassert>

#include "square/SiameseWalk.h"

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
    // The walk (square/SiameseWalk.h) places exactly n^2 numbers, each in a cell of its own:
    // for odd n it never lands on a filled cell.
    const auto isFilled = [this](WalkCell cell) {
        return filled_[CellGrid::IndexOf(cell.row, cell.column)];
    };
    WalkStep step = FirstWalkStep(n, StartNumber);
    Place(step.cell.row, step.cell.column, step.number);
    while (!SquareComplete()) {
        step = NextWalkStep(n, step, isFilled);
        assert(!isFilled(step.cell));
        Place(step.cell.row, step.cell.column, step.number);
    }
}
