#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 28> BrumaPlaces{{{
    {"BrumaPlaces Place 001", "200", "200"},
    {"BrumaPlaces Place 002", "223", "217"},
    {"BrumaPlaces Place 003", "246", "234"},
    {"BrumaPlaces Place 004", "269", "251"},
    {"BrumaPlaces Place 005", "292", "268"},
    {"BrumaPlaces Place 006", "315", "285"},
    {"BrumaPlaces Place 007", "338", "302"},
    {"BrumaPlaces Place 008", "361", "319"},
    {"BrumaPlaces Place 009", "384", "336"},
    {"BrumaPlaces Place 010", "407", "353"},
    {"BrumaPlaces Place 011", "430", "370"},
    {"BrumaPlaces Place 012", "453", "387"},
    {"BrumaPlaces Place 013", "476", "404"},
    {"BrumaPlaces Place 014", "499", "421"},
    {"BrumaPlaces Place 015", "522", "438"},
    {"BrumaPlaces Place 016", "545", "455"},
    {"BrumaPlaces Place 017", "568", "472"},
    {"BrumaPlaces Place 018", "591", "489"},
    {"BrumaPlaces Place 019", "614", "506"},
    {"BrumaPlaces Place 020", "637", "523"},
    {"BrumaPlaces Place 021", "660", "540"},
    {"BrumaPlaces Place 022", "683", "557"},
    {"BrumaPlaces Place 023", "706", "574"},
    {"BrumaPlaces Place 024", "729", "591"},
    {"BrumaPlaces Place 025", "752", "608"},
    {"BrumaPlaces Place 026", "775", "625"},
    {"BrumaPlaces Place 027", "798", "642"},
    {"BrumaPlaces Place 028", "221", "659"},
}}};
// clang-format on

} // namespace velmora::catalogue
