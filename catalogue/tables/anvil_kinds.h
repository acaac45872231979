#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/tables/anvil_places.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr std::array<KindOfRow, 26> AnvilKinds{{
    {"Abandoned House",             BuildingKind::AbandonedHouse},
    {"Anvil Mages Guild",           BuildingKind::Hall},
    {"Arvena Thelas' House",        BuildingKind::House},
    {"Beacon Rock Lighthouse",      BuildingKind::Tower},
    {"Brinehook Fishery",           BuildingKind::Hall},
    {"Chapel of Dibella",           BuildingKind::Chapel},
    {"Chapel of Dibella",           BuildingKind::Chapel},
    {"Chapel of Dibella",           BuildingKind::Chapel},
    {"East Gate",                   BuildingKind::Gate},
    {"Harbour Gate",                BuildingKind::Gate},
    {"Heinrich Oaken-Hull's House", BuildingKind::House},
    {"Heinrich Oaken-Hull's House", BuildingKind::House},
    {"Jesan Sextius' House",        BuildingKind::House},
    {"Jesan Sextius' House",        BuildingKind::House},
    {"Mariners' Guild",             BuildingKind::Hall},
    {"Newheim the Portly's House",  BuildingKind::House},
    {"Newheim the Portly's House",  BuildingKind::House},
    {"Pinarus Inventius House",     BuildingKind::House},
    {"Pinarus Inventius House",     BuildingKind::House},
    {"Saltmarket Square",           BuildingKind::Spot},
    {"Seawatch Keep",               BuildingKind::Castle},
    {"The Count's Arms",            BuildingKind::Inn},
    {"The Count's Arms",            BuildingKind::Inn},
    {"The Gold Coast",              BuildingKind::Land},
    {"The Gold Coast",              BuildingKind::Land},
    {"The Gold Coast",              BuildingKind::Land},
}};
// clang-format on
static_assert(kindsMatchRows(AnvilKinds, AnvilPlaces));

} // namespace velmora::catalogue
