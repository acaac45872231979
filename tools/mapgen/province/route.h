#pragma once

#include "tools/mapgen/province/land_plan.h"
#include "tools/mapgen/province/rivers.h"
#include "tools/mapgen/province/shore.h"

#include <span>
#include <vector>

namespace velmora::mapgen {

// The lie of the land for laying roads, on a coarse grid over the province: how steep each cell
// is, whether it is sea or lake, and whether a river runs through it.
class RouteGround {
public:
    RouteGround(const Shores& shores, const std::vector<RiverCourse>& rivers);

    // The way a road takes from the first waypoint to the last, near the line through all of
    // them: the cheapest chain of cells, where a steep cell costs more, water cannot be crossed
    // but by a bridge over a river, which costs much, and straying from the planned line costs
    // more the further it strays. Returned as points some cells apart, from start to end.
    std::vector<Point> route(std::span<const Point> waypoints) const;

private:
    int cols_ = 0;
    int rows_ = 0;
    std::vector<float> steepness_;
    std::vector<std::uint8_t> water_; // 0 dry, 1 river, 2 sea or lake
};

} // namespace velmora::mapgen
