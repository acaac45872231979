#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 42> ChorrolPlaces{{{
    {"Alberic Litte's House",     "311",  "785"},
    {"Alberic Litte's House",     "357",  "711"},
    {"Arborwatch - My House",     "681",  "473"},
    {"Ashgrove Stables",          "700",  "990"},
    {"Briarcombe Tannery",        "1100", "900"},
    {"Chapel of Stendarr",        "1200", "600"},
    {"Chapel of Stendarr",        "1250", "570"},
    {"Chapel of Stendarr",        "1250", "635"},
    {"Chorrol Castle Gate Tower", "870",  "200"},
    {"Chorrol Castle Gate Tower", "950",  "200"},
    {"Chorrol Market Square",     "800",  "560"},
    {"Copperleaf Maps",           "860",  "480"},
    {"East Gate",                 "1450", "620"},
    {"Elder Oak Plaza",           "760",  "700"},
    {"Ferrin Ashdown's House",    "520",  "600"},
    {"Fighters Guild",            "560",  "300"},
    {"Fighters Guild",            "610",  "270"},
    {"Fighters Guild",            "610",  "335"},
    {"Forest Gate",               "205",  "620"},
    {"Hollin Pry's House",        "1000", "780"},
    {"Lantern Moth Inn",          "640",  "820"},
    {"Maddock Ferrow's House",    "1150", "300"},
    {"Modryn Oreyn's House",      "450",  "900"},
    {"Modryn Oreyn's House",      "490",  "940"},
    {"Mossgate Well",             "420",  "450"},
    {"Oakhold Keep",              "910",  "59"},
    {"Pellam Drey's House",       "1300", "820"},
    {"Quill and Acorn Bookshop",  "1050", "560"},
    {"Rennick's Provisions",      "900",  "880"},
    {"Reynald Jemane's House",    "1350", "420"},
    {"Reynald Jemane's House",    "1390", "460"},
    {"Saddlewright's Hall",       "340",  "340"},
    {"South Gate",                "820",  "1055"},
    {"Tanglebranch Alehouse",     "1150", "750"},
    {"The Great Forest",          "121",  "500"},
    {"The Great Forest",          "1559", "800"},
    {"The Old Mill",              "260",  "950"},
    {"Thornfield Orchard",        "1380", "950"},
    {"Timbermark Lodge",          "580",  "1000"},
    {"Vilena Donton's House",     "935",  "375"},
    {"Vilena Donton's House",     "960",  "330"},
    {"Vilena Donton's House",     "989",  "407"},
}}};
// clang-format on

} // namespace velmora::catalogue
