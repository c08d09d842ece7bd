// The construction of a square from start number 1 for small, middle and the largest orders.
// Its cost grows with the n^2 cells it fills, so the time per cell should stay flat.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "square/MagicSquare.h"

namespace {

void BuildSquare(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    auto square = std::make_unique<MagicSquare>();
    for (auto _ : state) {
        square->Rows = n;
        square->StartNumber = 1;
        square->BuildSquare();
        benchmark::DoNotOptimize(square->Cells.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
    state.counters["rows"] = static_cast<double>(n);
}
BENCHMARK(BuildSquare)->Arg(3)->Arg(25)->Arg(49);

}  // namespace
