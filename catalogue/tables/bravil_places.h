#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 24> BravilPlaces{{{
    {"A Warlock's Luck",       "660",  "509"},
    {"Aleran Locke's House",   "528",  "394"},
    {"Andragil's House",       "760",  "335"},
    {"Bridgewarden's Post",    "1075", "700"},
    {"Castle Reedholm",        "1346", "470"},
    {"Dockside Warehouse",     "1190", "800"},
    {"Eel and Oar Tavern",     "700",  "760"},
    {"Fenna Roake's House",    "455",  "600"},
    {"Great Chapel of Mara",   "320",  "250"},
    {"Great Chapel of Mara",   "355",  "289"},
    {"Great Chapel of Mara",   "321",  "325"},
    {"Hallen Drub's House",    "980",  "420"},
    {"Lantern Quay",           "540",  "790"},
    {"Mossback Market",        "880",  "470"},
    {"North Gate",             "840",  "86"},
    {"Odwin Harle's House",    "610",  "250"},
    {"Reedcutters' Hall",      "1180", "300"},
    {"Silt Street Fishmonger", "800",  "640"},
    {"Sunken Bell Inn",        "1120", "560"},
    {"Tallow and Twine",       "700",  "160"},
    {"The Heron's Rest",       "1000", "200"},
    {"Ulma Brisk's House",     "1250", "650"},
    {"Vessa Marl's House",     "400",  "470"},
    {"Willowbank Stables",     "1010", "61"},
}}};
// clang-format on

} // namespace velmora::catalogue
