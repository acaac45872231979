#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/tables/skingrad_places.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr std::array<KindOfRow, 36> SkingradKinds{{
    {"All Things Alchemical",        BuildingKind::Shop},
    {"Ambroise Canne's House",       BuildingKind::House},
    {"Bernadette Peneles' House",    BuildingKind::House},
    {"Cellarers' Guild",             BuildingKind::Hall},
    {"East Gate",                    BuildingKind::Gate},
    {"Fennick Thorn's House",        BuildingKind::House},
    {"Garrow Lane Bakery",           BuildingKind::Shop},
    {"Hammer and Tongs",             BuildingKind::Shop},
    {"Hammer and Tongs",             BuildingKind::Shop},
    {"Hammer and Tongs",             BuildingKind::Shop},
    {"Hilltop Watch",                BuildingKind::Tower},
    {"Ivel Marsh's House",           BuildingKind::House},
    {"Lower Market",                 BuildingKind::Spot},
    {"Nerstarel's House",            BuildingKind::House},
    {"Nerstarel's House",            BuildingKind::House},
    {"Oakbarrel Cellars",            BuildingKind::Shop},
    {"Rosamund Vey's House",         BuildingKind::House},
    {"South Gate",                   BuildingKind::Gate},
    {"Surilie Brothers' House",      BuildingKind::House},
    {"Surilie Brothers' House",      BuildingKind::House},
    {"Surilie Brothers' House",      BuildingKind::House},
    {"Tamika's House",               BuildingKind::House},
    {"Tamika's House",               BuildingKind::House},
    {"The Great Chapel of Julianos", BuildingKind::Chapel},
    {"The Great Chapel of Julianos", BuildingKind::Chapel},
    {"The Great Chapel of Julianos", BuildingKind::Chapel},
    {"The West Weald",               BuildingKind::Land},
    {"The West Weald",               BuildingKind::Land},
    {"The West Weald",               BuildingKind::Land},
    {"Two Sister Lodge",             BuildingKind::Inn},
    {"Two Sister Lodge",             BuildingKind::Inn},
    {"Upper Market",                 BuildingKind::Spot},
    {"Vintry Hall",                  BuildingKind::Hall},
    {"West Weald Inn",               BuildingKind::Inn},
    {"West Weald Inn",               BuildingKind::Inn},
    {"Wren Calder's House",          BuildingKind::House},
}};
// clang-format on
static_assert(kindsMatchRows(SkingradKinds, SkingradPlaces));

} // namespace velmora::catalogue
