#pragma once

#include "catalogue/province_places.h"
#include "tools/mapgen/province/land_plan.h"
#include "tools/mapgen/province/rivers.h"
#include "tools/mapgen/province/shore.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora::mapgen {

// What a place is drawn as: the symbol its category's record names.
using Category = catalogue::SymbolKind;
inline constexpr std::size_t CategoryCount = catalogue::CategoryCount;

// One row of a province table with its point converted.
struct ProvincePlace {
    Category category;
    std::size_t row; // 1-based, as the tables count
    std::string_view name;
    int x;
    int y;
    bool mayStandAtWater; // Anvil's harbour front and the Imperial City's island
};

// Every row of the ten province tables, in table order.
std::vector<ProvincePlace> provincePlaces();

// Every doomstone point, heavenly stones first, each table in its order.
struct StonePoint {
    std::string_view name;
    int x;
    int y;
};
std::vector<StonePoint> doomstonePoints();

// The points the water keeps clear of: every place that must stand on land, every stone, and
// the bridge's landing on the lake's west shore.
std::vector<Point> dryPoints(const std::vector<ProvincePlace>& places,
                             const std::vector<StonePoint>& stones);

// The land around every place that must stand on land, and around every stone, is kept dry.
inline constexpr double PlaceLandRadius = 16;
inline constexpr double StoneLandRadius = 10;
inline constexpr double PoolClearance = 26;

enum class Ground : std::uint8_t { Land, Sea, Lake, River, Pool, Bridge };

struct Road;

// What covers each pixel of the province map: the plan's shapes roughened by noise, the
// rivers laid along their courses, the pools of the marsh, and dry land kept around the places
// and stones and along the roads through the marsh.
class SurfaceMask {
public:
    static SurfaceMask build(const std::vector<ProvincePlace>& places,
                             const std::vector<StonePoint>& stones, const std::vector<Road>& roads,
                             const Shores& shores, const std::vector<RiverCourse>& rivers);

    int width() const { return width_; }
    int height() const { return height_; }
    Ground at(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    bool isWater(int x, int y) const {
        const Ground g = at(x, y);
        return g == Ground::Sea || g == Ground::Lake || g == Ground::River || g == Ground::Pool;
    }
    // Width of the river at a river pixel, for drawing; 0 elsewhere.
    float riverWidth(int x, int y) const {
        return riverWidth_[static_cast<std::size_t>(y) * width_ + x];
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Ground> cells_;
    std::vector<float> riverWidth_;
};

} // namespace velmora::mapgen
