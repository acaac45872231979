#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 32> Camps{{{
    {"Camps Place 001", "2790", "1310"},
    {"Camps Place 002", "327", "1363"},
    {"Camps Place 003", "364", "1416"},
    {"Camps Place 004", "401", "1469"},
    {"Camps Place 005", "438", "1522"},
    {"Camps Place 006", "475", "1575"},
    {"Camps Place 007", "512", "1628"},
    {"Camps Place 008", "549", "1681"},
    {"Camps Place 009", "586", "1734"},
    {"Camps Place 010", "623", "1787"},
    {"Camps Place 011", "660", "1840"},
    {"Camps Place 012", "697", "1893"},
    {"Camps Place 013", "734", "1946"},
    {"Camps Place 014", "771", "1999"},
    {"Camps Place 015", "808", "2052"},
    {"Camps Place 016", "845", "2105"},
    {"Camps Place 017", "882", "2158"},
    {"Camps Place 018", "919", "311"},
    {"Camps Place 019", "956", "364"},
    {"Camps Place 020", "993", "417"},
    {"Camps Place 021", "1030", "470"},
    {"Camps Place 022", "1067", "523"},
    {"Camps Place 023", "1104", "576"},
    {"Camps Place 024", "1141", "629"},
    {"Camps Place 025", "1178", "682"},
    {"Camps Place 026", "1215", "735"},
    {"Camps Place 027", "1252", "788"},
    {"Camps Place 028", "1289", "841"},
    {"Camps Place 029", "1326", "894"},
    {"Camps Place 030", "1363", "947"},
    {"Camps Place 031", "1400", "1000"},
    {"Camps Place 032", "1437", "1053"},
}}};
// clang-format on

} // namespace velmora::catalogue
