// Whether the blanks of a puzzle can be filled by line sums alone: again and again, a row, a
// column or a diagonal with exactly one blank left gives that blank, as the magic sum less the
// line's other numbers. A puzzle that can be solved so needs no guessing and no arithmetic
// beyond one subtraction a blank.
#pragma once

#include <optional>
#include <vector>

// The order in which the blanks (cells row after row, true for a blank, n x n) can be filled
// one by one, each the last blank of some line at its turn; nothing when at some point every
// line with a blank has two or more, so that line sums alone cannot go on.
std::optional<std::vector<int>> FillOrder(int order, const std::vector<bool>& blanks);

inline bool SolvableByLineSums(int order, const std::vector<bool>& blanks) {
    return FillOrder(order, blanks).has_value();
}
