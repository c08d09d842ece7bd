#include "square/CellGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>

namespace {

TEST(CellGrid, StartsEmptyAndStoresRowAfterRow) {
    CellGrid grid;
    for (int i = 0; i < CellGrid::CellCount; ++i) {
        ASSERT_EQ(grid.data()[i], 0) << "index " << i;
    }
    for (int row = 1; row <= CellGrid::Size; ++row) {
        for (int column = 1; column <= CellGrid::Size; ++column) {
            grid(row, column) = row * 100 + column;
        }
    }
    // All 49 columns of row 1 come first, then row 2, and so on.
    EXPECT_EQ(grid.data()[0], 101);
    EXPECT_EQ(grid.data()[48], 149);
    EXPECT_EQ(grid.data()[49], 201);
    EXPECT_EQ(grid.data()[CellGrid::CellCount - 1], 4949);
    EXPECT_EQ(std::as_const(grid)(17, 33), 1733);
}

// An address outside the grid asserts in a debug build; otherwise it reads 0 and a write
// through it changes no cell of the grid.
TEST(CellGrid, AddressOutsideTheGridTouchesNoCell) {
    struct Address {
        int row;
        int column;
    };
    const Address outside[] = {{0, 1}, {1, 0},   {50, 1},  {1, 50},
                               {0, 0}, {-1, 25}, {25, 50}, {INT_MIN, INT_MAX}};
    CellGrid grid;
    grid(49, 49) = 11;
    const CellGrid before = grid;
    for (const Address& address : outside) {
        SCOPED_TRACE(testing::Message() << "(" << address.row << ", " << address.column << ")");
        EXPECT_DEBUG_DEATH(grid(address.row, address.column) = 7, "");
#ifdef NDEBUG
        EXPECT_EQ(grid(address.row, address.column), 0);
        EXPECT_EQ(std::as_const(grid)(address.row, address.column), 0);
#endif
        EXPECT_EQ(grid, before);
    }
}

}  // namespace
