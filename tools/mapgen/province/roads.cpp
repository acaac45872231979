/*
 * Lays each main road leg by leg over one shared cost grid and rounds it, then runs a short bowed
 * track from each settlement within reach to the nearest main road sample. Main roads come first
 * in the result, because tracks are measured against them and not against each other. Tracks are
 * not routed: one that comes too near the sea or the lake is left out.
 */
#include "tools/mapgen/province/roads.h"

#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/province/route.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::mapgen {

namespace {

constexpr double MaxTrackLength = 330;
// Roads are sampled RoadStep pixels apart and wander a little off their routes.
constexpr double RoadStep = 2;
constexpr double RoadWander = 7;

// Tracks keep this far from the sea and the lake.
constexpr double TrackFromShore = 12;

// A waypoint this near a city's centre is that city, which the road must reach.
constexpr double AtCity = 60;

bool atCity(Point p) {
    return std::any_of(Cities.begin(), Cities.end(),
                       [p](const City& city) { return distance(p, city.centre) < AtCity; });
}

bool nearWater(const Shores& shores, Point p) {
    return shores.seaSide(p.x, p.y) < TrackFromShore || shores.lakeSide(p.x, p.y) < TrackFromShore;
}

} // namespace

std::vector<Road> provinceRoads(const std::vector<ProvincePlace>& places, const Shores& shores,
                                const std::vector<RiverCourse>& rivers) {
    const RouteGround ground(shores, rivers);
    std::vector<Road> roads;
    std::uint32_t seed = 300;
    roads.reserve(Roads.size());
    for (const PlannedRoad& road : Roads) {
        // A road passes through every city on its way: it is laid from one to the next.
        std::vector<Point> way;
        std::size_t from = 0;
        for (std::size_t k = 1; k < road.waypoints.size(); ++k) {
            // A leg closes at a city or at the last waypoint, since the router merely leans
            // towards the points between. Waypoints A, x, city B, y, C give the legs A-x-B and
            // B-y-C.
            if (k + 1 < road.waypoints.size() && !atCity(road.waypoints[k])) {
                continue;
            }
            const std::vector<Point> leg = ground.route(road.waypoints.subspan(from, k - from + 1));
            // Each later leg starts on the point where the one before ended, so that point is
            // skipped to avoid a double.
            way.insert(way.end(), leg.begin() + (way.empty() ? 0 : 1), leg.end());
            from = k;
        }
        roads.push_back({smoothPath(way, RoadStep, RoadWander, seed++), true});
    }
    const std::size_t mainCount = roads.size();
    for (const ProvincePlace& place : places) {
        if (place.category != Category::Settlement) {
            continue;
        }
        const Point from{static_cast<double>(place.x), static_cast<double>(place.y)};
        Point best{};
        double bestDistance = std::numeric_limits<double>::max();
        for (std::size_t r = 0; r < mainCount; ++r) {
            for (const Point& p : roads[r].path) {
                const double d = distance(from, p);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = p;
                }
            }
        }
        // With no main road laid, the distance stays at its maximum and the settlement gets no
        // track.
        if (bestDistance < 30 || bestDistance > MaxTrackLength) {
            continue;
        }
        const double side = (place.row % 2 == 0) ? 1.0 : -1.0;
        // The middle moves sideways by 12% of the length, to a side set by the row. From (0, 0) to
        // (100, 0) an even row gives (50, 12), an odd one (50, -12).
        const Point middle{(from.x + best.x) / 2 - (best.y - from.y) * 0.12 * side,
                           (from.y + best.y) / 2 + (best.x - from.x) * 0.12 * side};
        const std::array<Point, 3> waypoints{from, middle, best};
        Road track{smoothPath(waypoints, 2.0, 5.0, seed++), false};
        bool dry = true;
        for (const Point& p : track.path) {
            // Rivers are not tested here, so a track may run across one.
            dry = dry && !nearWater(shores, p);
        }
        if (dry) {
            roads.push_back(std::move(track));
        }
    }
    return roads;
}

} // namespace velmora::mapgen
