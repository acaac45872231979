#pragma once

#include <cstdint>
#include <vector>

namespace velmora::mapgen {

// For every pixel of a width x height grid, the Euclidean distance to the nearest seed pixel and
// which seed that is (its pixel index y * width + x; -1 when there is no seed at all).
struct DistanceField {
    int width = 0;
    int height = 0;
    std::vector<float> distance;
    std::vector<std::int32_t> nearest;

    float at(int x, int y) const { return distance[static_cast<std::size_t>(y) * width + x]; }
    std::int32_t nearestAt(int x, int y) const {
        return nearest[static_cast<std::size_t>(y) * width + x];
    }
};

DistanceField distanceToSeeds(const std::vector<std::uint8_t>& seeds, int width, int height);

} // namespace velmora::mapgen
