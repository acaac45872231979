#include "finder/finder.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using velmora::finder::Index;
using velmora::finder::Result;

// As many results as the finder's list shows at most.
constexpr std::size_t Shown = 20;

// One iteration is the search one keystroke makes over all the rows.
void keystroke(benchmark::State& state, const char* query) {
    static const Index index;
    std::vector<Result> out;
    out.reserve(Shown);
    for (auto _ : state) {
        index.search(query, out, Shown);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = static_cast<double>(index.size());
    state.counters["found"] = static_cast<double>(out.size());
}

BENCHMARK_CAPTURE(keystroke, shortPrefix, "ca")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keystroke, oneLetter, "e")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keystroke, twoWords, "chapel mara")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keystroke, aSlip, "wemek")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(keystroke, nothingFound, "xyzzy")->Unit(benchmark::kMicrosecond);

// Folding every name once, as the program does at start-up.
void buildIndex(benchmark::State& state) {
    for (auto _ : state) {
        const Index index;
        benchmark::DoNotOptimize(index.size());
    }
}
BENCHMARK(buildIndex)->Unit(benchmark::kMicrosecond);

} // namespace
