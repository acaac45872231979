#include "found/place_key.h"
#include "found/record.h"
#include "found/store.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velmora::found::FoundSet;
using velmora::found::FoundStore;
using velmora::found::PlaceKey;

// A folder of the bench's own, under VELMORA_BENCH_FOLDER when set (to time a real disk's
// flushes), else under the system's temporary folder; removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("VELMORA_BENCH_FOLDER");
        std::string pattern =
            ((base != nullptr && base[0] != '\0') ? fs::path(base) : fs::temp_directory_path()) /
            "velmora-found-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path folder() const { return path_ / "velmora-map"; }

private:
    fs::path path_;
};

void writeEveryPlace(const fs::path& folder) {
    const std::vector<PlaceKey> every = velmora::found::everyPlaceKey();
    fs::create_directories(folder);
    std::ofstream(folder / velmora::found::RecordFileName, std::ios::binary)
        << velmora::found::writeRecord(FoundSet(every.begin(), every.end()));
}

// A window's start: a new store reads a record of every place, building and doomstone.
void loadEveryPlace(benchmark::State& state) {
    const BenchFolder bench;
    writeEveryPlace(bench.folder());
    std::size_t places = 0;
    for (auto _ : state) {
        FoundStore store(bench.folder());
        benchmark::DoNotOptimize(store.load().kept);
        places = store.places().size();
    }
    state.counters["places"] = static_cast<double>(places);
}
BENCHMARK(loadEveryPlace)->Unit(benchmark::kMicrosecond);

// One tick: from the key to the record flushed to disk, under the lock, read again and
// renamed over the old one. The record holds every place but one, marked and unmarked in turn.
void markOne(benchmark::State& state) {
    const BenchFolder bench;
    writeEveryPlace(bench.folder());
    FoundStore store(bench.folder());
    store.load();
    const PlaceKey key = velmora::found::everyPlaceKey().front();
    store.unmark(key);
    bool found = false;
    for (auto _ : state) {
        found = !found;
        const bool kept = found ? store.mark(key).kept : store.unmark(key).kept;
        if (!kept) {
            state.SkipWithError("the mark was not kept");
            break;
        }
    }
    state.counters["places"] = static_cast<double>(store.places().size());
}
BENCHMARK(markOne)->Unit(benchmark::kMicrosecond);

} // namespace
