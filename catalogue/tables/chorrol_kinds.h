#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/tables/chorrol_places.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr std::array<KindOfRow, 42> ChorrolKinds{{
    {"Alberic Litte's House",     BuildingKind::House},
    {"Alberic Litte's House",     BuildingKind::House},
    {"Arborwatch - My House",     BuildingKind::House},
    {"Ashgrove Stables",          BuildingKind::Hall},
    {"Briarcombe Tannery",        BuildingKind::Shop},
    {"Chapel of Stendarr",        BuildingKind::Chapel},
    {"Chapel of Stendarr",        BuildingKind::Chapel},
    {"Chapel of Stendarr",        BuildingKind::Chapel},
    {"Chorrol Castle Gate Tower", BuildingKind::Tower},
    {"Chorrol Castle Gate Tower", BuildingKind::Tower},
    {"Chorrol Market Square",     BuildingKind::Spot},
    {"Copperleaf Maps",           BuildingKind::Shop},
    {"East Gate",                 BuildingKind::Gate},
    {"Elder Oak Plaza",           BuildingKind::Spot},
    {"Ferrin Ashdown's House",    BuildingKind::House},
    {"Fighters Guild",            BuildingKind::Hall},
    {"Fighters Guild",            BuildingKind::Hall},
    {"Fighters Guild",            BuildingKind::Hall},
    {"Forest Gate",               BuildingKind::Gate},
    {"Hollin Pry's House",        BuildingKind::House},
    {"Lantern Moth Inn",          BuildingKind::Inn},
    {"Maddock Ferrow's House",    BuildingKind::House},
    {"Modryn Oreyn's House",      BuildingKind::House},
    {"Modryn Oreyn's House",      BuildingKind::House},
    {"Mossgate Well",             BuildingKind::Spot},
    {"Oakhold Keep",              BuildingKind::Castle},
    {"Pellam Drey's House",       BuildingKind::House},
    {"Quill and Acorn Bookshop",  BuildingKind::Shop},
    {"Rennick's Provisions",      BuildingKind::Shop},
    {"Reynald Jemane's House",    BuildingKind::House},
    {"Reynald Jemane's House",    BuildingKind::House},
    {"Saddlewright's Hall",       BuildingKind::Hall},
    {"South Gate",                BuildingKind::Gate},
    {"Tanglebranch Alehouse",     BuildingKind::Inn},
    {"The Great Forest",          BuildingKind::Land},
    {"The Great Forest",          BuildingKind::Land},
    {"The Old Mill",              BuildingKind::Hall},
    {"Thornfield Orchard",        BuildingKind::Spot},
    {"Timbermark Lodge",          BuildingKind::Inn},
    {"Vilena Donton's House",     BuildingKind::House},
    {"Vilena Donton's House",     BuildingKind::House},
    {"Vilena Donton's House",     BuildingKind::House},
}};
// clang-format on
static_assert(kindsMatchRows(ChorrolKinds, ChorrolPlaces));

} // namespace velmora::catalogue
