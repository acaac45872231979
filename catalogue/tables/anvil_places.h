#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 26> AnvilPlaces{{{
    {"Abandoned House",             "613",  "415"},
    {"Anvil Mages Guild",           "756",  "360"},
    {"Arvena Thelas' House",        "523",  "204"},
    {"Beacon Rock Lighthouse",      "123",  "520"},
    {"Brinehook Fishery",           "330",  "640"},
    {"Chapel of Dibella",           "640",  "240"},
    {"Chapel of Dibella",           "690",  "205"},
    {"Chapel of Dibella",           "700",  "265"},
    {"East Gate",                   "1150", "430"},
    {"Harbour Gate",                "470",  "470"},
    {"Heinrich Oaken-Hull's House", "540",  "560"},
    {"Heinrich Oaken-Hull's House", "580",  "600"},
    {"Jesan Sextius' House",        "880",  "250"},
    {"Jesan Sextius' House",        "925",  "280"},
    {"Mariners' Guild",             "640",  "680"},
    {"Newheim the Portly's House",  "1000", "480"},
    {"Newheim the Portly's House",  "1040", "520"},
    {"Pinarus Inventius House",     "820",  "430"},
    {"Pinarus Inventius House",     "860",  "460"},
    {"Saltmarket Square",           "800",  "560"},
    {"Seawatch Keep",               "1040", "230"},
    {"The Count's Arms",            "930",  "620"},
    {"The Count's Arms",            "970",  "650"},
    {"The Gold Coast",              "1261", "330"},
    {"The Gold Coast",              "1230", "775"},
    {"The Gold Coast",              "640",  "89"},
}}};
// clang-format on

} // namespace velmora::catalogue
