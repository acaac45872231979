#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 16> Inns{{{
    {"Inns Place 001", "1474", "1106"},
    {"Inns Place 002", "1511", "1159"},
    {"Inns Place 003", "1548", "1212"},
    {"Inns Place 004", "1585", "1265"},
    {"Inns Place 005", "1622", "1318"},
    {"Inns Place 006", "1659", "1371"},
    {"Inns Place 007", "1696", "1424"},
    {"Inns Place 008", "1733", "1477"},
    {"Inns Place 009", "1770", "1530"},
    {"Inns Place 010", "1807", "1583"},
    {"Inns Place 011", "1844", "1636"},
    {"Inns Place 012", "1881", "1689"},
    {"Inns Place 013", "1918", "1742"},
    {"Inns Place 014", "1955", "1795"},
    {"Inns Place 015", "1992", "1848"},
    {"Inns Place 016", "2029", "1901"},
}}};
// clang-format on

} // namespace velmora::catalogue
