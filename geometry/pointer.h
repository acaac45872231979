#pragma once

#include "catalogue/rows.h"
#include "geometry/spaces.h"

#include <span>
#include <string_view>

namespace velmora::geometry {

// The picture pixel under the pointer: the pointer less the screen position of the view's
// visible corner, plus the scroll positions. `viewOrigin` is where that corner is on the screen
// (the platform's own mapping, or a window corner plus fixed frame allowances).
PicturePoint picturePointUnderPointer(ScreenPoint pointer, ScreenPoint viewOrigin,
                                      ScrollPosition scroll);

// The overview pixel under the pointer, given the screen position of the overview's corner.
OverviewPoint overviewPointUnderPointer(ScreenPoint pointer, ScreenPoint overviewOrigin);

// A click on the map: the scroll positions that centre the view on the clicked picture point.
ScrollPosition mapClickTarget(PicturePoint clicked, Size viewOuter);

// A click on the overview: the overview point scaled to the picture, then centred.
ScrollPosition overviewClickTarget(OverviewPoint clicked, Size overview, Size picture,
                                   Size viewOuter);

// The hover gate: the pointer lies over the visible picture area of the view
// (a view pixel inside 0 .. size - 1 in both axes).
bool insideVisibleArea(ViewPoint pointer, Size visibleArea);

// The region test: the Name of the last region, in table order, whose exclusive bounds contain
// the point (Left < x < Right and Top < y < Bottom), or the empty text when none does. Bounds are
// converted from their texts as they are compared; a bound that does not convert fails its row.
std::string_view regionNameAt(std::span<const catalogue::HoverRegion> regions, PicturePoint point);

} // namespace velmora::geometry
