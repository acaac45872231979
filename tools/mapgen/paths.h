#pragma once

#include "tools/mapgen/land_plan.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora::mapgen {

// A smooth curve through the waypoints (Catmull-Rom), sampled about `step` pixels apart, bent
// sideways by up to `wander` pixels of smooth noise so that it does not look ruled.
std::vector<Point> smoothPath(std::span<const Point> waypoints, double step, double wander,
                              std::uint32_t seed);

inline double distance(Point a, Point b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace velmora::mapgen
