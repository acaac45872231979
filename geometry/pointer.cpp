/*
 * Works out what lies under the pointer: a shift from screen to overview pixels, a bounds test for
 * the view, and a search for the region that holds a picture point. No state is kept between
 * calls.
 */
#include "geometry/pointer.h"

#include "catalogue/strtoint.h"

namespace velmora::geometry {

OverviewPoint overviewPointUnderPointer(ScreenPoint pointer, ScreenPoint overviewOrigin) {
    return {pointer.x - overviewOrigin.x, pointer.y - overviewOrigin.y};
}

bool insideVisibleArea(ViewPoint pointer, Size visibleArea) {
    return 0 <= pointer.x && pointer.x < visibleArea.width && 0 <= pointer.y &&
           pointer.y < visibleArea.height;
}

namespace {

// A bound that does not convert fails its comparison, and with it the row.
bool boundBelow(std::string_view bound, int value) {
    const auto converted = catalogue::StrToInt(bound);
    return converted && *converted < value;
}

bool boundAbove(std::string_view bound, int value) {
    const auto converted = catalogue::StrToInt(bound);
    return converted && value < *converted;
}

} // namespace

std::string_view regionNameAt(std::span<const catalogue::HoverRegion> regions, PicturePoint point) {
    std::string_view name = "";
    for (const catalogue::HoverRegion& region : regions) {
        if (boundBelow(region.Left, point.x) && boundAbove(region.Right, point.x) &&
            boundBelow(region.Top, point.y) && boundAbove(region.Bottom, point.y)) {
            // The loop does not stop at a match, so where regions overlap the later row replaces
            // the earlier. With bounds "10" and "20", 11 to 19 lie inside.
            name = region.Name;
        }
    }
    return name;
}

} // namespace velmora::geometry
