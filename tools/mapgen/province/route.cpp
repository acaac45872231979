/*
 * Finds a way for a road over a coarse grid of the map with an A* search. The constructor works
 * out once what each cell is like: steepness and roughness as one cost factor, and whether it
 * holds open water or a river. A call to route() only reads these and keeps its own search arrays,
 * so one ground serves many legs. It adds a pull towards the planned line, searches from the first
 * waypoint's cell to the last one's, then follows the links back and returns a thinned list of
 * points.
 */
#include "tools/mapgen/province/route.h"

#include "tools/mapgen/drawing/distance_field.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/parallel.h"
#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/province/terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>

namespace velmora::mapgen {

namespace {

constexpr int RouteCell = 8;
// The order of these values matters: the constructor merges river cells in with std::max, so open
// water must stay the highest.
constexpr std::uint8_t Dry = 0;
constexpr std::uint8_t RiverCell = 1;
constexpr std::uint8_t OpenWater = 2;
// A road keeps this far from the sea and the lake.
constexpr double RoadFromShore = 10;
// A cell's cost: its length, times 1 + SlopeCost * (slope * SlopeScale)^2, plus BridgeCost
// lengths for a river cell, and StrayCost lengths for each cell of straying beyond FreeStray.
constexpr float SlopeScale = 300;
// A slope of 0.002 scales to 0.6 and adds 6 * 0.36 = 2.16, so before roughness such a cell costs
// 3.16 times its length.
constexpr float SlopeCost = 6;
constexpr float BridgeCost = 30;
// Some ground is heavier going than other (wet, stony, owned), so that a road across a plain
// bends a little rather than running ruled.
constexpr float RoughCost = 0.9f;
constexpr float RoughScale = 220;
constexpr std::uint32_t RoughSeed = 321;
// This is 8.75 cells. A cell 12.75 cells off the planned line is 4 beyond it, which adds 1.4 to
// each step that lands there.
constexpr float FreeStray = 70.0f / RouteCell;
constexpr float StrayCost = 0.35f;
// Cells this near a road's ends are open whatever lies there: a road may end at a shore.
constexpr double OpenAtEnds = 3;
// The route is handed back every few cells, for the path smoother to round.
constexpr std::size_t KeepEvery = 4;

} // namespace

// The extra column and row let the grid take in both position 0 and the last multiple of RouteCell
// within the map.
RouteGround::RouteGround(const Shores& shores, const std::vector<RiverCourse>& rivers)
    : cols_(MapWidth / RouteCell + 1), rows_(MapHeight / RouteCell + 1) {
    const auto cells = static_cast<std::size_t>(cols_) * rows_;
    std::vector<float> height(cells);
    std::vector<float> rough(cells);
    water_.assign(cells, Dry);
    // Each band writes just the cells of its own rows, so the bands need no locking.
    parallelBands(rows_, [&](int begin, int end) {
        for (int j = begin; j < end; ++j) {
            for (int i = 0; i < cols_; ++i) {
                const double x = i * RouteCell;
                const double y = j * RouteCell;
                const std::size_t c = static_cast<std::size_t>(j) * cols_ + i;
                height[c] = landHeight(x, y);
                rough[c] = RoughCost * fractalNoise(static_cast<float>(x), static_cast<float>(y),
                                                    RoughScale, 2, RoughSeed);
                if (shores.seaSide(x, y) < RoadFromShore || shores.lakeSide(x, y) < RoadFromShore) {
                    water_[c] = OpenWater;
                }
            }
        }
    });
    for (const RiverCourse& river : rivers) {
        for (const RiverSample& s : river.samples) {
            const int i = static_cast<int>(std::lround(s.at.x / RouteCell));
            const int j = static_cast<int>(std::lround(s.at.y / RouteCell));
            if (i >= 0 && j >= 0 && i < cols_ && j < rows_) {
                std::uint8_t& w = water_[static_cast<std::size_t>(j) * cols_ + i];
                // A river marks the cells under its centre line, whatever its width, and a cell
                // already open water stays so.
                w = std::max(w, RiverCell);
            }
        }
    }
    steepness_.assign(cells, 0.0f);
    // Slopes need the heights of neighbouring rows, so this pass must wait until all the bands are
    // done. Indices are clamped, so border cells read themselves in place of a neighbour off the
    // grid.
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < cols_; ++i) {
            auto h = [&](int a, int b) {
                return height[static_cast<std::size_t>(std::clamp(b, 0, rows_ - 1)) * cols_ +
                              std::clamp(a, 0, cols_ - 1)];
            };
            const float dx = (h(i + 1, j) - h(i - 1, j)) / (2.0f * RouteCell);
            const float dy = (h(i, j + 1) - h(i, j - 1)) / (2.0f * RouteCell);
            const float slope = std::sqrt(dx * dx + dy * dy) * SlopeScale;
            const std::size_t c = static_cast<std::size_t>(j) * cols_ + i;
            steepness_[c] = SlopeCost * slope * slope + rough[c];
        }
    }
}

// Needs at least one waypoint. The way begins and ends exactly on the first and last waypoints;
// those between only shape the planned line and need not be touched.
std::vector<Point> RouteGround::route(std::span<const Point> waypoints) const {
    const auto cells = static_cast<std::size_t>(cols_) * rows_;
    const auto cols = static_cast<std::size_t>(cols_);
    auto colOf = [cols](std::size_t c) { return static_cast<double>(c % cols); };
    auto rowOf = [cols](std::size_t c) {
        const std::size_t row = c / cols;
        return static_cast<double>(row);
    };
    auto cellOf = [this](Point p) {
        // Cells stand at multiples of RouteCell, hence the rounding to the nearest; a point off
        // the map falls to the border cell.
        const int i = std::clamp(static_cast<int>(std::lround(p.x / RouteCell)), 0, cols_ - 1);
        const int j = std::clamp(static_cast<int>(std::lround(p.y / RouteCell)), 0, rows_ - 1);
        return static_cast<std::size_t>(j) * cols_ + i;
    };
    // How far each cell lies from the planned line, in cells.
    std::vector<std::uint8_t> seeds(cells, 0);
    for (const Point& p : curveThrough(waypoints, RouteCell / 2.0, false)) {
        seeds[cellOf(p)] = 1;
    }
    const DistanceField stray = distanceToSeeds(seeds, cols_, rows_);
    const std::size_t start = cellOf(waypoints.front());
    const std::size_t goal = cellOf(waypoints.back());
    auto nearEnd = [&](std::size_t c) {
        auto near = [&](std::size_t e) {
            return std::hypot(colOf(c) - colOf(e), rowOf(c) - rowOf(e)) <= OpenAtEnds;
        };
        return near(start) || near(goal);
    };

    constexpr float Unreached = std::numeric_limits<float>::max();
    std::vector<float> cost(cells, Unreached);
    // The value `cells`, one past the last index, means that no cell leads here.
    std::vector<std::size_t> from(cells, cells);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Counted in cells, like the step costs, so that the two can be added.
    auto estimate = [&](std::size_t c) {
        return static_cast<float>(std::hypot(colOf(c) - colOf(goal), rowOf(c) - rowOf(goal)));
    };
    cost[start] = 0;
    open.emplace(estimate(start), start);
    // Steps to the sixteen cells round about, so a road may run at any of sixteen headings and
    // not only along the grid and its diagonals.
    static constexpr std::array<std::array<int, 2>, 16> Steps{{{1, 0},
                                                               {-1, 0},
                                                               {0, 1},
                                                               {0, -1},
                                                               {1, 1},
                                                               {1, -1},
                                                               {-1, 1},
                                                               {-1, -1},
                                                               {2, 1},
                                                               {2, -1},
                                                               {-2, 1},
                                                               {-2, -1},
                                                               {1, 2},
                                                               {1, -2},
                                                               {-1, 2},
                                                               {-1, -2}}};
    while (!open.empty()) {
        const auto [f, c] = open.top();
        open.pop();
        if (c == goal) {
            break;
        }
        // A cell is queued again whenever a cheaper way to it is found, and its older entries stay
        // in the queue. Such an entry carries a higher cost than the cell now has and is dropped
        // here; the small margin absorbs float rounding from adding and subtracting the estimate.
        if (f - estimate(c) > cost[c] + 1e-3f) {
            continue;
        }
        const int i = static_cast<int>(c % cols_);
        const int j = static_cast<int>(c / cols_);
        for (const auto& step : Steps) {
            const int ni = i + step[0];
            const int nj = j + step[1];
            if (ni < 0 || nj < 0 || ni >= cols_ || nj >= rows_) {
                continue;
            }
            const std::size_t n = static_cast<std::size_t>(nj) * cols_ + ni;
            const bool open_ = nearEnd(n);
            // A long step must not jump over water: the cell it passes is looked at too.
            const std::size_t past =
                static_cast<std::size_t>(j + step[1] / 2) * cols_ + (i + step[0] / 2);
            // Halving is integer division: step (2, 1) passes (i + 1, j), while for a step to one
            // of the eight adjoining cells the halves are 0 and the cell looked at is the one
            // being left.
            if ((water_[n] == OpenWater || water_[past] == OpenWater) && !open_) {
                continue;
            }
            const auto length = static_cast<float>(std::hypot(step[0], step[1]));
            float through = length * (1 + steepness_[n]) +
                            StrayCost * std::max(0.0f, stray.distance[n] - FreeStray);
            // Leaving a river cell is charged as well as entering it. Two short steps into and out
            // of a river one cell wide add 60, while one long step over it adds 30.
            if ((water_[n] == RiverCell || water_[past] == RiverCell) && !open_) {
                through += BridgeCost;
            }
            // There is no list of finished cells: a cell already expanded is opened again if a
            // cheaper way turns up.
            if (cost[c] + through < cost[n]) {
                cost[n] = cost[c] + through;
                from[n] = c;
                open.emplace(cost[n] + estimate(n), n);
            }
        }
    }
    std::vector<Point> cellsOnWay;
    // If the search never reached the goal, its link is still `cells` and the walk stops after one
    // cell, so the way returned is just the two end waypoints.
    for (std::size_t c = goal; c != cells; c = from[c]) {
        cellsOnWay.push_back({colOf(c) * RouteCell, rowOf(c) * RouteCell});
        if (c == start) {
            break;
        }
    }
    std::reverse(cellsOnWay.begin(), cellsOnWay.end());
    std::vector<Point> way{waypoints.front()};
    // The exact end waypoints stand in for the end cells, and a kept cell must lie at least two
    // steps before the goal so that the last points do not crowd. Of 11 cells, numbers 4 and 8 are
    // kept; of 10, only number 4.
    for (std::size_t k = KeepEvery; k + KeepEvery / 2 < cellsOnWay.size(); k += KeepEvery) {
        way.push_back(cellsOnWay[k]);
    }
    way.push_back(waypoints.back());
    return way;
}

} // namespace velmora::mapgen
