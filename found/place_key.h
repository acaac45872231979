#pragma once

#include "catalogue/city_places.h"
#include "catalogue/doomstones.h"
#include "catalogue/province_places.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace velmora::found {

// A place as a record of found places names it: the key of its table, its name and its point.
// A later version may reorder or extend the tables; a key still names the same place.
struct PlaceKey {
    std::string table;
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const PlaceKey&) const = default;
    // The record's order: by table, then name, then point.
    friend bool operator<(const PlaceKey& a, const PlaceKey& b) {
        return std::tie(a.table, a.name, a.x, a.y) < std::tie(b.table, b.name, b.x, b.y);
    }
};

// The longest name a record keeps, in bytes of UTF-8.
inline constexpr std::size_t LongestName = 256;

// Whether the record can keep the key as it is: a table key made as the catalogue's are
// (catalogue::isTableKey), and a name of 1 to LongestName bytes of valid UTF-8 with no control
// character (C0, DEL, C1), so no tab or line break.
bool isWellFormed(const PlaceKey& key);

// The keys of the catalogue's rows, numbered from 1 as the tables number them.
PlaceKey placeKey(catalogue::CategoryId category, std::size_t row);
PlaceKey placeKey(catalogue::CityId city, std::size_t row);
PlaceKey placeKey(catalogue::DoomstoneKindId kind, std::size_t row);

// Every place, building and doomstone of the catalogue, in table order.
std::vector<PlaceKey> everyPlaceKey();

} // namespace velmora::found
