/*
 * Builds the whole table in one pass over the square: each cell is stored and added at once to the
 * last entry of its row and of its column.
 */
#include "table/SquareTable.h"

namespace {

// Sums are 32-bit like the cells; they wrap around instead of overflowing.
std::int32_t Add(std::int32_t sum, std::int32_t value) {
    // Signed overflow is undefined in C++, unsigned addition is not: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) +
                                     static_cast<std::uint32_t>(value));
}

}  // namespace

SquareTable::SquareTable(const MagicSquare& square)
    : rows_(square.Rows), startNumber_(square.StartNumber) {
    const int n = square.Rows;
    if (n < 1 || n > CellGrid::Size) {
        return;
    }
    // Must be set before the first at(), because Index() multiplies by it.
    size_ = n + 1;
    values_.assign(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0);
    const auto at = [this](int r, int c) -> std::int32_t& { return values_[Index(r, c)]; };
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const std::int32_t cell = square.Cells(r, c);
            at(r, c) = cell;
            at(r, size_) = Add(at(r, size_), cell);
            at(size_, c) = Add(at(size_, c), cell);
        }
        // Once per row, so the corner sums only the cells (r, r).
        at(size_, size_) = Add(at(size_, size_), square.Cells(r, r));
    }
}
