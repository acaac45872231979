#pragma once

#include "catalogue/province_places.h"
#include "catalogue/strtoint.h"

namespace velmora::catalogue {

// Half the side of a hover box: the bounds lie 11 pixels from the point and are exclusive,
// so each place answers to the 21 x 21 pixels centred on it.
inline constexpr std::int32_t HoverBoxReach = 11;

constexpr HoverRegion hoverRegionOf(const PlaceEntry& place) {
    const std::int32_t x = *StrToInt(place.X);
    const std::int32_t y = *StrToInt(place.Y);
    return {place.Name, DecimalText::of(x - HoverBoxReach), DecimalText::of(x + HoverBoxReach),
            DecimalText::of(y - HoverBoxReach), DecimalText::of(y + HoverBoxReach)};
}

namespace detail {
constexpr Table<HoverRegion, ProvincePlaceCount> buildHoverRegions() {
    Table<HoverRegion, ProvincePlaceCount> regions{};
    std::size_t k = 0;
    for (const CategoryTable& table : CategoryTables) {
        for (const PlaceEntry& place : table.places) {
            regions.rows_[k++] = hoverRegionOf(place);
        }
    }
    return regions;
}
} // namespace detail

// One box for every row of the ten category tables, in the order of CategoryTables; where
// boxes overlap, the later row is the one named.
inline constexpr Table<HoverRegion, ProvincePlaceCount> HoverRegions = detail::buildHoverRegions();

} // namespace velmora::catalogue
