#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 31> Settlements{{{
    {"Aleswell",       "1700", "609"},
    {"Applewatch",     "1654", "290"},
    {"Blankenmarch",   "2345", "2119"},
    {"Bramblecombe",   "615",  "1377"},
    {"Brightwater",    "989",  "1009"},
    {"Calder's Reach", "1038", "640"},
    {"Cobblemoor",     "1357", "223"},
    {"Dunstow",        "1368", "1005"},
    {"Elmsford",       "1860", "1220"},
    {"Fairhollow",     "1494", "889"},
    {"Fenwick",        "2392", "2184"},
    {"Gallowmere",     "2150", "2285"},
    {"Hallowmead",     "1195", "1046"},
    {"Harrowby",       "1779", "388"},
    {"Hearthwick",     "2457", "1003"},
    {"Kettlebrook",    "2182", "759"},
    {"Lindenvale",     "434",  "1131"},
    {"Marrowfield",    "2070", "1287"},
    {"Millbrook",      "2200", "1840"},
    {"Nettlestead",    "295",  "1203"},
    {"Oakhurst",       "376",  "1445"},
    {"Pebbleford",     "1848", "507"},
    {"Rosewold",       "2276", "652"},
    {"Rushmere",       "2031", "1673"},
    {"Sedgewick",      "903",  "1775"},
    {"Stonebridge",    "2261", "1955"},
    {"Thornbury",      "1532", "800"},
    {"Tillingham",     "2048", "1199"},
    {"Wheatley Cross", "1318", "1040"},
    {"Willowmere",     "722",  "1479"},
    {"Wyncombe",       "2450", "1200"},
}}};
// clang-format on

} // namespace velmora::catalogue
