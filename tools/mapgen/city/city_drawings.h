#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/city_places.h"
#include "tools/mapgen/city/city_plans.h"
#include "tools/mapgen/province/land_plan.h"

#include <QRgb>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::mapgen {

// The colours of a city's roofs and walls on the province map.
struct TownStyle {
    QRgb roof;
    QRgb roofShade;
    QRgb wall;
};

// How a city stands on the province map: a walled town of houses, or a ring of districts round
// a spire on its island.
enum class TownForm : std::uint8_t { Walled, IslandRing };

// Everything the generator needs to draw one city, on the province map and on its own map. One
// record per city; nothing else in the generator tells one city from another.
struct CityDrawing {
    catalogue::CityId id;     // the city it draws
    std::string_view picture; // the catalogue's picture of the city's map
    TownForm form;
    TownStyle style;
    bool housesOverRiver; // houses on stilts over the river within the walls
    bool piers;           // wooden piers run from the harbour's shore into the bay
    bool nameOnLand;      // the city's name on the province map is written over land
    // The row of the province's Cities table where the city's keep is drawn; 0: no keep.
    std::size_t keepRow;
    std::uint32_t townSeed; // the province map's noise for its houses and walls
    std::uint32_t mapSeed;  // the noise of the city's own map
    CityPlan (*plan)();
};

// The records in the order of catalogue::CityDirectories.
extern const std::array<CityDrawing, catalogue::CityDirectories.size()> CityDrawings;

// Where a directory stands in catalogue::CityDirectories, found by its table of rows.
std::size_t directoryIndex(const catalogue::CityDirectory& city);

const CityDrawing& cityDrawing(const catalogue::CityDirectory& city);

// The middle of the city's walls on the province map, from its record.
constexpr Point wallCentre(const catalogue::CityDirectory& city) {
    return {static_cast<double>(city.walls.x), static_cast<double>(city.walls.y)};
}

// The plan of the directory's map, drawn up once.
const CityPlan& cityPlan(const catalogue::CityDirectory& city);

} // namespace velmora::mapgen
