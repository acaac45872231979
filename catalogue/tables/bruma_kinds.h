#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/tables/bruma_places.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr std::array<KindOfRow, 28> BrumaKinds{{
    {"Arnora's House",        BuildingKind::House},
    {"Baenlin's House",       BuildingKind::House},
    {"Baenlin's House",       BuildingKind::House},
    {"Bellhammer Forge",      BuildingKind::Shop},
    {"Cold Hearth Tavern",    BuildingKind::Inn},
    {"East Gate",             BuildingKind::Gate},
    {"Frostmantle Hall",      BuildingKind::Castle},
    {"Great Chapel of Talos", BuildingKind::Chapel},
    {"Great Chapel of Talos", BuildingKind::Chapel},
    {"Great Chapel of Talos", BuildingKind::Chapel},
    {"Hearthstone Bakery",    BuildingKind::Shop},
    {"Hrolda Stenn's House",  BuildingKind::House},
    {"Icewell Square",        BuildingKind::Spot},
    {"Istrius Brolus' House", BuildingKind::House},
    {"Istrius Brolus' House", BuildingKind::House},
    {"Kjeld Varro's House",   BuildingKind::House},
    {"Northwind Watch",       BuildingKind::Tower},
    {"Ordrik Falsk's House",  BuildingKind::House},
    {"Pinewood Longhouse",    BuildingKind::Hall},
    {"Runestone Plaza",       BuildingKind::Spot},
    {"Sigrun Vale's House",   BuildingKind::House},
    {"Snowgate Stables",      BuildingKind::Hall},
    {"South Gate",            BuildingKind::Gate},
    {"Thaw Street Furrier",   BuildingKind::Shop},
    {"The Jerall Mountains",  BuildingKind::Land},
    {"The Jerall Mountains",  BuildingKind::Land},
    {"Ulfrey Moss's House",   BuildingKind::House},
    {"Whitecap Chandlery",    BuildingKind::Shop},
}};
// clang-format on
static_assert(kindsMatchRows(BrumaKinds, BrumaPlaces));

} // namespace velmora::catalogue
