#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 26> AnvilPlaces{{{
    {"AnvilPlaces Place 001", "200", "200"},
    {"AnvilPlaces Place 002", "223", "217"},
    {"AnvilPlaces Place 003", "246", "234"},
    {"AnvilPlaces Place 004", "269", "251"},
    {"AnvilPlaces Place 005", "292", "268"},
    {"AnvilPlaces Place 006", "315", "285"},
    {"AnvilPlaces Place 007", "338", "302"},
    {"AnvilPlaces Place 008", "361", "319"},
    {"AnvilPlaces Place 009", "384", "336"},
    {"AnvilPlaces Place 010", "407", "353"},
    {"AnvilPlaces Place 011", "430", "370"},
    {"AnvilPlaces Place 012", "453", "387"},
    {"AnvilPlaces Place 013", "476", "404"},
    {"AnvilPlaces Place 014", "499", "421"},
    {"AnvilPlaces Place 015", "522", "438"},
    {"AnvilPlaces Place 016", "545", "455"},
    {"AnvilPlaces Place 017", "568", "472"},
    {"AnvilPlaces Place 018", "591", "489"},
    {"AnvilPlaces Place 019", "614", "506"},
    {"AnvilPlaces Place 020", "637", "523"},
    {"AnvilPlaces Place 021", "660", "540"},
    {"AnvilPlaces Place 022", "683", "557"},
    {"AnvilPlaces Place 023", "706", "574"},
    {"AnvilPlaces Place 024", "729", "591"},
    {"AnvilPlaces Place 025", "752", "608"},
    {"AnvilPlaces Place 026", "775", "625"},
}}};
// clang-format on

} // namespace velmora::catalogue
