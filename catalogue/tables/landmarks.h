#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 9> Landmarks{{{
    {"Cloud Top",          "1050", "440"},
    {"Dive Rock",          "2544", "343"},
    {"Dragonclaws Rock",   "1921", "186"},
    {"Eldergrove Falls",   "1467", "943"},
    {"Giantstep Ridge",    "1649", "1728"},
    {"Lone Pine Bluff",    "2559", "1363"},
    {"Mirrorwater Spring", "1939", "1429"},
    {"Stormcrown Peak",    "2397", "320"},
    {"Whispering Arch",    "2461", "1577"},
}}};
// clang-format on

} // namespace velmora::catalogue
