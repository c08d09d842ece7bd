// The reader of squares and the check of what it reads, from any bytes. A text is either refused
// with a place inside it (or none, for a text too large or without numbers), or read as a grid of
// 1 to 49 rows of as many numbers; written out again with tabs, such a grid reads back as itself.
// The check's sums, numbers and verdict agree with one another.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "square/check/SquareCheck.h"
#include "square/check/SquareText.h"
#include "support/Expect.h"

namespace {

int CountLines(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::string AsTabText(const NumberGrid& grid) {
    std::string text;
    for (int r = 1; r <= grid.order; ++r) {
        for (int c = 1; c <= grid.order; ++c) {
            text += (c > 1 ? "\t" : "") + std::to_string(grid(r, c));
        }
        text += '\n';
    }
    return text;
}

void CheckTheCheck(const NumberGrid& grid) {
    const SquareCheck check = CheckSquare(grid);
    const int n = grid.order;
    std::int64_t rows = 0;
    std::int64_t columns = 0;
    for (int i = 0; i < n; ++i) {
        rows += check.rowSums[static_cast<std::size_t>(i)];
        columns += check.columnSums[static_cast<std::size_t>(i)];
    }
    FUZZ_EXPECT(rows == columns);
    FUZZ_EXPECT(check.smallest == *std::min_element(grid.cells.begin(), grid.cells.end()));
    // The run s ... s + n^2 - 1 holds as many numbers as there are cells: every number missing
    // from it is made up for by a repeat or a number beyond it.
    std::set<std::int64_t> distinct(grid.cells.begin(), grid.cells.end());
    std::size_t inRun = 0;
    for (const std::int64_t number : distinct) {
        inRun += number - check.smallest < static_cast<std::int64_t>(grid.cells.size()) ? 1 : 0;
    }
    FUZZ_EXPECT(inRun + check.missing.size() == grid.cells.size());
    FUZZ_EXPECT(check.Consecutive() ==
                (distinct.size() == grid.cells.size() && inRun == grid.cells.size()));
    const bool allAgree = FailingLines(check).empty();
    FUZZ_EXPECT(allAgree ==
                (check.verdict == Verdict::Magic || check.verdict == Verdict::MagicNotConsecutive));
    FUZZ_EXPECT((check.verdict == Verdict::Magic) == (allAgree && check.Consecutive()));
    FUZZ_EXPECT(allAgree || (!check.pandiagonal && !check.associative));
    if (check.Consecutive()) {
        FUZZ_EXPECT(rows == check.constant * n);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SquareText read = ReadSquareText(text);
    if (read.fault) {
        const TextFault& fault = *read.fault;
        FUZZ_EXPECT(!FaultText(fault).empty());
        FUZZ_EXPECT(fault.line >= 0 && fault.line <= CountLines(text) + 1);
        FUZZ_EXPECT((fault.line == 0) == (fault.column == 0));
        FUZZ_EXPECT(fault.column >= 0 && static_cast<std::size_t>(fault.column) <= size + 1);
        return 0;
    }
    const NumberGrid& grid = read.grid;
    FUZZ_EXPECT(grid.order >= 1 && grid.order <= kMaxSquareOrder);
    FUZZ_EXPECT(grid.cells.size() == static_cast<std::size_t>(grid.order * grid.order));
    FUZZ_EXPECT(read.table || read.wrongSums.empty());
    if (!read.table) {
        const SquareText again = ReadSquareText(AsTabText(grid));
        FUZZ_EXPECT(!again.fault && !again.table && again.grid.cells == grid.cells);
    }
    CheckTheCheck(grid);
    return 0;
}
