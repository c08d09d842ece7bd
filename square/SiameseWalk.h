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

// The walk's rules, coded once: BuildSquare follows them with the cells it fills, SiameseWalk
// keeps every step.
//
// The first step of the walk of order n: the start number in the middle of the top row.
constexpr WalkStep FirstWalkStep(int rows, std::int32_t startNumber) {
    return {startNumber, {1, rows / 2 + 1}, WalkRule::Start, {}};
}

// The step after previous in the walk of order n, where isTaken(cell) tells whether a number
// already stands in a cell. Only while the walk has cells left (n^2 steps in all); the caller's
// start number and order are ones MagicSquare::CanBuild accepts, so the number fits.
template <class IsTaken>
WalkStep NextWalkStep(int rows, const WalkStep& previous, const IsTaken& isTaken) {
    const int n = rows;
    const WalkCell at = previous.cell;
    const std::int32_t number = previous.number + 1;
    const WalkCell down{at.row % n + 1, at.column};
    if (at.row == 1 && at.column == n) {
        return {number, down, WalkRule::Corner, {}};
    }
    WalkRule rule = WalkRule::UpRight;
    WalkCell next{at.row - 1, at.column + 1};
    if (at.row == 1) {
        rule = WalkRule::OverTop;
        next.row = n;
    } else if (at.column == n) {
        rule = WalkRule::OverRight;
        next.column = 1;
    }
    if (isTaken(next)) {
        return {number, down, WalkRule::Taken, next};
    }
    return {number, next, rule, {}};
}

// The n^2 steps of the walk of order n from the start number, in order: step k (from 0) places
// start + k. Empty when MagicSquare::CanBuild(rows, startNumber) is false.
std::vector<WalkStep> SiameseWalk(int rows, std::int32_t startNumber);
