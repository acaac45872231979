/*
 * Decides what ground each map pixel has and how wide the river on it is, and supplies the place,
 * stone and river points used for that. SurfaceMask::build works in layers: planGround gives the
 * first ground, the samples of each river are stamped over it as discs, and dry discs are then
 * cleared around places and stones. Later layers overwrite earlier ones, so their order decides
 * the result. The seeds are fixed or taken from a river's name, so repeated calls give the same
 * shapes.
 */
#include "tools/mapgen/surface.h"

#include "catalogue/catalogue.h"
#include "tools/mapgen/noise.h"
#include "tools/mapgen/paths.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

// A category's number is its index into CategoryTables, and provincePlaces turns the index back
// into a category, so both must keep the same order. The build stops if the sizes differ or one of
// these three slots moves.
static_assert(catalogue::CategoryTables.size() == CategoryCount);
static_assert(catalogue::CategoryTables[static_cast<std::size_t>(Category::ElvenRuin)].caption ==
              "Elven Ruins");
static_assert(catalogue::CategoryTables[static_cast<std::size_t>(Category::Cave)].caption ==
              "Caves");
static_assert(catalogue::CategoryTables[static_cast<std::size_t>(Category::City)].caption ==
              "Cities");

namespace {

int coordinate(std::string_view text) {
    return catalogue::StrToInt(text).value_or(0);
}

// Anvil's docks and lighthouse stand at the harbour; the Imperial City's gates and quays stand on
// the island's rim.
bool cityPlaceAtWater(int x, int y) {
    const Point p{static_cast<double>(x), static_cast<double>(y)};
    const Point harbour{(AnvilHarbour.left + AnvilHarbour.right) / 2, AnvilHarbour.top + 10};
    return distance(p, harbour) < 60 || distance(p, LakeCentre) < IslandRadius + 25;
}

float noiseAt(double x, double y, float scale, std::uint32_t seed) {
    return fractalNoise(static_cast<float>(x), static_cast<float>(y), scale, 4, seed) * 2 - 1;
}

bool inArea(const Area& a, double x, double y) {
    return x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;
}

Ground planGround(double x, double y) {
    const double coast = y - coastLineY(x);
    // With noise between -1 and 1 the coast moves by at most 9 + 2.5 = 11.5 pixels, so 24 on
    // either side holds all it can change. Larger factors need a wider band, or the outline is cut
    // off.
    const bool nearCoast = coast > -24 && coast < 24;
    const bool nearStrip = x < WestSeaRight + 24 && y > WestSeaTop - 24;
    if (coast >= 24) {
        return Ground::Sea;
    }
    if (nearCoast || nearStrip) {
        const double rough = noiseAt(x, y, 70, 11) * 9 + noiseAt(x, y, 14, 12) * 2.5;
        if (coast + rough > 0) {
            return Ground::Sea;
        }
        // The western strip widens downwards as a square root and is full after 90 pixels; 22.5
        // pixels below its top it is already half as wide as WestSeaRight.
        const double strip =
            WestSeaRight * std::sqrt(std::clamp((y - WestSeaTop) / 90.0, 0.0, 1.0));
        if (x + rough < strip) {
            return Ground::Sea;
        }
    }
    if (inArea(AnvilHarbour, x, y) || inArea(AnvilDockInlet, x, y)) {
        return Ground::Sea;
    }
    const double dx = (x - LakeCentre.x) / LakeRadiusX;
    const double dy = (y - LakeCentre.y) / LakeRadiusY;
    const double lakeRadius = std::sqrt(dx * dx + dy * dy);
    if (lakeRadius > 1.08) {
        return Ground::Land;
    }
    // The radius is 1 on the lake's ellipse. The noise shifts the shore by at most 10 / 240, about
    // 0.042, so inside 0.92 it need not be asked.
    if (lakeRadius > 0.92 &&
        lakeRadius >= 1 + (noiseAt(x, y, 60, 21) * 8 + noiseAt(x, y, 12, 22) * 2) / 240) {
        return Ground::Land;
    }
    const double fromCentre = distance({x, y}, LakeCentre);
    if (fromCentre < IslandRadius + 6 &&
        IslandRadius + noiseAt(x, y, 30, 23) * 4 - fromCentre > 0) {
        return Ground::Land;
    }
    const double bx = BridgeWestEnd.x - LakeCentre.x;
    const double by = BridgeWestEnd.y - LakeCentre.y;
    // t gives the nearest point on the bridge's axis, 0 at the lake's centre and 1 at the west
    // end. Shore and island have returned already, so the deck replaces only lake.
    const double t = std::clamp(
        ((x - LakeCentre.x) * bx + (y - LakeCentre.y) * by) / (bx * bx + by * by), 0.0, 1.0);
    if (distance({x, y}, {LakeCentre.x + t * bx, LakeCentre.y + t * by}) <= BridgeHalfWidth) {
        return Ground::Bridge;
    }
    return Ground::Lake;
}

// The box is cut to the map, so a centre may lie beyond the edge. A disc of radius 0.4 at (10.5,
// 10.5) reaches no pixel and visits none.
template <class Visit> void forDisc(Point c, double radius, int width, int height, Visit visit) {
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - radius)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(c.x + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - radius)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(c.y + radius)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (std::hypot(x - c.x, y - c.y) <= radius) {
                visit(x, y);
            }
        }
    }
}

} // namespace

std::vector<ProvincePlace> provincePlaces() {
    std::vector<ProvincePlace> places;
    for (std::size_t t = 0; t < catalogue::CategoryTables.size(); ++t) {
        const auto category = static_cast<Category>(t);
        std::size_t row = 0;
        for (const catalogue::PlaceEntry& entry : catalogue::CategoryTables[t].places) {
            const int x = coordinate(entry.X);
            const int y = coordinate(entry.Y);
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

std::vector<RiverSample> riverSamples(const River& river) {
    // The seed depends on the name alone, so the mask and paintTerrain get the same course from
    // separate calls. Nine letters starting with S give 100 + 63 + 83 = 246. The name must not be
    // empty.
    const std::uint32_t seed = 100u + static_cast<std::uint32_t>(river.name.size()) * 7u +
                               static_cast<std::uint32_t>(river.name.front());
    const std::vector<Point> path = smoothPath(river.course, 1.0, 14.0, seed);
    std::vector<RiverSample> samples;
    samples.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const double t = path.size() > 1 ? static_cast<double>(i) / (path.size() - 1) : 0.0;
        samples.push_back(
            {path[i], river.sourceWidth + (river.mouthWidth - river.sourceWidth) * t});
    }
    return samples;
}

SurfaceMask SurfaceMask::build() {
    SurfaceMask mask;
    mask.width_ = MapWidth;
    mask.height_ = MapHeight;
    mask.cells_.resize(static_cast<std::size_t>(MapWidth) * MapHeight);
    mask.riverWidth_.assign(mask.cells_.size(), 0.0f);
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            mask.cells_[static_cast<std::size_t>(y) * MapWidth + x] = planGround(x, y);
        }
    }
    for (const River& river : Rivers) {
        for (const RiverSample& s : riverSamples(river)) {
            forDisc(s.at, s.width / 2, MapWidth, MapHeight, [&](int x, int y) {
                const std::size_t i = static_cast<std::size_t>(y) * MapWidth + x;
                // Rivers replace land only, so a mouth running into sea or lake leaves that water
                // alone. Where discs overlap, the greatest width stays.
                if (mask.cells_[i] == Ground::Land) {
                    mask.cells_[i] = Ground::River;
                }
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
            // This has to follow the rivers, since it removes them from under a marker; the width
            // is cleared along with the ground.
            if (mask.cells_[i] != Ground::Bridge) {
                mask.cells_[i] = Ground::Land;
                mask.riverWidth_[i] = 0;
            }
        });
    };
    for (const ProvincePlace& place : provincePlaces()) {
        const Point c{static_cast<double>(place.x), static_cast<double>(place.y)};
        keepDry(c, place.mayStandAtWater ? 4.0 : PlaceLandRadius);
    }
    for (const StonePoint& stone : doomstonePoints()) {
        keepDry({static_cast<double>(stone.x), static_cast<double>(stone.y)}, StoneLandRadius);
    }
    return mask;
}

} // namespace velmora::mapgen
