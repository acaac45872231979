#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 42> ChorrolPlaces{{{
    {"ChorrolPlaces Place 001", "200", "200"},
    {"ChorrolPlaces Place 002", "223", "217"},
    {"ChorrolPlaces Place 003", "246", "234"},
    {"ChorrolPlaces Place 004", "269", "251"},
    {"ChorrolPlaces Place 005", "292", "268"},
    {"ChorrolPlaces Place 006", "315", "285"},
    {"ChorrolPlaces Place 007", "338", "302"},
    {"ChorrolPlaces Place 008", "361", "319"},
    {"ChorrolPlaces Place 009", "384", "336"},
    {"ChorrolPlaces Place 010", "407", "353"},
    {"ChorrolPlaces Place 011", "430", "370"},
    {"ChorrolPlaces Place 012", "453", "387"},
    {"ChorrolPlaces Place 013", "476", "404"},
    {"ChorrolPlaces Place 014", "499", "421"},
    {"ChorrolPlaces Place 015", "522", "438"},
    {"ChorrolPlaces Place 016", "545", "455"},
    {"ChorrolPlaces Place 017", "568", "472"},
    {"ChorrolPlaces Place 018", "591", "489"},
    {"ChorrolPlaces Place 019", "614", "506"},
    {"ChorrolPlaces Place 020", "637", "523"},
    {"ChorrolPlaces Place 021", "660", "540"},
    {"ChorrolPlaces Place 022", "683", "557"},
    {"ChorrolPlaces Place 023", "706", "574"},
    {"ChorrolPlaces Place 024", "729", "591"},
    {"ChorrolPlaces Place 025", "752", "608"},
    {"ChorrolPlaces Place 026", "775", "625"},
    {"ChorrolPlaces Place 027", "798", "642"},
    {"ChorrolPlaces Place 028", "221", "659"},
    {"ChorrolPlaces Place 029", "244", "676"},
    {"ChorrolPlaces Place 030", "267", "693"},
    {"ChorrolPlaces Place 031", "290", "210"},
    {"ChorrolPlaces Place 032", "313", "227"},
    {"ChorrolPlaces Place 033", "336", "244"},
    {"ChorrolPlaces Place 034", "359", "261"},
    {"ChorrolPlaces Place 035", "382", "278"},
    {"ChorrolPlaces Place 036", "405", "295"},
    {"ChorrolPlaces Place 037", "428", "312"},
    {"ChorrolPlaces Place 038", "451", "329"},
    {"ChorrolPlaces Place 039", "474", "346"},
    {"ChorrolPlaces Place 040", "497", "363"},
    {"ChorrolPlaces Place 041", "520", "380"},
    {"ChorrolPlaces Place 042", "543", "397"},
}}};
// clang-format on

} // namespace velmora::catalogue
