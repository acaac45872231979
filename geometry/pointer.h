#pragma once

#include "catalogue/rows.h"
#include "geometry/spaces.h"

#include <span>
#include <string_view>

namespace velmora::geometry {

// The overview pixel under the pointer, given the screen position of the overview's corner.
OverviewPoint overviewPointUnderPointer(ScreenPoint pointer, ScreenPoint overviewOrigin);

// The hover gate: the pointer lies over the visible picture area of the view
// (a view pixel inside 0 .. size - 1 in both axes).
bool insideVisibleArea(ViewPoint pointer, Size visibleArea);

// The region test: the Name of the last region, in table order, whose exclusive bounds contain
// the point (Left < x < Right and Top < y < Bottom), or the empty text when none does. Bounds are
// converted from their texts as they are compared; a bound that does not convert fails its row.
std::string_view regionNameAt(std::span<const catalogue::HoverRegion> regions, PicturePoint point);

} // namespace velmora::geometry
