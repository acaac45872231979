#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 32> Camps{{{
    {"Aerins Camp",      "2499", "393"},
    {"Atrene Camp",      "268",  "1348"},
    {"Bawnwatch Camp",   "2174", "1621"},
    {"Birchmoor Camp",   "914",  "816"},
    {"Blackfen Camp",    "2698", "2281"},
    {"Bramblewood Camp", "1473", "1060"},
    {"Brokenspear Camp", "2325", "653"},
    {"Cairnfield Camp",  "674",  "1446"},
    {"Coldspring Camp",  "1923", "552"},
    {"Crowhill Camp",    "1099", "887"},
    {"Dunrock Camp",     "2795", "948"},
    {"Elderbark Camp",   "1398", "824"},
    {"Firebrand Camp",   "2261", "2113"},
    {"Foxrun Camp",      "1965", "1470"},
    {"Gallows Oak Camp", "528",  "1192"},
    {"Greystag Camp",    "1102", "401"},
    {"Hollowmere Camp",  "1365", "1823"},
    {"Ironbrook Camp",   "567",  "1176"},
    {"Lynxpaw Camp",     "2836", "1457"},
    {"Marshlight Camp",  "2722", "2453"},
    {"Mossbank Camp",    "2402", "2261"},
    {"Nightjar Camp",    "662",  "1372"},
    {"Oxbow Camp",       "2025", "1737"},
    {"Pinewatch Camp",   "1001", "420"},
    {"Ravensford Camp",  "2124", "759"},
    {"Redbrush Camp",    "412",  "1343"},
    {"Rushwater Camp",   "2264", "2049"},
    {"Stonecairn Camp",  "825",  "1249"},
    {"Thornmere Camp",   "1344", "1138"},
    {"Timberline Camp",  "2655", "563"},
    {"Wolfhollow Camp",  "1226", "1020"},
    {"Yarrowfield Camp", "1445", "1395"},
}}};
// clang-format on

} // namespace velmora::catalogue
