#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 33> Cities{{{
    {"Cities Place 001", "2066", "1954"},
    {"Cities Place 002", "2103", "2007"},
    {"Cities Place 003", "2140", "2060"},
    {"Cities Place 004", "2177", "2113"},
    {"Cities Place 005", "2214", "2166"},
    {"Cities Place 006", "2251", "319"},
    {"Cities Place 007", "2288", "372"},
    {"Cities Place 008", "2325", "425"},
    {"Cities Place 009", "2362", "478"},
    {"Cities Place 010", "2399", "531"},
    {"Cities Place 011", "2436", "584"},
    {"Cities Place 012", "2473", "637"},
    {"Cities Place 013", "2510", "690"},
    {"Cities Place 014", "2547", "743"},
    {"Cities Place 015", "2584", "796"},
    {"Cities Place 016", "2621", "849"},
    {"Cities Place 017", "2658", "902"},
    {"Cities Place 018", "2695", "955"},
    {"Cities Place 019", "2732", "1008"},
    {"Cities Place 020", "2769", "1061"},
    {"Cities Place 021", "306", "1114"},
    {"Cities Place 022", "343", "1167"},
    {"Cities Place 023", "380", "1220"},
    {"Cities Place 024", "417", "1273"},
    {"Cities Place 025", "454", "1326"},
    {"Cities Place 026", "491", "1379"},
    {"Cities Place 027", "528", "1432"},
    {"Cities Place 028", "565", "1485"},
    {"Cities Place 029", "602", "1538"},
    {"Cities Place 030", "639", "1591"},
    {"Cities Place 031", "676", "1644"},
    {"Cities Place 032", "713", "1697"},
    {"Cities Place 033", "750", "1750"},
}}};
// clang-format on

} // namespace velmora::catalogue
