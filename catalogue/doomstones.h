#pragma once

#include "catalogue/effects.h"
#include "catalogue/rows.h"
#include "catalogue/tables/doomstones.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::catalogue {

// The two kinds of doomstones, in the order of DoomstoneKinds.
enum class DoomstoneKindId : std::uint8_t { Heavenly, Birthsign };
inline constexpr std::size_t DoomstoneKindCount = 2;

// A kind's stones: the two kinds keep different columns, so each keeps its own row type.
using DoomstoneRows =
    std::variant<std::span<const HeavenlyDoomstone>, std::span<const BirthsignDoomstone>>;

// Everything about one kind of doomstones: its key (the short name a record of found places
// keeps, which no later version changes), the caption of its button (also the finder's name of
// the list), the number of that choice button, its table of stones and the word for one of them.
struct DoomstoneKind {
    DoomstoneKindId id;
    std::string_view key;
    std::string_view caption;
    int button;
    DoomstoneRows stones;
    std::string_view kind;
};

inline constexpr std::array<DoomstoneKind, DoomstoneKindCount> DoomstoneKinds{{
    {.id = DoomstoneKindId::Heavenly,
     .key = "heavenly",
     .caption = "Heavenly Doomstones",
     .button = 11,
     .stones = HeavenlyDoomstones.rows(),
     .kind = "Heavenly doomstone"},
    {.id = DoomstoneKindId::Birthsign,
     .key = "birthsign",
     .caption = "Birthsign Doomstones",
     .button = 12,
     .stones = BirthsignDoomstones.rows(),
     .kind = "Birthsign doomstone"},
}};

// The first and last doomstone kind button.
inline constexpr int FirstDoomstoneButton = 11;
inline constexpr int LastDoomstoneButton = 12;

constexpr const DoomstoneKind& doomstoneKind(DoomstoneKindId id) {
    return DoomstoneKinds[static_cast<std::size_t>(id)];
}

// The kind whose choice button is `button` (FirstDoomstoneButton .. LastDoomstoneButton).
constexpr const DoomstoneKind& doomstoneKindOnButton(int button) {
    for (const DoomstoneKind& kind : DoomstoneKinds) {
        if (kind.button == button) {
            return kind;
        }
    }
    return DoomstoneKinds.front();
}

// How many stones the kind has; its rows are numbered from 1.
constexpr std::size_t stoneCount(const DoomstoneKind& kind) {
    return std::visit([](auto rows) { return rows.size(); }, kind.stones);
}

// The name and point of stone `row` (1 .. stoneCount) of the kind.
constexpr PlaceEntry stonePlace(const DoomstoneKind& kind, std::size_t row) {
    return std::visit(
        [row](auto rows) {
            const auto& stone = rows[row - 1];
            return PlaceEntry{stone.Name, stone.X, stone.Y};
        },
        kind.stones);
}

// What the effects box shows for stone `row` (1 .. stoneCount) of the kind.
inline EffectLines stoneEffects(const DoomstoneKind& kind, std::size_t row) {
    return std::visit([row](auto rows) { return effectLines(rows[row - 1]); }, kind.stones);
}

// The Names of the kind's stones, in stored order, as its list shows them.
inline std::vector<std::string_view> stoneNames(const DoomstoneKind& kind) {
    std::vector<std::string_view> names;
    names.reserve(stoneCount(kind));
    for (std::size_t row = 1; row <= stoneCount(kind); ++row) {
        names.push_back(stonePlace(kind, row).Name);
    }
    return names;
}

namespace detail {
constexpr bool doomstoneKindsAreWellFormed() {
    std::array<bool, DoomstoneKindCount> buttonTaken{};
    for (std::size_t i = 0; i < DoomstoneKinds.size(); ++i) {
        const DoomstoneKind& k = DoomstoneKinds[i];
        if (static_cast<std::size_t>(k.id) != i || k.button < FirstDoomstoneButton ||
            k.button > LastDoomstoneButton ||
            buttonTaken[static_cast<std::size_t>(k.button - FirstDoomstoneButton)] ||
            k.caption.empty() || stoneCount(k) == 0) {
            return false;
        }
        buttonTaken[static_cast<std::size_t>(k.button - FirstDoomstoneButton)] = true;
    }
    return true;
}
} // namespace detail

static_assert(detail::doomstoneKindsAreWellFormed(),
              "every doomstone kind needs its own id in table order, its own button and stones");

} // namespace velmora::catalogue
