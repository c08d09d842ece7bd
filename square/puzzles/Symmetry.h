// The eight symmetries of a square (rotations and reflections) applied to an n x n grid of
// numbers, and the Siamese square they start from.
#pragma once

#include "square/NumberGrid.h"

#include <array>
#include <cstdint>
#include <vector>

enum class Symmetry {
    Identity,
    Rotate90,  // clockwise
    Rotate180,
    Rotate270,
    MirrorLeftRight,
    MirrorTopBottom,
    MirrorMainDiagonal,   // transposed
    MirrorOtherDiagonal,  // transposed about the diagonal from top right to bottom left
};
inline constexpr std::array<Symmetry, 8> kSymmetries = {
    Symmetry::Identity,           Symmetry::Rotate90,           Symmetry::Rotate180,
    Symmetry::Rotate270,          Symmetry::MirrorLeftRight,    Symmetry::MirrorTopBottom,
    Symmetry::MirrorMainDiagonal, Symmetry::MirrorOtherDiagonal};

// The Siamese square of this order (odd, 1 to 49) from this start number (MagicSquare).
NumberGrid SiameseGrid(int order, std::int32_t start);

// The grid turned or mirrored. Every symmetry keeps a magic square magic: rows and columns go
// to rows or columns, and the two diagonals to the two diagonals.
NumberGrid Transformed(const NumberGrid& grid, Symmetry symmetry);
