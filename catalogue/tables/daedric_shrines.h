#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 15> DaedricShrines{{{
    {"Azura's Shrine",         "2365", "373"},
    {"Boethia's Shrine",       "2644", "990"},
    {"Clavicu's Viles Shrine", "1520", "1070"},
    {"Dravenna's Shrine",      "246",  "1208"},
    {"Eskarth's Shrine",       "855",  "582"},
    {"Gorvaine's Shrine",      "2661", "1947"},
    {"Ithmora's Shrine",       "1308", "228"},
    {"Kelvessa's Shrine",      "1533", "1905"},
    {"Morvane's Shrine",       "981",  "1196"},
    {"Nyxarra's Shrine",       "2671", "1508"},
    {"Orsthul's Shrine",       "756",  "249"},
    {"Qethra's Shrine",        "1103", "808"},
    {"Sorrowen's Shrine",      "1483", "2015"},
    {"Tharvok's Shrine",       "2518", "947"},
    {"Zuraki's Shrine",        "764",  "1602"},
}}};
// clang-format on

} // namespace velmora::catalogue
