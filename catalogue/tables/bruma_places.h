#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 28> BrumaPlaces{{{
    {"Arnora's House",        "676",  "1090"},
    {"Baenlin's House",       "889",  "369"},
    {"Baenlin's House",       "951",  "415"},
    {"Bellhammer Forge",      "350",  "820"},
    {"Cold Hearth Tavern",    "560",  "640"},
    {"East Gate",             "961",  "700"},
    {"Frostmantle Hall",      "600",  "260"},
    {"Great Chapel of Talos", "420",  "480"},
    {"Great Chapel of Talos", "470",  "450"},
    {"Great Chapel of Talos", "470",  "515"},
    {"Hearthstone Bakery",    "700",  "820"},
    {"Hrolda Stenn's House",  "300",  "640"},
    {"Icewell Square",        "600",  "500"},
    {"Istrius Brolus' House", "800",  "560"},
    {"Istrius Brolus' House", "840",  "600"},
    {"Kjeld Varro's House",   "480",  "960"},
    {"Northwind Watch",       "800",  "230"},
    {"Ordrik Falsk's House",  "850",  "920"},
    {"Pinewood Longhouse",    "300",  "360"},
    {"Runestone Plaza",       "580",  "760"},
    {"Sigrun Vale's House",   "800",  "1020"},
    {"Snowgate Stables",      "260",  "1040"},
    {"South Gate",            "480",  "1070"},
    {"Thaw Street Furrier",   "680",  "380"},
    {"The Jerall Mountains",  "205",  "180"},
    {"The Jerall Mountains",  "900",  "161"},
    {"Ulfrey Moss's House",   "250",  "500"},
    {"Whitecap Chandlery",    "900",  "780"},
}}};
// clang-format on

} // namespace velmora::catalogue
