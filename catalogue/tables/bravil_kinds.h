#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/tables/bravil_places.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr std::array<KindOfRow, 24> BravilKinds{{
    {"A Warlock's Luck",       BuildingKind::Shop},
    {"Aleran Locke's House",   BuildingKind::House},
    {"Andragil's House",       BuildingKind::House},
    {"Bridgewarden's Post",    BuildingKind::Hall},
    {"Castle Reedholm",        BuildingKind::Castle},
    {"Dockside Warehouse",     BuildingKind::Hall},
    {"Eel and Oar Tavern",     BuildingKind::Inn},
    {"Fenna Roake's House",    BuildingKind::House},
    {"Great Chapel of Mara",   BuildingKind::Chapel},
    {"Great Chapel of Mara",   BuildingKind::Chapel},
    {"Great Chapel of Mara",   BuildingKind::Chapel},
    {"Hallen Drub's House",    BuildingKind::House},
    {"Lantern Quay",           BuildingKind::Spot},
    {"Mossback Market",        BuildingKind::Spot},
    {"North Gate",             BuildingKind::Gate},
    {"Odwin Harle's House",    BuildingKind::House},
    {"Reedcutters' Hall",      BuildingKind::Hall},
    {"Silt Street Fishmonger", BuildingKind::Shop},
    {"Sunken Bell Inn",        BuildingKind::Inn},
    {"Tallow and Twine",       BuildingKind::Shop},
    {"The Heron's Rest",       BuildingKind::Inn},
    {"Ulma Brisk's House",     BuildingKind::House},
    {"Vessa Marl's House",     BuildingKind::House},
    {"Willowbank Stables",     BuildingKind::Hall},
}};
// clang-format on
static_assert(kindsMatchRows(BravilKinds, BravilPlaces));

} // namespace velmora::catalogue
