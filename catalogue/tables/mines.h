#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 25> Mines{{{
    {"Mines Place 001", "1865", "1885"},
    {"Mines Place 002", "1902", "1938"},
    {"Mines Place 003", "1939", "1991"},
    {"Mines Place 004", "1976", "2044"},
    {"Mines Place 005", "2013", "2097"},
    {"Mines Place 006", "2050", "2150"},
    {"Mines Place 007", "2087", "303"},
    {"Mines Place 008", "2124", "356"},
    {"Mines Place 009", "2161", "409"},
    {"Mines Place 010", "2198", "462"},
    {"Mines Place 011", "2235", "515"},
    {"Mines Place 012", "2272", "568"},
    {"Mines Place 013", "2309", "621"},
    {"Mines Place 014", "2346", "674"},
    {"Mines Place 015", "2383", "727"},
    {"Mines Place 016", "2420", "780"},
    {"Mines Place 017", "2457", "833"},
    {"Mines Place 018", "2494", "886"},
    {"Mines Place 019", "2531", "939"},
    {"Mines Place 020", "2568", "992"},
    {"Mines Place 021", "2605", "1045"},
    {"Mines Place 022", "2642", "1098"},
    {"Mines Place 023", "2679", "1151"},
    {"Mines Place 024", "2716", "1204"},
    {"Mines Place 025", "2753", "1257"},
}}};
// clang-format on

} // namespace velmora::catalogue
