#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 24> BravilPlaces{{{
    {"BravilPlaces Place 001", "200", "200"},
    {"BravilPlaces Place 002", "223", "217"},
    {"BravilPlaces Place 003", "246", "234"},
    {"BravilPlaces Place 004", "269", "251"},
    {"BravilPlaces Place 005", "292", "268"},
    {"BravilPlaces Place 006", "315", "285"},
    {"BravilPlaces Place 007", "338", "302"},
    {"BravilPlaces Place 008", "361", "319"},
    {"BravilPlaces Place 009", "384", "336"},
    {"BravilPlaces Place 010", "407", "353"},
    {"BravilPlaces Place 011", "430", "370"},
    {"BravilPlaces Place 012", "453", "387"},
    {"BravilPlaces Place 013", "476", "404"},
    {"BravilPlaces Place 014", "499", "421"},
    {"BravilPlaces Place 015", "522", "438"},
    {"BravilPlaces Place 016", "545", "455"},
    {"BravilPlaces Place 017", "568", "472"},
    {"BravilPlaces Place 018", "591", "489"},
    {"BravilPlaces Place 019", "614", "506"},
    {"BravilPlaces Place 020", "637", "523"},
    {"BravilPlaces Place 021", "660", "540"},
    {"BravilPlaces Place 022", "683", "557"},
    {"BravilPlaces Place 023", "706", "574"},
    {"BravilPlaces Place 024", "729", "591"},
}}};
// clang-format on

} // namespace velmora::catalogue
