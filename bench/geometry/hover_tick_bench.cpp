/*
 * Times the lookup of a fixed picture point among the hover regions, one run per point, with the
 * table's row count reported beside each time.
 */
#include "catalogue/hover_regions.h"
#include "geometry/pointer.h"

#include <benchmark/benchmark.h>

namespace {

using velmora::geometry::PicturePoint;

// One iteration is the region test of one hover tick over every province box.
void regionTest(benchmark::State& state, PicturePoint point) {
    for (auto _ : state) {
        // Hides the point's value from the optimiser, which could otherwise work out the lookup
        // once, ahead of the loop.
        benchmark::DoNotOptimize(point);
        benchmark::DoNotOptimize(
            velmora::geometry::regionNameAt(velmora::catalogue::HoverRegions.rows(), point));
    }
    state.counters["rows"] = static_cast<double>(velmora::catalogue::HoverRegions.count());
}

BENCHMARK_CAPTURE(regionTest, insideOneBox, PicturePoint{1920, 486})->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(regionTest, inNoBox, PicturePoint{5, 5})->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(regionTest, whereTwoBoxesOverlap, PicturePoint{1765, 292})
    ->Unit(benchmark::kNanosecond);

} // namespace
