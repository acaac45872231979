#pragma once

#include "tools/mapgen/province/land_plan.h"

#include <vector>

namespace velmora::mapgen {

// The one coast of the sea and the one shore of the great lake, which every pass reads: the
// ground mask, the roads, the fields and the shallows. Each side is a signed distance in about
// pixels, below 0 in the water; the plan's lines are roughened by noise on several scales into
// bays and points, and the water keeps back from the points that must stay dry.
class Shores {
public:
    // `dry`: the points the water keeps clear of (places, stones, the bridge's landing).
    explicit Shores(const std::vector<Point>& dry);
    Shores() : Shores(std::vector<Point>{}) {}

    double lakeSide(double x, double y) const;
    double seaSide(double x, double y) const;
    bool water(double x, double y) const { return lakeSide(x, y) < 0 || seaSide(x, y) < 0; }
    // lakeSide(x, y) < 0, quicker far from the lake.
    bool inLake(double x, double y) const;

private:
    // How far the nearest dry point lies, from a coarse grid.
    double clearance(double x, double y) const;
    double keptBack(double x, double y) const;

    int cols_ = 0;
    int rows_ = 0;
    std::vector<float> clearance_;
    double lakeMostReach_ = 0;
};

} // namespace velmora::mapgen
