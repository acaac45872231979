#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace velmora::mapgen {

// Runs work(begin, end) over [0, count) in contiguous bands on several threads, the generator's
// one parallel loop. Each band writes only its own part of the output, so the result does not
// depend on which thread takes which band; bands are a few times more than threads and are
// handed out as threads come free, so a band of costly rows does not hold up the rest.
template <class Work> void parallelBands(int count, Work work) {
    constexpr int MaxThreads = 8;
    constexpr int BandsPerThread = 4;
    constexpr int SerialBelow = 64;
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MaxThreads);
    if (threads == 1 || count < SerialBelow) {
        work(0, count);
        return;
    }
    const int bands = threads * BandsPerThread;
    const int band = (count + bands - 1) / bands;
    std::atomic<int> next{0};
    auto takeBands = [&] {
        for (int begin = next.fetch_add(band); begin < count; begin = next.fetch_add(band)) {
            work(begin, std::min(count, begin + band));
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(takeBands);
    }
    takeBands();
    for (std::thread& t : pool) {
        t.join();
    }
}

} // namespace velmora::mapgen
