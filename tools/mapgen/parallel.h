#pragma once

#include <algorithm>
#include <thread>
#include <vector>

namespace velmora::mapgen {

// Runs work(begin, end) over [0, count) in contiguous bands on several threads. Each band writes
// only its own part of the output, so the result does not depend on the threads' order.
template <class Work> void parallelBands(int count, Work work) {
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    if (threads == 1 || count < 64) {
        work(0, count);
        return;
    }
    std::vector<std::thread> pool;
    const int band = (count + threads - 1) / threads;
    for (int begin = 0; begin < count; begin += band) {
        pool.emplace_back(work, begin, std::min(count, begin + band));
    }
    for (std::thread& t : pool) {
        t.join();
    }
}

} // namespace velmora::mapgen
