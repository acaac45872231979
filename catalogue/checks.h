/*
 * Checks the catalogue's tables while the program compiles: coordinates are well written and lie
 * on their own picture, table keys are well formed and unique, and the province rows add up to the
 * declared count. The small predicates judge one text or one span of rows, the functions in detail
 * run them over the tables, and the static_asserts at the end turn a false result into a build
 * error.
 */
#pragma once

#include "catalogue/city_places.h"
#include "catalogue/doomstones.h"
#include "catalogue/pictures.h"
#include "catalogue/province_places.h"
#include "catalogue/strtoint.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

namespace velmora::catalogue {

// Every stored coordinate lies in this range, whichever picture it counts pixels of.
inline constexpr std::int32_t LeastCoordinate = 59;
inline constexpr std::int32_t GreatestCoordinate = 2945;

// The one way a coordinate is written, so that every consumer's StrToInt gets the same value.
constexpr bool isCoordinateText(std::string_view text) {
    // Four digits at most keep the sum below from overflowing, and refusing a leading zero leaves
    // each number one spelling: "075" fails where "75" passes.
    if (text.size() < 2 || text.size() > 4 || text.front() == '0') {
        return false;
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return value >= LeastCoordinate && value <= GreatestCoordinate;
}

// A located row must name a pixel of its own picture, or centring on it shows the wrong spot.
template <class Row> constexpr bool rowsLieOn(std::span<const Row> rows, PictureSize picture) {
    for (const Row& row : rows) {
        // This test must come before the dereferences of StrToInt below, which then meet only
        // plain numbers of two to four digits.
        if (!isCoordinateText(row.X) || !isCoordinateText(row.Y)) {
            return false;
        }
        // Pixels count from 0, so a width of 1020 admits X up to 1019. The general range is not
        // enough by itself: 2945 passes it but lies below the province map, which is 2633 high.
        if (*StrToInt(row.X) >= picture.width || *StrToInt(row.Y) >= picture.height) {
            return false;
        }
    }
    return true;
}

// A table's key is kept in the players' records: short words of lower-case letters and digits,
// joined by hyphens.
inline constexpr std::size_t LongestTableKey = 32;
constexpr bool isTableKey(std::string_view key) {
    if (key.empty() || key.size() > LongestTableKey || key.front() == '-' || key.back() == '-') {
        return false;
    }
    for (const char c : key) {
        if ((c < 'a' || c > 'z') && (c < '0' || c > '9') && c != '-') {
            return false;
        }
    }
    return true;
}

namespace detail {
constexpr bool provinceTablesLieOnTheMap() {
    for (const CategoryTable& table : CategoryTables) {
        if (!rowsLieOn(table.places, ProvinceMapSize)) {
            return false;
        }
    }
    return true;
}

constexpr bool cityDirectoriesLieOnTheirMaps() {
    for (const CityDirectory& directory : CityDirectories) {
        if (!rowsLieOn(directory.places, directory.size)) {
            return false;
        }
    }
    return true;
}

constexpr bool doomstonesLieOnTheMap() {
    for (const DoomstoneKind& kind : DoomstoneKinds) {
        // The generic lambda is compiled once for each row type the variant can hold, so both need
        // X and Y texts.
        if (!std::visit([](auto rows) { return rowsLieOn(rows, ProvinceMapSize); }, kind.stones)) {
            return false;
        }
    }
    return true;
}

constexpr bool tableKeysAreWellFormedAndOwn() {
    // All three sorts of table share one list, so a city may not reuse a category's key either.
    std::array<std::string_view, CategoryCount + CityCount + DoomstoneKindCount> keys{};
    std::size_t n = 0;
    for (const CategoryTable& table : CategoryTables) {
        keys[n++] = table.key;
    }
    for (const CityDirectory& directory : CityDirectories) {
        keys[n++] = directory.key;
    }
    for (const DoomstoneKind& kind : DoomstoneKinds) {
        keys[n++] = kind.key;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!isTableKey(keys[i])) {
            return false;
        }
        // Comparing with earlier keys alone still meets every pair once.
        for (std::size_t j = 0; j < i; ++j) {
            if (keys[j] == keys[i]) {
                return false;
            }
        }
    }
    return true;
}

constexpr std::size_t provinceRowCount() {
    std::size_t count = 0;
    for (const CategoryTable& table : CategoryTables) {
        count += table.places.size();
    }
    return count;
}
} // namespace detail

static_assert(detail::provinceTablesLieOnTheMap(),
              "a province place has a malformed coordinate or lies off the province map");
static_assert(detail::cityDirectoriesLieOnTheirMaps(),
              "a city building has a malformed coordinate or lies off its city map");
static_assert(detail::doomstonesLieOnTheMap(),
              "a doomstone has a malformed coordinate or lies off the province map");
static_assert(
    detail::tableKeysAreWellFormedAndOwn(),
    "every category, city and doomstone kind needs a key of its own, in lower-case words");
// Adding or removing a province row means changing ProvincePlaceCount too, since it sizes the
// table that buildHoverRegions fills row by row.
static_assert(detail::provinceRowCount() == ProvincePlaceCount,
              "the hover regions need exactly one row per province place");

} // namespace velmora::catalogue
