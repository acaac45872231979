#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 50> FortRuins{{{
    {"FortRuins Place 001", "1722", "2118"},
    {"FortRuins Place 002", "1759", "2171"},
    {"FortRuins Place 003", "1796", "324"},
    {"FortRuins Place 004", "1833", "377"},
    {"FortRuins Place 005", "1870", "430"},
    {"FortRuins Place 006", "1907", "483"},
    {"FortRuins Place 007", "1944", "536"},
    {"FortRuins Place 008", "1981", "589"},
    {"FortRuins Place 009", "2018", "642"},
    {"FortRuins Place 010", "2055", "695"},
    {"FortRuins Place 011", "2092", "748"},
    {"FortRuins Place 012", "2129", "801"},
    {"FortRuins Place 013", "2166", "854"},
    {"FortRuins Place 014", "2203", "907"},
    {"FortRuins Place 015", "2240", "960"},
    {"FortRuins Place 016", "2277", "1013"},
    {"FortRuins Place 017", "2314", "1066"},
    {"FortRuins Place 018", "2351", "1119"},
    {"FortRuins Place 019", "2388", "1172"},
    {"FortRuins Place 020", "2425", "1225"},
    {"FortRuins Place 021", "2462", "1278"},
    {"FortRuins Place 022", "2499", "1331"},
    {"FortRuins Place 023", "2536", "1384"},
    {"FortRuins Place 024", "2573", "1437"},
    {"FortRuins Place 025", "2610", "1490"},
    {"FortRuins Place 026", "2647", "1543"},
    {"FortRuins Place 027", "2684", "1596"},
    {"FortRuins Place 028", "2721", "1649"},
    {"FortRuins Place 029", "2758", "1702"},
    {"FortRuins Place 030", "2795", "1755"},
    {"FortRuins Place 031", "332", "1808"},
    {"FortRuins Place 032", "369", "1861"},
    {"FortRuins Place 033", "406", "1914"},
    {"FortRuins Place 034", "443", "1967"},
    {"FortRuins Place 035", "480", "2020"},
    {"FortRuins Place 036", "517", "2073"},
    {"FortRuins Place 037", "554", "2126"},
    {"FortRuins Place 038", "591", "2179"},
    {"FortRuins Place 039", "628", "332"},
    {"FortRuins Place 040", "665", "385"},
    {"FortRuins Place 041", "702", "438"},
    {"FortRuins Place 042", "739", "491"},
    {"FortRuins Place 043", "776", "544"},
    {"FortRuins Place 044", "813", "597"},
    {"FortRuins Place 045", "850", "650"},
    {"FortRuins Place 046", "887", "703"},
    {"FortRuins Place 047", "924", "756"},
    {"FortRuins Place 048", "961", "809"},
    {"FortRuins Place 049", "998", "862"},
    {"FortRuins Place 050", "1035", "915"},
}}};
// clang-format on

} // namespace velmora::catalogue
