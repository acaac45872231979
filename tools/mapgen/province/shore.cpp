#include "tools/mapgen/province/shore.h"

#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/distance_field.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/paths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora::mapgen {

namespace {

// The clearance grid is coarse: the shores bend away from a dry point smoothly anyway.
constexpr int ClearanceCell = 8;
// Within KeepClear pixels of a dry point the water draws back, by KeepGain pixels a pixel.
constexpr double KeepClear = 46;
constexpr double KeepGain = 1.6;

// The lake's shore: the plan's ellipse, pushed out into its bays, roughened along the shore
// by noise read at the shore's direction (so bays and points are radial, like drowned valleys)
// and across it by noise in the map's plane (so no two stretches of beach repeat).
constexpr double LakeScale = 240; // pixels per radius, for the signed distance
constexpr double LakeLooked = 1.5;
// The finest noise of the shore turns about fifty times round it: a sample every tenth of a
// degree finds the furthest reach, and the shore's noise across it adds less than the margin.
constexpr int ReachSamples = 3600;
constexpr double ReachMargin = 0.03; // radii beyond which the shore is not worked out
constexpr std::uint32_t LakeSeed = 21;
struct ShoreOctave {
    double frequency; // turns of the noise around the shore
    double amplitude; // in radii
};
constexpr std::array<ShoreOctave, 4> LakeOctaves{
    {{3.2, 0.3}, {7.5, 0.15}, {19, 0.055}, {52, 0.018}}};
constexpr double LakePlaneNoise = 3.0; // pixels, at LakePlaneScale
constexpr float LakePlaneScale = 14;

// The coast: the plan's line, moved by noise along it into bays (the sea coming in) and
// headlands (the land going out), more of the second, with a ragged edge.
constexpr std::uint32_t CoastSeed = 11;
constexpr std::array<ShoreOctave, 4> CoastOctaves{
    {{1.0 / 420, 72}, {1.0 / 150, 28}, {1.0 / 46, 8}, {1.0 / 14, 2.5}}};
constexpr double HeadlandBias = 16; // pixels by which the land gains on the sea, on the whole
// Near Anvil's harbour the coast keeps to the plan, so the headland and the bay keep their shape.
constexpr Point HarbourMouth{300, 1560};
constexpr double HarbourCalmFrom = 50;
constexpr double HarbourCalmReach = 160;
constexpr double HarbourCalmest = 0.15;
constexpr double CoastLooked = 140;
constexpr double StripBlend = 120;
constexpr double StripCalm = 0.7;

double angularNoise(double angle, const std::array<ShoreOctave, 4>& octaves, std::uint32_t seed) {
    double sum = 0;
    for (std::size_t k = 0; k < octaves.size(); ++k) {
        // Round the circle at the octave's radius, so the noise closes on itself.
        const double radius = octaves[k].frequency / (2 * Pi);
        sum += octaves[k].amplitude *
               gradientNoise(static_cast<float>(radius * std::cos(angle) + 50 * k),
                             static_cast<float>(radius * std::sin(angle)),
                             seed + static_cast<std::uint32_t>(k));
    }
    return sum;
}

// How far the lake reaches, in radii, in a direction (radians, 0 east, clockwise as y grows).
double lakeReach(double angle) {
    double reach = 1;
    for (const LakeBay& bay : LakeBays) {
        double off = std::remainder(angle - bay.angle / DegreesPerRadian, 2 * Pi);
        off /= bay.spread / DegreesPerRadian;
        reach += bay.reach * std::exp(-off * off);
    }
    return reach + angularNoise(angle, LakeOctaves, LakeSeed);
}

double islandSide(const Oval& island, double x, double y) {
    const double dx = (x - island.centre.x) / island.radiusX;
    const double dy = (y - island.centre.y) / island.radiusY;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > 1.6) {
        return -1e9;
    }
    const double angle = std::atan2(dy, dx);
    const double edge =
        1 + angularNoise(angle, CoastOctaves, CoastSeed + 40) / 60 +
        0.08 * reliefNoise(static_cast<float>(x), static_cast<float>(y), 12, 2, CoastSeed + 47);
    return (edge - r) * std::min(island.radiusX, island.radiusY);
}

} // namespace

Shores::Shores(const std::vector<Point>& dry)
    : cols_(MapWidth / ClearanceCell + 2), rows_(MapHeight / ClearanceCell + 2) {
    std::vector<std::uint8_t> seeds(static_cast<std::size_t>(cols_) * rows_, 0);
    for (const Point& p : dry) {
        const int i = std::clamp(static_cast<int>(std::lround(p.x / ClearanceCell)), 0, cols_ - 1);
        const int j = std::clamp(static_cast<int>(std::lround(p.y / ClearanceCell)), 0, rows_ - 1);
        seeds[static_cast<std::size_t>(j) * cols_ + i] = 1;
    }
    clearance_ = distanceToSeeds(seeds, cols_, rows_).distance;
    // How far the lake reaches at most, in radii of its ellipse, looked at all round.
    for (int k = 0; k < ReachSamples; ++k) {
        lakeMostReach_ = std::max(lakeMostReach_, lakeReach(2 * Pi * k / ReachSamples));
    }
    lakeMostReach_ += ReachMargin;
    for (float& d : clearance_) {
        d *= ClearanceCell;
    }
}

double Shores::clearance(double x, double y) const {
    const double gx = std::clamp(x / ClearanceCell, 0.0, cols_ - 1.001);
    const double gy = std::clamp(y / ClearanceCell, 0.0, rows_ - 1.001);
    const int i = static_cast<int>(gx);
    const int j = static_cast<int>(gy);
    const double tx = gx - i;
    const double ty = gy - j;
    auto at = [this](int a, int b) {
        return static_cast<double>(clearance_[static_cast<std::size_t>(b) * cols_ + a]);
    };
    const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * tx;
    const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * tx;
    // The grid rounds a point to its cell: count the cell's half-diagonal as nearer.
    return top + (bottom - top) * ty - ClearanceCell * 0.71;
}

double Shores::keptBack(double x, double y) const {
    return KeepGain * std::max(0.0, KeepClear - clearance(x, y));
}

double Shores::lakeSide(double x, double y) const {
    const double u = (x - LakeCentre.x) / LakeRadiusX;
    const double v = (y - LakeCentre.y) / LakeRadiusY;
    const double r = std::sqrt(u * u + v * v);
    if (r < 0.5) {
        return -LakeScale * 0.5;
    }
    const double plain = r - 1;
    if (plain > LakeLooked + 0.4) {
        return plain * LakeScale;
    }
    const double reach = lakeReach(std::atan2(v, u));
    return (r - reach) * LakeScale +
           LakePlaneNoise * reliefNoise(static_cast<float>(x), static_cast<float>(y),
                                        LakePlaneScale, 2, LakeSeed + 9) +
           keptBack(x, y);
}

bool Shores::inLake(double x, double y) const {
    const double u = (x - LakeCentre.x) / LakeRadiusX;
    const double v = (y - LakeCentre.y) / LakeRadiusY;
    return u * u + v * v < lakeMostReach_ * lakeMostReach_ && lakeSide(x, y) < 0;
}

double Shores::seaSide(double x, double y) const {
    // The plan: below the coast line, and the strip along the west edge.
    const double belowLine = y - coastLineY(x);
    const double strip = WestSeaRight * std::sqrt(std::clamp((y - WestSeaTop) / 90.0, 0.0, 1.0));
    double side = std::min(-belowLine, x - strip);
    for (const Oval& island : SeaIslands) {
        side = std::max(side, islandSide(island, x, y));
    }
    if (std::fabs(side) > CoastLooked) {
        return side;
    }
    const double calm = std::clamp(
        (distance({x, y}, HarbourMouth) - HarbourCalmFrom) / HarbourCalmReach, HarbourCalmest, 1.0);
    // x + y grows along the whole shore, down the west strip and along the coast.
    const double along = x + y;
    double moved = 0;
    for (std::size_t k = 0; k < CoastOctaves.size(); ++k) {
        moved += CoastOctaves[k].amplitude *
                 gradientNoise(static_cast<float>(along * CoastOctaves[k].frequency),
                               static_cast<float>(0.37 * k + 0.5),
                               CoastSeed + static_cast<std::uint32_t>(k));
    }
    // The strip along the west edge is narrow: there the coast moves less.
    const double onStrip = std::clamp(((-belowLine) - (x - strip)) / StripBlend + 0.5, 0.0, 1.0);
    moved *= 1 - StripCalm * onStrip;
    moved += 2.5 * reliefNoise(static_cast<float>(x), static_cast<float>(y), 9, 2, CoastSeed + 7);
    return side + calm * (moved + HeadlandBias) + keptBack(x, y);
}

} // namespace velmora::mapgen
