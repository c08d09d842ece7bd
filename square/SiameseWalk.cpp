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
    std::vector<bool> filled(count, false);
    const auto isFilled = [&](WalkCell cell) {
        return filled[static_cast<std::size_t>(cell.row - 1) * static_cast<std::size_t>(n) +
                      static_cast<std::size_t>(cell.column - 1)];
    };
    const auto place = [&](std::int32_t number, WalkCell cell, WalkRule rule, WalkCell taken) {
        assert(!isFilled(cell));
        filled[static_cast<std::size_t>(cell.row - 1) * static_cast<std::size_t>(n) +
               static_cast<std::size_t>(cell.column - 1)] = true;
        steps.push_back({number, cell, rule, taken});
    };

    WalkCell at{1, n / 2 + 1};
    place(startNumber, at, WalkRule::Start, {});
    // CanBuild guarantees that the last number, start + n^2 - 1, fits.
    for (std::int32_t number = startNumber + 1; steps.size() < count; ++number) {
        const WalkCell down{at.row % n + 1, at.column};
        if (at.row == 1 && at.column == n) {
            at = down;
            place(number, at, WalkRule::Corner, {});
            continue;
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
        if (isFilled(next)) {
            at = down;
            place(number, at, WalkRule::Taken, next);
        } else {
            at = next;
            place(number, at, rule, {});
        }
    }
    return steps;
}
