#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/tables/leyawiin_places.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr std::array<KindOfRow, 30> LeyawiinKinds{{
    {"Ahdarji's House",              BuildingKind::House},
    {"Alval Uvani's House",          BuildingKind::House},
    {"Best Goods and Guarantees",    BuildingKind::Shop},
    {"City Watch Barracks",          BuildingKind::Hall},
    {"City Watch Barracks",          BuildingKind::Hall},
    {"Cormorant Inn",                BuildingKind::Inn},
    {"Marsh Gate",                   BuildingKind::Gate},
    {"The Great Chapel of Zenithar", BuildingKind::Chapel},
    {"The Great Chapel of Zenithar", BuildingKind::Chapel},
    {"The Great Chapel of Zenithar", BuildingKind::Chapel},
    {"Velmora",                      BuildingKind::Land},
    {"Velmora",                      BuildingKind::Land},
    {"Vendra Isk's House",           BuildingKind::House},
    {"Verdigris Bell Tower",         BuildingKind::Tower},
    {"Vesper Hall",                  BuildingKind::Hall},
    {"Vintner's Wharf",              BuildingKind::Spot},
    {"Violet Reed Apothecary",       BuildingKind::Shop},
    {"Voss Tallow's House",          BuildingKind::House},
    {"Wading Heron Inn",             BuildingKind::Inn},
    {"Warden's Keep",                BuildingKind::Castle},
    {"Water Gate",                   BuildingKind::Gate},
    {"Weavers' Row",                 BuildingKind::Spot},
    {"West Dock",                    BuildingKind::Spot},
    {"Wharfmaster's Office",         BuildingKind::Hall},
    {"Willowmere Garden",            BuildingKind::Spot},
    {"Wynn Orrick's House",          BuildingKind::House},
    {"Yarrow Cobb's House",          BuildingKind::House},
    {"Yellowfin Fishmarket",         BuildingKind::Hall},
    {"Zarela Doon's House",          BuildingKind::House},
    {"Zephyr Lane Ropewalk",         BuildingKind::Hall},
}};
// clang-format on
static_assert(kindsMatchRows(LeyawiinKinds, LeyawiinPlaces));

} // namespace velmora::catalogue
