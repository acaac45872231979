#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 30> LeyawiinPlaces{{{
    {"LeyawiinPlaces Place 001", "200", "200"},
    {"LeyawiinPlaces Place 002", "223", "217"},
    {"LeyawiinPlaces Place 003", "246", "234"},
    {"LeyawiinPlaces Place 004", "269", "251"},
    {"LeyawiinPlaces Place 005", "292", "268"},
    {"LeyawiinPlaces Place 006", "315", "285"},
    {"LeyawiinPlaces Place 007", "338", "302"},
    {"LeyawiinPlaces Place 008", "361", "319"},
    {"LeyawiinPlaces Place 009", "384", "336"},
    {"LeyawiinPlaces Place 010", "407", "353"},
    {"LeyawiinPlaces Place 011", "430", "370"},
    {"LeyawiinPlaces Place 012", "453", "387"},
    {"LeyawiinPlaces Place 013", "476", "404"},
    {"LeyawiinPlaces Place 014", "499", "421"},
    {"LeyawiinPlaces Place 015", "522", "438"},
    {"LeyawiinPlaces Place 016", "545", "455"},
    {"LeyawiinPlaces Place 017", "568", "472"},
    {"LeyawiinPlaces Place 018", "591", "489"},
    {"LeyawiinPlaces Place 019", "614", "506"},
    {"LeyawiinPlaces Place 020", "637", "523"},
    {"LeyawiinPlaces Place 021", "660", "540"},
    {"LeyawiinPlaces Place 022", "683", "557"},
    {"LeyawiinPlaces Place 023", "706", "574"},
    {"LeyawiinPlaces Place 024", "729", "591"},
    {"LeyawiinPlaces Place 025", "752", "608"},
    {"LeyawiinPlaces Place 026", "775", "625"},
    {"LeyawiinPlaces Place 027", "798", "642"},
    {"LeyawiinPlaces Place 028", "221", "659"},
    {"LeyawiinPlaces Place 029", "244", "676"},
    {"LeyawiinPlaces Place 030", "267", "693"},
}}};
// clang-format on

} // namespace velmora::catalogue
