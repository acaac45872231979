/*
 * Holds the fixed table of city records and the lookups that lead from a catalogue directory to
 * its record and its plan. Both lookups go through directoryIndex, which matches on the city's id
 * and gives one position that serves the record table and the plan table alike. Plans are built
 * from the records' plan functions at the first request and kept from then on, so later requests
 * cost only the search.
 */
#include "tools/mapgen/city/city_drawings.h"

#include "catalogue/tables/anvil_kinds.h"
#include "catalogue/tables/bravil_kinds.h"
#include "catalogue/tables/bruma_kinds.h"
#include "catalogue/tables/cheydinhal_kinds.h"
#include "catalogue/tables/chorrol_kinds.h"
#include "catalogue/tables/imperial_city_kinds.h"
#include "catalogue/tables/leyawiin_kinds.h"
#include "catalogue/tables/skingrad_kinds.h"

#include <algorithm>
#include <cassert>

namespace velmora::mapgen {

namespace {

// Values follow the field order of TownStyle: roof, shaded roof, wall. All three are plain QRgb,
// so a swapped pair still compiles. Several cities share a set: a change to RedRoofs recolours
// Anvil, Skingrad and Chorrol together.
constexpr TownStyle RedRoofs{qRgb(176, 78, 52), qRgb(132, 54, 36), qRgb(132, 124, 112)};
constexpr TownStyle ThatchRoofs{qRgb(140, 100, 64), qRgb(104, 72, 44), qRgb(120, 104, 82)};
constexpr TownStyle SlateRoofs{qRgb(98, 104, 118), qRgb(72, 76, 90), qRgb(128, 124, 120)};
constexpr TownStyle TimberRoofs{qRgb(118, 84, 64), qRgb(86, 58, 44), qRgb(122, 114, 104)};
constexpr TownStyle MarbleRoofs{qRgb(168, 150, 130), qRgb(130, 114, 98), qRgb(220, 214, 200)};

} // namespace

// The array's size comes from the directories, so a record too many fails to compile, but one too
// few leaves a zeroed record whose null plan pointer cityPlan would call. A new directory
// therefore needs its record here, at the same position.
const std::array<CityDrawing, catalogue::CityDirectories.size()> CityDrawings{{
    {.id = catalogue::CityId::Bravil,
     .picture = "bravil",
     .form = TownForm::Walled,
     .style = ThatchRoofs,
     .housesOverRiver = true,
     .piers = false,
     .nameOnLand = true,
     .keepRow = 9,
     .townSeed = 720,
     .mapSeed = 0x553caabbu,
     .plan = bravilPlan},
    {.id = catalogue::CityId::Anvil,
     .picture = "anvil",
     .form = TownForm::Walled,
     .style = RedRoofs,
     .housesOverRiver = false,
     .piers = true,
     .nameOnLand = true,
     .keepRow = 0,
     .townSeed = 710,
     .mapSeed = 0xb7a2a875u,
     .plan = anvilPlan},
    {.id = catalogue::CityId::Skingrad,
     .picture = "skin",
     .form = TownForm::Walled,
     .style = RedRoofs,
     .housesOverRiver = false,
     .piers = false,
     .nameOnLand = true,
     .keepRow = 14,
     .townSeed = 780,
     .mapSeed = 0x3e9fd120u,
     .plan = skingradPlan},
    {.id = catalogue::CityId::Chorrol,
     .picture = "chorrol",
     .form = TownForm::Walled,
     .style = RedRoofs,
     .housesOverRiver = false,
     .piers = false,
     .nameOnLand = true,
     .keepRow = 12,
     .townSeed = 750,
     .mapSeed = 0xaa4143c8u,
     .plan = chorrolPlan},
    {.id = catalogue::CityId::Bruma,
     .picture = "bruma",
     .form = TownForm::Walled,
     .style = SlateRoofs,
     .housesOverRiver = false,
     .piers = false,
     .nameOnLand = true,
     .keepRow = 10,
     .townSeed = 730,
     .mapSeed = 0xefb01d22u,
     .plan = brumaPlan},
    {.id = catalogue::CityId::Leyawiin,
     .picture = "ley",
     .form = TownForm::Walled,
     .style = ThatchRoofs,
     .housesOverRiver = false,
     .piers = false,
     .nameOnLand = true,
     .keepRow = 13,
     .townSeed = 770,
     .mapSeed = 0xe08f0fd3u,
     .plan = leyawiinPlan},
    {.id = catalogue::CityId::Cheydinhal,
     .picture = "chey",
     .form = TownForm::Walled,
     .style = TimberRoofs,
     .housesOverRiver = false,
     .piers = false,
     .nameOnLand = true,
     .keepRow = 11,
     .townSeed = 740,
     .mapSeed = 0x4311b30cu,
     .plan = cheydinhalPlan},
    {.id = catalogue::CityId::ImperialCity,
     .picture = "icmap",
     .form = TownForm::IslandRing,
     .style = MarbleRoofs,
     .housesOverRiver = false,
     .piers = false,
     .nameOnLand = false,
     .keepRow = 0,
     .townSeed = 901,
     .mapSeed = 0x303c513bu,
     .plan = imperialCityPlan},
}};

// The drawings stand in the order of the directories (the province map reads the two side by
// side); a city's own drawing is found by its id.
std::size_t directoryIndex(const catalogue::CityDirectory& city) {
    // The city's id must be in the table: with no match the search ends at end() and the result
    // equals the table's size, one past the last valid index.
    return static_cast<std::size_t>(
        std::find_if(CityDrawings.begin(), CityDrawings.end(),
                     [&city](const CityDrawing& d) { return d.id == city.id; }) -
        CityDrawings.begin());
}

const CityDrawing& cityDrawing(const catalogue::CityDirectory& city) {
    return CityDrawings[directoryIndex(city)];
}

const CityPlan& cityPlan(const catalogue::CityDirectory& city) {
    // The first call builds the plans of all the cities, not just the one asked for. A local
    // static is initialised once even when threads race to it, and it lives until the program
    // ends, so callers may keep the returned reference.
    static const std::array<CityPlan, CityDrawings.size()> plans = [] {
        std::array<CityPlan, CityDrawings.size()> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = CityDrawings[i].plan();
        }
        return all;
    }();
    return plans[directoryIndex(city)];
}

} // namespace velmora::mapgen
