#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 36> SkingradPlaces{{{
    {"All Things Alchemical",        "469",  "348"},
    {"Ambroise Canne's House",       "166",  "1003"},
    {"Bernadette Peneles' House",    "370",  "1065"},
    {"Cellarers' Guild",             "640",  "420"},
    {"East Gate",                    "880",  "620"},
    {"Fennick Thorn's House",        "300",  "480"},
    {"Garrow Lane Bakery",           "560",  "760"},
    {"Hammer and Tongs",             "240",  "820"},
    {"Hammer and Tongs",             "285",  "850"},
    {"Hammer and Tongs",             "240",  "885"},
    {"Hilltop Watch",                "760",  "320"},
    {"Ivel Marsh's House",           "700",  "900"},
    {"Lower Market",                 "480",  "940"},
    {"Nerstarel's House",            "380",  "620"},
    {"Nerstarel's House",            "420",  "650"},
    {"Oakbarrel Cellars",            "620",  "1040"},
    {"Rosamund Vey's House",         "860",  "930"},
    {"South Gate",                   "540",  "1098"},
    {"Surilie Brothers' House",      "160",  "640"},
    {"Surilie Brothers' House",      "200",  "680"},
    {"Surilie Brothers' House",      "160",  "720"},
    {"Tamika's House",               "600",  "560"},
    {"Tamika's House",               "640",  "590"},
    {"The Great Chapel of Julianos", "480",  "500"},
    {"The Great Chapel of Julianos", "530",  "470"},
    {"The Great Chapel of Julianos", "530",  "530"},
    {"The West Weald",               "70",   "560"},
    {"The West Weald",               "961",  "760"},
    {"The West Weald",               "820",  "253"},
    {"Two Sister Lodge",             "760",  "700"},
    {"Two Sister Lodge",             "800",  "730"},
    {"Upper Market",                 "560",  "650"},
    {"Vintry Hall",                  "300",  "560"},
    {"West Weald Inn",               "760",  "1080"},
    {"West Weald Inn",               "800",  "1050"},
    {"Wren Calder's House",          "180",  "920"},
}}};
// clang-format on

} // namespace velmora::catalogue
