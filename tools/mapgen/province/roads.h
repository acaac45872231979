#pragma once

#include "tools/mapgen/province/land_plan.h"
#include "tools/mapgen/province/surface.h"

#include <vector>

namespace velmora::mapgen {

struct Road {
    std::vector<Point> path; // samples about 2 pixels apart
    bool main;               // a road between cities; the others are tracks to settlements
};

// The roads of the plan, each laid along the land between its ends (round steep slopes, clear of
// the sea and the lake, over the rivers by bridges, near its planned waypoints) and rounded, and
// a track from each settlement near enough to join them.
std::vector<Road> provinceRoads(const std::vector<ProvincePlace>& places, const Shores& shores,
                                const std::vector<RiverCourse>& rivers);

} // namespace velmora::mapgen
