#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 30> CheydinhalPlaces{{{
    {"CheydinhalPlaces Place 001", "200", "200"},
    {"CheydinhalPlaces Place 002", "223", "217"},
    {"CheydinhalPlaces Place 003", "246", "234"},
    {"CheydinhalPlaces Place 004", "269", "251"},
    {"CheydinhalPlaces Place 005", "292", "268"},
    {"CheydinhalPlaces Place 006", "315", "285"},
    {"CheydinhalPlaces Place 007", "338", "302"},
    {"CheydinhalPlaces Place 008", "361", "319"},
    {"CheydinhalPlaces Place 009", "384", "336"},
    {"CheydinhalPlaces Place 010", "407", "353"},
    {"CheydinhalPlaces Place 011", "430", "370"},
    {"CheydinhalPlaces Place 012", "453", "387"},
    {"CheydinhalPlaces Place 013", "476", "404"},
    {"CheydinhalPlaces Place 014", "499", "421"},
    {"CheydinhalPlaces Place 015", "522", "438"},
    {"CheydinhalPlaces Place 016", "545", "455"},
    {"CheydinhalPlaces Place 017", "568", "472"},
    {"CheydinhalPlaces Place 018", "591", "489"},
    {"CheydinhalPlaces Place 019", "614", "506"},
    {"CheydinhalPlaces Place 020", "637", "523"},
    {"CheydinhalPlaces Place 021", "660", "540"},
    {"CheydinhalPlaces Place 022", "683", "557"},
    {"CheydinhalPlaces Place 023", "706", "574"},
    {"CheydinhalPlaces Place 024", "729", "591"},
    {"CheydinhalPlaces Place 025", "752", "608"},
    {"CheydinhalPlaces Place 026", "775", "625"},
    {"CheydinhalPlaces Place 027", "798", "642"},
    {"CheydinhalPlaces Place 028", "221", "659"},
    {"CheydinhalPlaces Place 029", "244", "676"},
    {"CheydinhalPlaces Place 030", "267", "693"},
}}};
// clang-format on

} // namespace velmora::catalogue
