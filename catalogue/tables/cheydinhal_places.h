#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 30> CheydinhalPlaces{{{
    {"Abandoned House",            "1094", "1004"},
    {"Aldos Othran's House",       "935",  "1152"},
    {"Bazur Gro-Gharz's House",    "1085", "769"},
    {"Blackwillow Tavern",         "420",  "520"},
    {"Bridge Street Bakery",       "540",  "760"},
    {"Castellan's Hall",           "900",  "330"},
    {"Cheydinhal Fighter's Guild", "300",  "900"},
    {"Cheydinhal Fighter's Guild", "345",  "935"},
    {"Copper Kettle Inn",          "820",  "560"},
    {"Dravin Sul's House",         "250",  "330"},
    {"Eastbank Mill",              "760",  "1000"},
    {"Gorvath's Forge",            "960",  "880"},
    {"Heron Bridge",               "698",  "1180"},
    {"Lamplit Arcade",             "460",  "1120"},
    {"Merrow Falk's House",        "260",  "1200"},
    {"North Gate",                 "470",  "153"},
    {"Old Stone Bridge",           "644",  "640"},
    {"Riverview",                  "545",  "400"},
    {"Riverview",                  "555",  "455"},
    {"Saldrin Vey's House",        "1000", "520"},
    {"South Gate",                 "480",  "1375"},
    {"Tessaly Orm's House",        "180",  "620"},
    {"The Great Chapel of Arkay",  "900",  "1300"},
    {"The Great Chapel of Arkay",  "960",  "1270"},
    {"The Great Chapel of Arkay",  "960",  "1330"},
    {"The Nibenay Basin",          "108",  "900"},
    {"The Nibenay Basin",          "1185", "250"},
    {"Thistledown Apothecary",     "380",  "700"},
    {"Weir Lane Cooperage",        "820",  "760"},
    {"Yewdale Stables",            "300",  "1330"},
}}};
// clang-format on

} // namespace velmora::catalogue
