#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 16> Inns{{{
    {"Bay Roan Stables",        "2056", "1496"},
    {"Black Waterside Stables", "2369", "684"},
    {"Brina Cross Inn",         "354",  "1375"},
    {"Brookside Tavern",        "771",  "1445"},
    {"Copper Kettle Tavern",    "1340", "826"},
    {"Drowsy Ferret Inn",       "678",  "998"},
    {"Gilded Goose Inn",        "1230", "1245"},
    {"Hearthstone Inn",         "1700", "300"},
    {"Horse Whisperer Stables", "321",  "1480"},
    {"Lantern Hill Inn",        "2520", "640"},
    {"Miller's Rest Inn",       "2215", "1826"},
    {"Old Crow Tavern",         "2197", "1783"},
    {"Red Stag Inn",            "1867", "377"},
    {"Silver Bell Inn",         "1530", "900"},
    {"Wayfarer's Lamp Tavern",  "2300", "2238"},
    {"Willowbend Stables",      "1165", "706"},
}}};
// clang-format on

} // namespace velmora::catalogue
