#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 31> Settlements{{{
    {"Settlements Place 001", "575", "475"},
    {"Settlements Place 002", "612", "528"},
    {"Settlements Place 003", "649", "581"},
    {"Settlements Place 004", "686", "634"},
    {"Settlements Place 005", "723", "687"},
    {"Settlements Place 006", "760", "740"},
    {"Settlements Place 007", "797", "793"},
    {"Settlements Place 008", "834", "846"},
    {"Settlements Place 009", "871", "899"},
    {"Settlements Place 010", "908", "952"},
    {"Settlements Place 011", "945", "1005"},
    {"Settlements Place 012", "982", "1058"},
    {"Settlements Place 013", "1019", "1111"},
    {"Settlements Place 014", "1056", "1164"},
    {"Settlements Place 015", "1093", "1217"},
    {"Settlements Place 016", "1130", "1270"},
    {"Settlements Place 017", "1167", "1323"},
    {"Settlements Place 018", "1204", "1376"},
    {"Settlements Place 019", "1241", "1429"},
    {"Settlements Place 020", "1278", "1482"},
    {"Settlements Place 021", "1315", "1535"},
    {"Settlements Place 022", "1352", "1588"},
    {"Settlements Place 023", "1389", "1641"},
    {"Settlements Place 024", "1426", "1694"},
    {"Settlements Place 025", "1463", "1747"},
    {"Settlements Place 026", "1500", "1800"},
    {"Settlements Place 027", "1537", "1853"},
    {"Settlements Place 028", "1574", "1906"},
    {"Settlements Place 029", "1611", "1959"},
    {"Settlements Place 030", "1648", "2012"},
    {"Settlements Place 031", "1685", "2065"},
}}};
// clang-format on

} // namespace velmora::catalogue
