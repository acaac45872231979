#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 50> FortRuins{{{
    {"Arkved's Tower",      "2278", "971"},
    {"Crowhaven",           "201",  "1369"},
    {"Fathis Aren's Tower", "2074", "1683"},
    {"Fort Ashlar",         "621",  "756"},
    {"Fort Balcombe",       "1982", "582"},
    {"Fort Barrowgate",     "2782", "568"},
    {"Fort Blackthorn",     "1446", "1525"},
    {"Fort Brackwater",     "1453", "902"},
    {"Fort Caldris",        "2026", "2151"},
    {"Fort Cinderfell",     "780",  "1342"},
    {"Fort Corvel",         "2735", "407"},
    {"Fort Dawnmere",       "351",  "474"},
    {"Fort Drayle",         "1541", "1235"},
    {"Fort Dunmoor",        "2530", "1001"},
    {"Fort Elmstead",       "1481", "1861"},
    {"Fort Emberwatch",     "2829", "1307"},
    {"Fort Fallowmere",     "2148", "2089"},
    {"Fort Farrowdale",     "560",  "1641"},
    {"Fort Galeborn",       "1320", "384"},
    {"Fort Greymantle",     "321",  "1350"},
    {"Fort Gullcrest",      "1758", "1360"},
    {"Fort Harrowick",      "1273", "384"},
    {"Fort Hollin",         "1589", "1857"},
    {"Fort Ironhelm",       "1186", "1008"},
    {"Fort Jessamine",      "2009", "2118"},
    {"Fort Keldon",         "360",  "1287"},
    {"Fort Kestrel",        "1167", "401"},
    {"Fort Larkspur",       "447",  "829"},
    {"Fort Lowmoor",        "1606", "1414"},
    {"Fort Marrowick",      "2457", "1246"},
    {"Fort Mistral",        "1523", "1613"},
    {"Fort Nettlebed",      "1510", "1023"},
    {"Fort Oakhelm",        "2579", "2015"},
    {"Fort Pellam",         "557",  "1375"},
    {"Fort Quarrel",        "1936", "425"},
    {"Fort Ravensmoor",     "467",  "1130"},
    {"Fort Rookhollow",     "2318", "1672"},
    {"Fort Sablewood",      "2696", "777"},
    {"Fort Saltmarsh",      "2661", "2359"},
    {"Fort Stonereach",     "1300", "826"},
    {"Fort Tallow",         "2581", "1755"},
    {"Fort Thistlewood",    "685",  "1568"},
    {"Fort Umbrel",         "2568", "427"},
    {"Fort Valcrest",       "724",  "418"},
    {"Fort Wardle",         "2047", "1971"},
    {"Fort Westerhold",     "2567", "997"},
    {"Fort Whitlow",        "1618", "1582"},
    {"Fort Wyvernmoor",     "1501", "973"},
    {"Fort Yarrow",         "2180", "2183"},
    {"Fort Zephyr",         "224",  "1307"},
}}};
// clang-format on

} // namespace velmora::catalogue
