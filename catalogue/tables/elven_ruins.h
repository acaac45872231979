#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 50> ElvenRuins{{{
    {"ElvenRuins Place 001", "337", "353"},
    {"ElvenRuins Place 002", "374", "406"},
    {"ElvenRuins Place 003", "411", "459"},
    {"ElvenRuins Place 004", "448", "512"},
    {"ElvenRuins Place 005", "485", "565"},
    {"ElvenRuins Place 006", "522", "618"},
    {"ElvenRuins Place 007", "559", "671"},
    {"ElvenRuins Place 008", "596", "724"},
    {"ElvenRuins Place 009", "633", "777"},
    {"ElvenRuins Place 010", "670", "830"},
    {"ElvenRuins Place 011", "707", "883"},
    {"ElvenRuins Place 012", "744", "936"},
    {"ElvenRuins Place 013", "781", "989"},
    {"ElvenRuins Place 014", "818", "1042"},
    {"ElvenRuins Place 015", "855", "1095"},
    {"ElvenRuins Place 016", "892", "1148"},
    {"ElvenRuins Place 017", "929", "1201"},
    {"ElvenRuins Place 018", "966", "1254"},
    {"ElvenRuins Place 019", "1003", "1307"},
    {"ElvenRuins Place 020", "1040", "1360"},
    {"ElvenRuins Place 021", "1077", "1413"},
    {"ElvenRuins Place 022", "1114", "1466"},
    {"ElvenRuins Place 023", "1151", "1519"},
    {"ElvenRuins Place 024", "1188", "1572"},
    {"ElvenRuins Place 025", "1225", "1625"},
    {"ElvenRuins Place 026", "1262", "1678"},
    {"ElvenRuins Place 027", "1299", "1731"},
    {"ElvenRuins Place 028", "1336", "1784"},
    {"ElvenRuins Place 029", "1373", "1837"},
    {"ElvenRuins Place 030", "1410", "1890"},
    {"ElvenRuins Place 031", "1447", "1943"},
    {"ElvenRuins Place 032", "1484", "1996"},
    {"ElvenRuins Place 033", "1521", "2049"},
    {"ElvenRuins Place 034", "1558", "2102"},
    {"ElvenRuins Place 035", "1595", "2155"},
    {"ElvenRuins Place 036", "1632", "308"},
    {"ElvenRuins Place 037", "1669", "361"},
    {"ElvenRuins Place 038", "1706", "414"},
    {"ElvenRuins Place 039", "1743", "467"},
    {"ElvenRuins Place 040", "1780", "520"},
    {"ElvenRuins Place 041", "1817", "573"},
    {"ElvenRuins Place 042", "1854", "626"},
    {"ElvenRuins Place 043", "1891", "679"},
    {"ElvenRuins Place 044", "1928", "732"},
    {"ElvenRuins Place 045", "1965", "785"},
    {"ElvenRuins Place 046", "2002", "838"},
    {"ElvenRuins Place 047", "2039", "891"},
    {"ElvenRuins Place 048", "2076", "944"},
    {"ElvenRuins Place 049", "2113", "997"},
    {"ElvenRuins Place 050", "2150", "1050"},
}}};
// clang-format on

} // namespace velmora::catalogue
