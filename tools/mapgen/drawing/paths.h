#pragma once

#include "tools/mapgen/province/land_plan.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora::mapgen {

// The generator's one path smoother: the Catmull-Rom curve through the waypoints, each span
// between two waypoints cut into pieces about `spacing` long (at least two). An open curve
// starts and ends on its end points; a closed one runs on from the last back to the first.
std::vector<Point> curveThrough(std::span<const Point> waypoints, double spacing, bool closed);

// The same curve sampled about `step` pixels apart along its length, bent
// sideways by up to `wander` pixels of smooth noise so that it does not look ruled.
std::vector<Point> smoothPath(std::span<const Point> waypoints, double step, double wander,
                              std::uint32_t seed);

inline double distance(Point a, Point b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace velmora::mapgen
