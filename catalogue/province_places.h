#pragma once

#include "catalogue/tables/camps.h"
#include "catalogue/tables/caves.h"
#include "catalogue/tables/cities.h"
#include "catalogue/tables/daedric_shrines.h"
#include "catalogue/tables/elven_ruins.h"
#include "catalogue/tables/fort_ruins.h"
#include "catalogue/tables/inns.h"
#include "catalogue/tables/landmarks.h"
#include "catalogue/tables/mines.h"
#include "catalogue/tables/settlements.h"

#include <array>
#include <span>
#include <string_view>

namespace velmora::catalogue {

// The ten category tables of the province map, in the order in which HoverRegions joins them.
struct CategoryTable {
    std::string_view caption;
    std::span<const PlaceEntry> places;
};

inline constexpr std::array<CategoryTable, 10> CategoryTables{{
    {"Elven Ruins", ElvenRuins.rows()},
    {"Daedric Shrines", DaedricShrines.rows()},
    {"Landmarks", Landmarks.rows()},
    {"Settlements", Settlements.rows()},
    {"Fort Ruins", FortRuins.rows()},
    {"Caves", Caves.rows()},
    {"Mines", Mines.rows()},
    {"Camps", Camps.rows()},
    {"Inns", Inns.rows()},
    {"Cities", Cities.rows()},
}};

inline constexpr std::size_t ProvincePlaceCount = 350;

} // namespace velmora::catalogue
