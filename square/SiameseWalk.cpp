/*
 * Runs the shared walk rules from the first step to the last and keeps each step in order, with
 * one flag per cell to answer whether a cell is taken.
 */
#include "square/SiameseWalk.h"

#include <cassert>

#include "square/MagicSquare.h"

std::vector<WalkStep> SiameseWalk(int rows, std::int32_t startNumber) {
    std::vector<WalkStep> steps;
    if (!MagicSquare::CanBuild(rows, startNumber)) {
        return steps;
    }
    const int n = rows;
    const auto count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    steps.reserve(count);
    std::vector<bool> taken(count, false);
    const auto indexOf = [n](WalkCell cell) {
        return static_cast<std::size_t>(cell.row - 1) * static_cast<std::size_t>(n) +
               static_cast<std::size_t>(cell.column - 1);
    };
    const auto isTaken = [&](WalkCell cell) { return taken[indexOf(cell)]; };
    for (WalkStep step = FirstWalkStep(n, startNumber);; step = NextWalkStep(n, step, isTaken)) {
        assert(!isTaken(step.cell));
        taken[indexOf(step.cell)] = true;
        steps.push_back(step);
        // Leaves before the loop asks for another step: with all n^2 cells taken, NextWalkStep has
        // no free cell to give.
        if (steps.size() == count) {
            break;
        }
    }
    return steps;
}
