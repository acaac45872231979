#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 50> ElvenRuins{{{
    {"Anga",      "1920", "486"},
    {"Anutwyll",  "2006", "1488"},
    {"Arpenia",   "2366", "1952"},
    {"Arvandel",  "670",  "445"},
    {"Belanthir", "1440", "1125"},
    {"Caelmoryn", "2619", "422"},
    {"Corvenith", "1519", "1656"},
    {"Dannomere", "1717", "1592"},
    {"Elanwyth",  "1450", "763"},
    {"Eryndal",   "175",  "932"},
    {"Faelinor",  "2495", "2083"},
    {"Galvenor",  "513",  "1317"},
    {"Halcarynd", "694",  "271"},
    {"Heledwyn",  "2878", "1410"},
    {"Ilmarwe",   "1417", "986"},
    {"Issivar",   "1227", "1068"},
    {"Jharondel", "1481", "1895"},
    {"Kelmarith", "839",  "1122"},
    {"Lethandor", "1414", "241"},
    {"Lorwyndel", "2807", "393"},
    {"Maelcarin", "2160", "1017"},
    {"Mirwenlis", "1545", "969"},
    {"Nalvarond", "571",  "526"},
    {"Nethryl",   "2077", "1994"},
    {"Nordalwe",  "1937", "275"},
    {"Olvanir",   "1549", "1739"},
    {"Orrendyl",  "2489", "888"},
    {"Ostrenwe",  "527",  "573"},
    {"Pellanwe",  "1904", "1758"},
    {"Quelnaris", "1195", "888"},
    {"Rhovenda",  "591",  "368"},
    {"Sarnethil", "1787", "2191"},
    {"Selvaryn",  "2811", "1212"},
    {"Sylmaren",  "1292", "1080"},
    {"Talvannor", "724",  "450"},
    {"Thalisse",  "2112", "1089"},
    {"Tirwenna",  "1102", "1684"},
    {"Ulvarien",  "2891", "717"},
    {"Umbrathil", "1538", "268"},
    {"Valendris", "451",  "1083"},
    {"Varnelle",  "2052", "2105"},
    {"Velcaryn",  "1330", "1150"},
    {"Vindralis", "2754", "951"},
    {"Wenyaldor", "1317", "982"},
    {"Wyrmethal", "975",  "345"},
    {"Xanthelis", "736",  "1736"},
    {"Yarrowen",  "1952", "1807"},
    {"Ysmiriel",  "605",  "861"},
    {"Zalvenor",  "2852", "802"},
    {"Zelthuryn", "1525", "1860"},
}}};
// clang-format on

} // namespace velmora::catalogue
