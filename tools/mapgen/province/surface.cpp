/*
 * Turns the catalogue's text tables into points on the map and decides what covers each pixel of
 * the province. The points come first: places and stones are read, dryPoints picks those the water
 * must draw back from, and shores worked out from such points come back as an argument of
 * SurfaceMask::build. The build runs in passes over one grid, where a later pass may overwrite an
 * earlier one: plan and pools, pools dried, rivers, and last the land around places and stones.
 * Changing the order of the passes changes the map.
 */
#include "tools/mapgen/province/surface.h"

#include "catalogue/catalogue.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/parallel.h"
#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/province/roads.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

static_assert(catalogue::CategoryTables.size() == CategoryCount);
// The captions pin three enum values to their positions in the tables, so moving one of them on
// one side alone stops the build.
static_assert(catalogue::CategoryTables[static_cast<std::size_t>(Category::ElvenRuin)].caption ==
              "Elven Ruins");
static_assert(catalogue::CategoryTables[static_cast<std::size_t>(Category::Cave)].caption ==
              "Caves");
static_assert(catalogue::CategoryTables[static_cast<std::size_t>(Category::City)].caption ==
              "Cities");

namespace {

// Text that gives no number becomes 0, so a bad row lands on the map's edge instead of stopping
// the run.
int coordinate(std::string_view text) { return catalogue::StrToInt(text).value_or(0); }

// Anvil's docks and lighthouse stand at the harbour; the Imperial City's gates and quays stand on
// the island's rim.
bool cityPlaceAtWater(int x, int y) {
    const Point p{static_cast<double>(x), static_cast<double>(y)};
    // A city that passes is left out of dryPoints and gets only a small dry disc in
    // SurfaceMask::build, so the water can come right up to it.
    return distance(p, AnvilHarbour.centre) < 70 || distance(p, LakeCentre) < IslandRadius + 25;
}

// Maps 0, 0.5 and 1 to -1, 0 and 1, so that the noise can push an edge both ways.
float noiseAt(double x, double y, float scale, std::uint32_t seed) {
    return fractalNoise(static_cast<float>(x), static_cast<float>(y), scale, 4, seed) * 2 - 1;
}

bool inOval(const Oval& o, double x, double y) {
    const double dx = (x - o.centre.x) / o.radiusX;
    const double dy = (y - o.centre.y) / o.radiusY;
    // The noise acts on the squared radius: a value of 1 moves the edge to the root of 1.06, about
    // 1.03 radii.
    return dx * dx + dy * dy <= 1 + noiseAt(x, y, 12, 31) * 0.06;
}

// The first match wins: the sea and Anvil's ovals go before the lake, and the island and the
// bridge are looked for only inside the lake.
Ground planGround(const Shores& shores, double x, double y) {
    if (shores.seaSide(x, y) < 0) {
        return Ground::Sea;
    }
    if (inOval(AnvilHarbour, x, y) || inOval(AnvilDockInlet, x, y)) {
        return Ground::Sea;
    }
    if (!shores.inLake(x, y)) {
        return Ground::Land;
    }
    const double fromCentre = distance({x, y}, LakeCentre);
    // The rim moves by 4 pixels per unit of noise, so the plain distance test with its margin of 6
    // spares the noise for pixels farther out.
    if (fromCentre < IslandRadius + 6 &&
        IslandRadius + noiseAt(x, y, 30, 23) * 4 - fromCentre > 0) {
        return Ground::Land;
    }
    const double bx = BridgeWestEnd.x - LakeCentre.x;
    const double by = BridgeWestEnd.y - LakeCentre.y;
    // The place along the line from the lake's centre (0) to the bridge's west end (1) that is
    // nearest to the pixel; the clamp rounds the bridge off at its ends.
    const double t = std::clamp(
        ((x - LakeCentre.x) * bx + (y - LakeCentre.y) * by) / (bx * bx + by * by), 0.0, 1.0);
    if (distance({x, y}, {LakeCentre.x + t * bx, LakeCentre.y + t * by}) <= BridgeHalfWidth) {
        return Ground::Bridge;
    }
    return Ground::Lake;
}

// Visits the pixels within the radius, clipped to the map, so a centre off the map is allowed. A
// radius of 1 around (10, 10) looks at a box of nine pixels and visits five, as the corners lie at
// a squared distance of 2.
template <class Visit> void forDisc(Point c, double radius, int width, int height, Visit visit) {
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - radius)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(c.x + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - radius)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(c.y + radius)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius) {
                visit(x, y);
            }
        }
    }
}

} // namespace

std::vector<ProvincePlace> provincePlaces() {
    std::vector<ProvincePlace> places;
    for (const catalogue::CategoryTable& table : catalogue::CategoryTables) {
        const Category category = table.symbol;
        std::size_t row = 0;
        for (const catalogue::PlaceEntry& entry : table.places) {
            const int x = coordinate(entry.X);
            const int y = coordinate(entry.Y);
            // Rows count from 1 afresh in each table. Only a city may stand at the water: a place
            // of another category by the harbour is still kept dry.
            places.push_back({category, ++row, entry.Name, x, y,
                              category == Category::City && cityPlaceAtWater(x, y)});
        }
    }
    return places;
}

std::vector<StonePoint> doomstonePoints() {
    std::vector<StonePoint> stones;
    for (const auto& stone : catalogue::HeavenlyDoomstones) {
        stones.push_back({stone.Name, coordinate(stone.X), coordinate(stone.Y)});
    }
    for (const auto& stone : catalogue::BirthsignDoomstones) {
        stones.push_back({stone.Name, coordinate(stone.X), coordinate(stone.Y)});
    }
    return stones;
}

std::vector<Point> dryPoints(const std::vector<ProvincePlace>& places,
                             const std::vector<StonePoint>& stones) {
    std::vector<Point> dry;
    for (const ProvincePlace& place : places) {
        // A dry point makes Shores push the water away, which would pull the shore back from the
        // harbour and the island's quays.
        if (!place.mayStandAtWater) {
            dry.push_back({static_cast<double>(place.x), static_cast<double>(place.y)});
        }
    }
    for (const StonePoint& stone : stones) {
        dry.push_back({static_cast<double>(stone.x), static_cast<double>(stone.y)});
    }
    dry.push_back(BridgeWestEnd);
    return dry;
}

namespace {

bool poolAt(double x, double y) {
    const double margin = 60;
    const double inside =
        std::min({x - Marsh.left, Marsh.right - x, y - Marsh.top, Marsh.bottom - y});
    if (inside < -margin) {
        return false;
    }
    // Full strength needs some depth: with noise at 0, the marsh's rim gives 0 and 60 pixels
    // inside gives 1, which lowers the bar for a pool from 0.67 to 0.62. Below 0.2 there is no
    // pool, so the marsh ends in a ragged line.
    const double edge = std::clamp((inside + noiseAt(x, y, 80, 41) * margin) / margin, 0.0, 1.0);
    const float n = fractalNoise(static_cast<float>(x), static_cast<float>(y), 26, 3, 42);
    return n > 0.67 - 0.05 * edge && edge > 0.2;
}

} // namespace

SurfaceMask SurfaceMask::build(const std::vector<ProvincePlace>& places,
                               const std::vector<StonePoint>& stones,
                               const std::vector<Road>& roads, const Shores& shores,
                               const std::vector<RiverCourse>& rivers) {
    SurfaceMask mask;
    mask.width_ = MapWidth;
    mask.height_ = MapHeight;
    mask.cells_.resize(static_cast<std::size_t>(MapWidth) * MapHeight);
    mask.riverWidth_.assign(mask.cells_.size(), 0.0f);
    // A band writes only its own rows and a pixel's ground depends on its position alone, so the
    // bands need no locking.
    parallelBands(MapHeight, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            for (int x = 0; x < MapWidth; ++x) {
                Ground g = planGround(shores, x, y);
                if (g == Ground::Land && poolAt(x, y)) {
                    g = Ground::Pool;
                }
                mask.cells_[static_cast<std::size_t>(y) * MapWidth + x] = g;
            }
        }
    });
    auto dryPools = [&](Point c, double radius) {
        forDisc(c, radius, MapWidth, MapHeight, [&](int x, int y) {
            Ground& g = mask.cells_[static_cast<std::size_t>(y) * MapWidth + x];
            if (g == Ground::Pool) {
                g = Ground::Land;
            }
        });
    };
    for (const ProvincePlace& place : places) {
        dryPools({static_cast<double>(place.x), static_cast<double>(place.y)}, PoolClearance);
    }
    for (const Road& road : roads) {
        // Taking every second point leaves no gap as long as the points taken lie closer together
        // than the disc's width of 18 pixels.
        for (std::size_t i = 0; i < road.path.size(); i += 2) {
            dryPools(road.path[i], 9);
        }
    }
    for (const RiverCourse& river : rivers) {
        for (const RiverSample& s : river.samples) {
            forDisc(s.at, s.width / 2, MapWidth, MapHeight, [&](int x, int y) {
                const std::size_t i = static_cast<std::size_t>(y) * MapWidth + x;
                // A river replaces land only, so it stops at the sea, the lake, a pool or the
                // bridge.
                if (mask.cells_[i] == Ground::Land) {
                    mask.cells_[i] = Ground::River;
                }
                // Tested afresh, not as an else, so a pixel under several samples keeps the
                // widest: widths 6 and 8 give 8.
                if (mask.cells_[i] == Ground::River) {
                    mask.riverWidth_[i] =
                        std::max(mask.riverWidth_[i], static_cast<float>(s.width));
                }
            });
        }
    }
    auto keepDry = [&](Point c, double radius) {
        forDisc(c, radius, MapWidth, MapHeight, [&](int x, int y) {
            const std::size_t i = static_cast<std::size_t>(y) * MapWidth + x;
            // This pass comes last so that it wins over sea, lake, river and pool alike. Clearing
            // the width too keeps it at 0 wherever there is no river.
            if (mask.cells_[i] != Ground::Bridge) {
                mask.cells_[i] = Ground::Land;
                mask.riverWidth_[i] = 0;
            }
        });
    };
    for (const ProvincePlace& place : places) {
        const Point c{static_cast<double>(place.x), static_cast<double>(place.y)};
        keepDry(c, place.mayStandAtWater ? 4.0 : PlaceLandRadius);
    }
    for (const StonePoint& stone : stones) {
        keepDry({static_cast<double>(stone.x), static_cast<double>(stone.y)}, StoneLandRadius);
    }
    return mask;
}

} // namespace velmora::mapgen
