// The Siamese walk as a sequence of steps: which number goes into which cell, and by which rule.
// The step window plays it, and the finished walk fills the same cells as BuildSquare.
#pragma once

#include <cstdint>
#include <vector>

// Why a number stands where it stands.
enum class WalkRule {
    Start,      // the first number: the middle of the top row
    UpRight,    // one up and one to the right
    OverTop,    // up over the top edge: the bottom row, one column to the right
    OverRight,  // right over the right edge: the first column, one row up
    Taken,      // the cell up and to the right is taken: one down instead
    Corner,     // from the top right corner: one down
};

struct WalkCell {
    int row = 0;     // 1 to n, from the top
    int column = 0;  // 1 to n, from the left
    bool operator==(const WalkCell&) const = default;
};

struct WalkStep {
    std::int32_t number = 0;
    WalkCell cell;
    WalkRule rule = WalkRule::Start;
    WalkCell taken;  // for WalkRule::Taken, the cell found taken; otherwise {0, 0}
};

// The n^2 steps of the walk of order n from the start number, in order: step k (from 0) places
// start + k. Empty when MagicSquare::CanBuild(rows, startNumber) is false.
std::vector<WalkStep> SiameseWalk(int rows, std::int32_t startNumber);
