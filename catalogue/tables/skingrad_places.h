#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 36> SkingradPlaces{{{
    {"SkingradPlaces Place 001", "200", "200"},
    {"SkingradPlaces Place 002", "223", "217"},
    {"SkingradPlaces Place 003", "246", "234"},
    {"SkingradPlaces Place 004", "269", "251"},
    {"SkingradPlaces Place 005", "292", "268"},
    {"SkingradPlaces Place 006", "315", "285"},
    {"SkingradPlaces Place 007", "338", "302"},
    {"SkingradPlaces Place 008", "361", "319"},
    {"SkingradPlaces Place 009", "384", "336"},
    {"SkingradPlaces Place 010", "407", "353"},
    {"SkingradPlaces Place 011", "430", "370"},
    {"SkingradPlaces Place 012", "453", "387"},
    {"SkingradPlaces Place 013", "476", "404"},
    {"SkingradPlaces Place 014", "499", "421"},
    {"SkingradPlaces Place 015", "522", "438"},
    {"SkingradPlaces Place 016", "545", "455"},
    {"SkingradPlaces Place 017", "568", "472"},
    {"SkingradPlaces Place 018", "591", "489"},
    {"SkingradPlaces Place 019", "614", "506"},
    {"SkingradPlaces Place 020", "637", "523"},
    {"SkingradPlaces Place 021", "660", "540"},
    {"SkingradPlaces Place 022", "683", "557"},
    {"SkingradPlaces Place 023", "706", "574"},
    {"SkingradPlaces Place 024", "729", "591"},
    {"SkingradPlaces Place 025", "752", "608"},
    {"SkingradPlaces Place 026", "775", "625"},
    {"SkingradPlaces Place 027", "798", "642"},
    {"SkingradPlaces Place 028", "221", "659"},
    {"SkingradPlaces Place 029", "244", "676"},
    {"SkingradPlaces Place 030", "267", "693"},
    {"SkingradPlaces Place 031", "290", "210"},
    {"SkingradPlaces Place 032", "313", "227"},
    {"SkingradPlaces Place 033", "336", "244"},
    {"SkingradPlaces Place 034", "359", "261"},
    {"SkingradPlaces Place 035", "382", "278"},
    {"SkingradPlaces Place 036", "405", "295"},
}}};
// clang-format on

} // namespace velmora::catalogue
