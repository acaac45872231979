#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 33> Cities{{{
    {"Anvil Castle Gate",               "354",  "1539"},
    {"Anvil Dock Gate",                 "291",  "1523"},
    {"Anvil Ligthouse",                 "280",  "1556"},
    {"Anvil Main Gate",                 "328",  "1499"},
    {"Bravil North Gate",               "2068", "1478"},
    {"Bravil South Gate",               "2000", "1555"},
    {"Bruma North Gate",                "1771", "284"},
    {"Bruma South Gate",                "1800", "330"},
    {"Castle Bravil",                   "1980", "1500"},
    {"Castle Bruma",                    "1760", "300"},
    {"Castle Cheydinhal",               "2440", "720"},
    {"Castle Chorrol",                  "1125", "632"},
    {"Castle Leyawiin",                 "2290", "2205"},
    {"Castle Skingrad",                 "1240", "1300"},
    {"Cheydinhal North Gate",           "2444", "595"},
    {"Cheydinhal West Gate",            "2355", "665"},
    {"Chorrol East Gate",               "1190", "650"},
    {"Chorrol North Gate",              "1158", "612"},
    {"Chorrol South Gate",              "1150", "690"},
    {"Imperial City Bridge Gate",       "1765", "875"},
    {"Imperial City Harbour Ward",      "1880", "915"},
    {"Imperial City Lantern Quarter",   "1800", "815"},
    {"Imperial City Moot Hall",         "1835", "861"},
    {"Imperial City Scholars' Quarter", "1880", "820"},
    {"Imperial City Tanners' Ward",     "1830", "920"},
    {"Leyawiin East Gate",              "2310", "2254"},
    {"Leyawiin South Gate",             "2300", "2280"},
    {"Leyawiin West Gate",              "2205", "2255"},
    {"Skingrad East Gate",              "1215", "1262"},
    {"Skingrad Market Square",          "1192", "1292"},
    {"Skingrad North Gate",             "1215", "1205"},
    {"Skingrad South Gate",             "1185", "1325"},
    {"Skingrad West Gate",              "1124", "1288"},
}}};
// clang-format on

} // namespace velmora::catalogue
