#include "square/puzzles/LineSums.h"

#include <cstddef>

namespace {

// The 2n + 2 lines of an n x n square, each as its cells' indices.
std::vector<std::vector<int>> Lines(int n) {
    std::vector<std::vector<int>> lines;
    for (int i = 0; i < n; ++i) {
        std::vector<int> row;
        std::vector<int> column;
        for (int j = 0; j < n; ++j) {
            row.push_back(i * n + j);
            column.push_back(j * n + i);
        }
        lines.push_back(row);
        lines.push_back(column);
    }
    std::vector<int> main;
    std::vector<int> other;
    for (int i = 0; i < n; ++i) {
        main.push_back(i * n + i);
        other.push_back(i * n + (n - 1 - i));
    }
    lines.push_back(main);
    lines.push_back(other);
    return lines;
}

}  // namespace

std::optional<std::vector<int>> FillOrder(int order, const std::vector<bool>& blanks) {
    std::vector<bool> open = blanks;
    std::size_t left = 0;
    for (const bool blank : open) {
        left += blank ? 1 : 0;
    }
    const std::vector<std::vector<int>> lines = Lines(order);
    std::vector<int> filled;
    // Each pass fills every blank that is alone in its line; a pass that fills none ends it.
    for (bool progress = true; left > 0 && progress;) {
        progress = false;
        for (const std::vector<int>& line : lines) {
            int blank = -1;
            int count = 0;
            for (const int cell : line) {
                if (open[static_cast<std::size_t>(cell)]) {
                    blank = cell;
                    ++count;
                }
            }
            if (count == 1) {
                open[static_cast<std::size_t>(blank)] = false;
                filled.push_back(blank);
                --left;
                progress = true;
            }
        }
    }
    if (left > 0) {
        return std::nullopt;
    }
    return filled;
}
