#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/tables/cheydinhal_places.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr std::array<KindOfRow, 30> CheydinhalKinds{{
    {"Abandoned House",            BuildingKind::AbandonedHouse},
    {"Aldos Othran's House",       BuildingKind::House},
    {"Bazur Gro-Gharz's House",    BuildingKind::House},
    {"Blackwillow Tavern",         BuildingKind::Inn},
    {"Bridge Street Bakery",       BuildingKind::Shop},
    {"Castellan's Hall",           BuildingKind::Castle},
    {"Cheydinhal Fighter's Guild", BuildingKind::Hall},
    {"Cheydinhal Fighter's Guild", BuildingKind::Hall},
    {"Copper Kettle Inn",          BuildingKind::Inn},
    {"Dravin Sul's House",         BuildingKind::House},
    {"Eastbank Mill",              BuildingKind::Hall},
    {"Gorvath's Forge",            BuildingKind::Shop},
    {"Heron Bridge",               BuildingKind::Spot},
    {"Lamplit Arcade",             BuildingKind::Spot},
    {"Merrow Falk's House",        BuildingKind::House},
    {"North Gate",                 BuildingKind::Gate},
    {"Old Stone Bridge",           BuildingKind::Spot},
    {"Riverview",                  BuildingKind::House},
    {"Riverview",                  BuildingKind::House},
    {"Saldrin Vey's House",        BuildingKind::House},
    {"South Gate",                 BuildingKind::Gate},
    {"Tessaly Orm's House",        BuildingKind::House},
    {"The Great Chapel of Arkay",  BuildingKind::Chapel},
    {"The Great Chapel of Arkay",  BuildingKind::Chapel},
    {"The Great Chapel of Arkay",  BuildingKind::Chapel},
    {"The Nibenay Basin",          BuildingKind::Land},
    {"The Nibenay Basin",          BuildingKind::Land},
    {"Thistledown Apothecary",     BuildingKind::Shop},
    {"Weir Lane Cooperage",        BuildingKind::Shop},
    {"Yewdale Stables",            BuildingKind::Hall},
}};
// clang-format on
static_assert(kindsMatchRows(CheydinhalKinds, CheydinhalPlaces));

} // namespace velmora::catalogue
