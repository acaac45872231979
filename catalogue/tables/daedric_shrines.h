#pragma once

#include "catalogue/rows.h"
#include "catalogue/table.h"

namespace velmora::catalogue {

// clang-format off
inline constexpr Table<PlaceEntry, 15> DaedricShrines{{{
    {"DaedricShrines Place 001", "2187", "1103"},
    {"DaedricShrines Place 002", "2224", "1156"},
    {"DaedricShrines Place 003", "2261", "1209"},
    {"DaedricShrines Place 004", "2298", "1262"},
    {"DaedricShrines Place 005", "2335", "1315"},
    {"DaedricShrines Place 006", "2372", "1368"},
    {"DaedricShrines Place 007", "2409", "1421"},
    {"DaedricShrines Place 008", "2446", "1474"},
    {"DaedricShrines Place 009", "2483", "1527"},
    {"DaedricShrines Place 010", "2520", "1580"},
    {"DaedricShrines Place 011", "2557", "1633"},
    {"DaedricShrines Place 012", "2594", "1686"},
    {"DaedricShrines Place 013", "2631", "1739"},
    {"DaedricShrines Place 014", "2668", "1792"},
    {"DaedricShrines Place 015", "2705", "1845"},
}}};
// clang-format on

} // namespace velmora::catalogue
