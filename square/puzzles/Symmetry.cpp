/*
 * Copies a Siamese square built by MagicSquare into a plain grid, row after row, and turns or
 * mirrors such a grid into a new one. The turning works backwards, finding for each target cell
 * the source cell that lands there, so no target cell is missed or written twice.
 */
#include "square/puzzles/Symmetry.h"

#include "square/MagicSquare.h"

NumberGrid SiameseGrid(int order, std::int32_t start) {
    MagicSquare square;
    square.Rows = order;
    square.StartNumber = start;
    square.BuildSquare();
    NumberGrid grid{order, {}};
    grid.cells.reserve(static_cast<std::size_t>(order * order));
    for (int r = 1; r <= order; ++r) {
        for (int c = 1; c <= order; ++c) {
            // Cells is asked with rows and columns from 1; this loop order puts (r, c) at index (r
            // - 1) * order + c - 1.
            grid.cells.push_back(square.Cells(r, c));
        }
    }
    return grid;
}

NumberGrid Transformed(const NumberGrid& grid, Symmetry symmetry) {
    const int n = grid.order;
    const int last = n - 1;
    NumberGrid result{n, std::vector<std::int32_t>(grid.cells.size())};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The cell of the original grid that lands at (r, c).
            int fromRow = r;
            int fromColumn = c;
            switch (symmetry) {
                case Symmetry::Identity:
                    break;
                // With n = 3, target (0, 2) reads source (0, 0): the top left corner moves to the
                // top right.
                case Symmetry::Rotate90:
                    fromRow = last - c;
                    fromColumn = r;
                    break;
                case Symmetry::Rotate180:
                    fromRow = last - r;
                    fromColumn = last - c;
                    break;
                case Symmetry::Rotate270:
                    fromRow = c;
                    fromColumn = last - r;
                    break;
                case Symmetry::MirrorLeftRight:
                    fromColumn = last - c;
                    break;
                case Symmetry::MirrorTopBottom:
                    fromRow = last - r;
                    break;
                case Symmetry::MirrorMainDiagonal:
                    fromRow = c;
                    fromColumn = r;
                    break;
                // Cells with r + c = last stay put; with n = 3, (0, 0) reads (2, 2).
                case Symmetry::MirrorOtherDiagonal:
                    fromRow = last - c;
                    fromColumn = last - r;
                    break;
            }
            result.cells[static_cast<std::size_t>(r * n + c)] = grid.At(fromRow, fromColumn);
        }
    }
    return result;
}
