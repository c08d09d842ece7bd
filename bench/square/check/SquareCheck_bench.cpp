// The check of a square and the reading of its text, for small, middle and the largest orders:
// the program's own squares, and the largest with two cells swapped, whose failing lines are
// found too. The check touches each cell a few times, so its time grows with the n^2 cells.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>

#include "square/MagicSquare.h"
#include "square/check/SquareCheck.h"
#include "square/check/SquareText.h"

namespace {

NumberGrid OwnSquare(int n) {
    MagicSquare square;
    square.Rows = n;
    square.StartNumber = 1;
    square.BuildSquare();
    NumberGrid grid{n, {}};
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            grid.cells.push_back(square.Cells(r, c));
        }
    }
    return grid;
}

void CheckOwnSquare(benchmark::State& state) {
    const NumberGrid grid = OwnSquare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SquareCheck check = CheckSquare(grid);
        benchmark::DoNotOptimize(check);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(CheckOwnSquare)->Arg(3)->Arg(25)->Arg(49);

void CheckBrokenSquare(benchmark::State& state) {
    NumberGrid grid = OwnSquare(49);
    std::swap(grid.cells[0], grid.cells[grid.cells.size() / 2 + 3]);
    for (auto _ : state) {
        SquareCheck check = CheckSquare(grid);
        benchmark::DoNotOptimize(FailingLines(check));
    }
}
BENCHMARK(CheckBrokenSquare);

// The program's table of the 49 x 49 square as tab-separated text, read and then checked.
void ReadAndCheckTable(benchmark::State& state) {
    const NumberGrid grid = OwnSquare(49);
    std::string text;
    for (int r = 1; r <= 50; ++r) {
        for (int c = 1; c <= 50; ++c) {
            const std::int64_t value = r < 50 && c < 50 ? grid(r, c) : 58849;
            text += (c > 1 ? "\t" : "") + std::to_string(value);
        }
        text += '\n';
    }
    for (auto _ : state) {
        const SquareText read = ReadSquareText(text);
        benchmark::DoNotOptimize(CheckSquare(read.grid));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadAndCheckTable);

}  // namespace
