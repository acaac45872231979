#pragma once

#include "tools/mapgen/province/land_plan.h"

#include <cstddef>
#include <vector>

namespace velmora::mapgen {

// How far a river strays from the line through its planned course: that line wanders a little,
// as every path of the generator does; meanders swing up to MeanderTo either side near the
// mouth, with a wiggle on top; and where the line passes too near a dry point, it is pushed
// aside by steps up to MostPush.
inline constexpr double PlannedWander = 8;
inline constexpr double MeanderTo = 80;
inline constexpr double Wiggle = 9;
inline constexpr double PushStep = 3;
inline constexpr double MostPush = 45;
inline constexpr double MostStray = PlannedWander + MeanderTo + Wiggle + MostPush;

// A river's centre line, one sample per pixel of length, and its width there.
struct RiverSample {
    Point at;
    double width;
};

struct RiverCourse {
    const River* plan;
    std::vector<RiverSample> samples; // from source to mouth
    std::size_t joins;                // the course it flows into, or NoRiverJoined
};
inline constexpr std::size_t NoRiverJoined = static_cast<std::size_t>(-1);

// The province's one river network, in the plan's order: every river laid along its course in
// meanders that grow downstream, kept straight through the cities it runs through and clear of
// the dry points, each tributary ending on the river it joins.
std::vector<RiverCourse> riverNetwork(const std::vector<Point>& dry);

} // namespace velmora::mapgen
