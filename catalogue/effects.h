/*
 * Lays out a doomstone's texts as the nine lines of the effects box. The row's type picks the
 * overload, and each text is copied into a string the result owns.
 */
#pragma once

#include "catalogue/rows.h"

#include <array>
#include <string>

namespace velmora::catalogue {

// The nine lines of the effects box for a chosen stone, top to bottom.
using EffectLines = std::array<std::string, 9>;

inline EffectLines effectLines(const HeavenlyDoomstone& stone) {
    return {"Difference between",
            std::string("Fame and Infame at least ").append(stone.FameDifference),
            std::string(stone.Effect1),
            std::string(stone.Effect2),
            std::string(stone.Effect3),
            std::string(stone.Effect4),
            std::string(stone.Effect5),
            std::string(stone.Effect6),
            std::string(stone.Effect7)};
}

// The four effects start at the third line, as a Heavenly stone's do; empty strings fill the rest.
inline EffectLines effectLines(const BirthsignDoomstone& stone) {
    return {"",
            "",
            std::string(stone.Effect1),
            std::string(stone.Effect2),
            std::string(stone.Effect3),
            std::string(stone.Effect4),
            "",
            "",
            ""};
}

} // namespace velmora::catalogue
