#pragma once

#include "geometry/spaces.h"

namespace velmora::geometry {

// The view rectangle in picture pixels: from the scroll positions, right and bottom taken with the
// view's outer size (border and scroll bars included).
Rect viewRectangle(ScrollPosition position, Size viewOuter);

// The scroll positions that put a picture point in the middle of the view: the point less half
// the view's outer size (integer division truncating toward zero), not yet clamped.
ScrollPosition centringPosition(PicturePoint point, Size viewOuter);

// What a scroll bar makes of a wanted position: clamped into 0 .. max(0, range - visibleExtent).
int clampScrollPosition(int wanted, int range, int visibleExtent);

// Where the floating label goes, in view pixels, after locating `place` on a picture of size
// `picture` in a view of outer size `viewOuter`. Per axis three tests in this order, each
// overriding an earlier match: wanted <= 0, wanted >= Max, 0 < wanted < Max, where wanted is the
// centring position and Max = picture - viewOuter.
ViewPoint labelPosition(PicturePoint place, Size viewOuter, Size picture);

} // namespace velmora::geometry
