#pragma once

#include "catalogue/table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora::catalogue {

// How a city map draws a row of its directory: a roofed building of some use, a stronghold, a
// tower, a gate in the walls, or a marked spot for what is not one building.
enum class BuildingKind : std::uint8_t {
    House,
    AbandonedHouse,
    Shop,
    Inn,
    Hall,
    Chapel,
    Castle,
    Tower,
    GreatTower,
    Gate,
    Spot,
    Arena,
    District,
    Land,
};

// What a person calls a row of a kind: "shop", "great tower".
constexpr std::string_view kindWord(BuildingKind kind) {
    switch (kind) {
    case BuildingKind::House:
        return "house";
    case BuildingKind::AbandonedHouse:
        return "abandoned house";
    case BuildingKind::Shop:
        return "shop";
    case BuildingKind::Inn:
        return "inn";
    case BuildingKind::Hall:
        return "hall";
    case BuildingKind::Chapel:
        return "chapel";
    case BuildingKind::Castle:
        return "castle";
    case BuildingKind::Tower:
        return "tower";
    case BuildingKind::GreatTower:
        return "great tower";
    case BuildingKind::Gate:
        return "gate";
    case BuildingKind::Spot:
        return "spot";
    case BuildingKind::Arena:
        return "arena";
    case BuildingKind::District:
        return "district";
    case BuildingKind::Land:
        return "grounds";
    }
    return "building";
}

// One directory row's drawing kind, with the row's Name so that a renamed or inserted row
// stops the build instead of taking its neighbour's kind.
struct KindOfRow {
    std::string_view Name;
    BuildingKind kind;
};

template <std::size_t N, class Row>
constexpr bool kindsMatchRows(const std::array<KindOfRow, N>& kinds, const Table<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        if (kinds[i].Name != rows.row(i + 1).Name) {
            return false;
        }
    }
    return true;
}

} // namespace velmora::catalogue
