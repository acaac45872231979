#pragma once

#include "tools/mapgen/land_plan.h"
#include "tools/mapgen/surface.h"

#include <vector>

namespace velmora::mapgen {

struct Road {
    std::vector<Point> path; // samples about 2 pixels apart
    bool main;               // a road between cities; the others are tracks to settlements
};

// The roads of the plan, smoothed, and a track from each settlement near enough to join them.
std::vector<Road> provinceRoads(const std::vector<ProvincePlace>& places, const Shores& shores);

} // namespace velmora::mapgen
