/*
 * Builds keys from catalogue rows and tests whether a key can be recorded. Each kind of table has
 * its own lookup, but all of them end in one helper that copies the text and parses the point, and
 * the full listing goes through those same lookups row by row. The test stands apart: building a
 * key does not run it. It decodes the name character by character and stops at the first one it
 * refuses.
 */
#include "found/place_key.h"

#include "catalogue/checks.h"
#include "catalogue/strtoint.h"

#include <variant>

namespace velmora::found {

namespace {

// The length of the UTF-8 sequence that starts `text` at `at`, or 0 when it is not a valid one
// (truncated, overlong, a surrogate, past U+10FFFF) or is a control character (C0, DEL, C1).
std::size_t nameCharacterAt(std::string_view text, std::size_t at) {
    // The caller keeps `at` below the text's size, since the lead byte is read without a check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x20 || lead == 0x7F) {
        return 0;
    }
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    // Leads 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards only codes past the
    // last one, so they fall through to the refusal, as does a stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
        least = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads `length` bytes from `at` on.
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return 0;
        }
        // For "é", bytes C3 A9, the lead gives 3, and 3 * 64 + 0x29 is 0xE9.
        code = (code << 6U) | (byte(i) & 0x3FU);
    }
    constexpr char32_t LastC1 = 0x9F;
    constexpr char32_t FirstSurrogate = 0xD800;
    constexpr char32_t LastSurrogate = 0xDFFF;
    constexpr char32_t LastCode = 0x10FFFF;
    // The lead alone does not settle these: E0 80 80 has the right shape but decodes to 0, below
    // 0x800, and C2 85 decodes to 0x85, a C1 control.
    if (code < least || code <= LastC1 || (code >= FirstSurrogate && code <= LastSurrogate) ||
        code > LastCode) {
        return 0;
    }
    return length;
}

bool isNameText(std::string_view name) {
    if (name.empty() || name.size() > LongestName) {
        return false;
    }
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = nameCharacterAt(name, at);
        if (length == 0) {
            return false;
        }
        // The length is at least 1 and never reaches past the end, so the loop always advances and
        // stops exactly at the name's size.
        at += length;
    }
    return true;
}

// The key owns copies of its text, so it does not depend on the row staying alive. A coordinate
// that does not parse is stored as 0.
PlaceKey keyOf(std::string_view table, const catalogue::PlaceEntry& place) {
    return PlaceKey{.table = std::string(table),
                    .name = std::string(place.Name),
                    .x = catalogue::StrToInt(place.X).value_or(0),
                    .y = catalogue::StrToInt(place.Y).value_or(0)};
}

} // namespace

bool isWellFormed(const PlaceKey& key) {
    return catalogue::isTableKey(key.table) && isNameText(key.name);
}

PlaceKey placeKey(catalogue::CategoryId category, std::size_t row) {
    const catalogue::CategoryTable& table = catalogue::category(category);
    // Row 1 is places[0]; the row must lie between 1 and the table's size, as it is not checked
    // here.
    return keyOf(table.key, table.places[row - 1]);
}

PlaceKey placeKey(catalogue::CityId city, std::size_t row) {
    const catalogue::CityDirectory& directory = catalogue::city(city);
    return keyOf(directory.key, directory.places[row - 1]);
}

PlaceKey placeKey(catalogue::DoomstoneKindId kind, std::size_t row) {
    const catalogue::DoomstoneKind& stones = catalogue::doomstoneKind(kind);
    return keyOf(stones.key, catalogue::stonePlace(stones, row));
}

std::vector<PlaceKey> everyPlaceKey() {
    std::vector<PlaceKey> keys;
    for (const catalogue::CategoryTable& table : catalogue::CategoryTables) {
        for (std::size_t row = 1; row <= table.places.size(); ++row) {
            // The type of the id picks the overload, so the three loops differ only in the tables
            // they walk.
            keys.push_back(placeKey(table.id, row));
        }
    }
    for (const catalogue::CityDirectory& directory : catalogue::CityDirectories) {
        for (std::size_t row = 1; row <= directory.places.size(); ++row) {
            keys.push_back(placeKey(directory.id, row));
        }
    }
    for (const catalogue::DoomstoneKind& kind : catalogue::DoomstoneKinds) {
        for (std::size_t row = 1; row <= catalogue::stoneCount(kind); ++row) {
            keys.push_back(placeKey(kind.id, row));
        }
    }
    return keys;
}

} // namespace velmora::found
