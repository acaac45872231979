#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 9> Landmarks{{{
    {"Landmarks Place 001", "2742", "1898"},
    {"Landmarks Place 002", "2779", "1951"},
    {"Landmarks Place 003", "316", "2004"},
    {"Landmarks Place 004", "353", "2057"},
    {"Landmarks Place 005", "390", "2110"},
    {"Landmarks Place 006", "427", "2163"},
    {"Landmarks Place 007", "464", "316"},
    {"Landmarks Place 008", "501", "369"},
    {"Landmarks Place 009", "538", "422"},
}}};
// clang-format on

} // namespace velmora::catalogue
