#pragma once

#include "catalogue/city_places.h"
#include "geometry/spaces.h"

#include <array>
#include <string_view>
#include <vector>

namespace velmora::geometry {

// Picture to overview: x * overview.width div picture.width, likewise down; the product first,
// in 32-bit signed arithmetic, the division truncating toward zero.
OverviewPoint pictureToOverview(PicturePoint point, Size picture, Size overview);

// Overview to picture, the way back: x * picture.width div overview.width, likewise down.
PicturePoint overviewToPicture(OverviewPoint point, Size overview, Size picture);

// The frame of a picture rectangle on the overview: its corners scaled, in the order sx1, sx2,
// sy1, sy2; the result's edges are the outline's pixel columns and rows (all inclusive).
Rect overviewFrame(Rect pictureRect, Size picture, Size overview);

// The pixels a pen line covers from `from` up to `to`, the last pixel excluded (an empty list
// when the two are equal). Lines of any slope; the frame only needs straight ones.
std::vector<OverviewPoint> linePixels(OverviewPoint from, OverviewPoint to);

// The ellipse inscribed in the rectangle (left, top) - (right, bottom), right and bottom edges
// excluded: the pixels of its rim and the pixels inside the rim.
struct EllipsePixels {
    std::vector<OverviewPoint> rim;
    std::vector<OverviewPoint> inside;
};
EllipsePixels ellipsePixels(Rect bounds);

// The marker rectangle of each city on the overview, from the city's record, in the order in
// which the overview tests the city buttons.
struct CityMarker {
    catalogue::CityId id;
    std::string_view city;
    Rect bounds; // right and bottom lie just outside the marker
};

namespace detail {
constexpr CityMarker markerOf(catalogue::CityId id) {
    const catalogue::CityDirectory& c = catalogue::city(id);
    return {id, c.caption, {c.marker.left, c.marker.top, c.marker.right, c.marker.bottom}};
}
} // namespace detail

inline constexpr std::array<CityMarker, catalogue::CityCount> CityMarkers{{
    detail::markerOf(catalogue::CityId::Anvil),
    detail::markerOf(catalogue::CityId::Bravil),
    detail::markerOf(catalogue::CityId::Bruma),
    detail::markerOf(catalogue::CityId::Cheydinhal),
    detail::markerOf(catalogue::CityId::Chorrol),
    detail::markerOf(catalogue::CityId::ImperialCity),
    detail::markerOf(catalogue::CityId::Leyawiin),
    detail::markerOf(catalogue::CityId::Skingrad),
}};

namespace detail {
constexpr bool everyCityMarkedOnce() {
    std::array<int, catalogue::CityCount> seen{};
    for (const CityMarker& marker : CityMarkers) {
        ++seen[static_cast<std::size_t>(marker.id)];
    }
    for (const int count : seen) {
        if (count != 1) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::everyCityMarkedOnce(), "the overview tests every city's button once");

} // namespace velmora::geometry
