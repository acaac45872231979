#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::bench {

// The figures every window benchmark reports: medians and percentiles of repeated timings,
// milliseconds from a timer, and the process's own memory as the kernel counts it.

// The median of `values`; -1 where there are none.
inline double median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The value that `fraction` of `values` are at or below, the nearest rank; -1 where there are none.
inline double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

inline double msSince(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// A field of /proc/self/status ("VmRSS:", "VmHWM:"), in MiB; -1 where it is missing.
inline double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(std::string(field).size() + 1)) / 1024.0;
        }
    }
    return -1;
}

} // namespace velmora::bench
