#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 25> Mines{{{
    {"Abandoned Mine",  "2934", "1411"},
    {"Barren Mine",     "2407", "1875"},
    {"Belletors Folly", "585",  "1490"},
    {"Blackvein Mine",  "378",  "1130"},
    {"Brassdeep Mine",  "2715", "1396"},
    {"Brightlode Mine", "2641", "373"},
    {"Cinderpit Mine",  "1293", "1815"},
    {"Copperfold Mine", "422",  "890"},
    {"Corvane Mine",    "328",  "1086"},
    {"Dunmere Mine",    "2661", "1613"},
    {"Duskvein Mine",   "1227", "295"},
    {"Emberlode Mine",  "1748", "1744"},
    {"Ettinrock Mine",  "814",  "944"},
    {"Fairlode Mine",   "2834", "653"},
    {"Fellrock Mine",   "2850", "361"},
    {"Forsaken Mine",   "897",  "1263"},
    {"Flooded Mine",    "1163", "1665"},
    {"Goldmoss Mine",   "2677", "1235"},
    {"Ironbark Mine",   "733",  "635"},
    {"Northpick Mine",  "1059", "347"},
    {"Pillaged Mine ",  "1079", "710"},
    {"Redfern Mine",    "856",  "984"},
    {"Saltcliff Mine",  "2664", "1032"},
    {"Tinmarrow Mine",  "1306", "1523"},
    {"Wolfvein Mine",   "2921", "2345"},
}}};
// clang-format on

} // namespace velmora::catalogue
