#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 30> LeyawiinPlaces{{{
    {"Ahdarji's House",              "981",  "711"},
    {"Alval Uvani's House",          "917",  "1025"},
    {"Best Goods and Guarantees",    "825",  "199"},
    {"City Watch Barracks",          "1150", "300"},
    {"City Watch Barracks",          "1190", "340"},
    {"Cormorant Inn",                "420",  "880"},
    {"Marsh Gate",                   "1300", "620"},
    {"The Great Chapel of Zenithar", "620",  "500"},
    {"The Great Chapel of Zenithar", "670",  "470"},
    {"The Great Chapel of Zenithar", "670",  "535"},
    {"Velmora",                      "1365", "287"},
    {"Velmora",                      "1437", "453"},
    {"Vendra Isk's House",           "380",  "400"},
    {"Verdigris Bell Tower",         "760",  "650"},
    {"Vesper Hall",                  "1080", "500"},
    {"Vintner's Wharf",              "201",  "640"},
    {"Violet Reed Apothecary",       "560",  "760"},
    {"Voss Tallow's House",          "1150", "900"},
    {"Wading Heron Inn",             "1457", "700"},
    {"Warden's Keep",                "1000", "300"},
    {"Water Gate",                   "240",  "380"},
    {"Weavers' Row",                 "700",  "880"},
    {"West Dock",                    "230",  "900"},
    {"Wharfmaster's Office",         "420",  "1010"},
    {"Willowmere Garden",            "860",  "420"},
    {"Wynn Orrick's House",          "500",  "300"},
    {"Yarrow Cobb's House",          "1200", "760"},
    {"Yellowfin Fishmarket",         "640",  "1010"},
    {"Zarela Doon's House",          "360",  "600"},
    {"Zephyr Lane Ropewalk",         "1050", "1000"},
}}};
// clang-format on

} // namespace velmora::catalogue
