#pragma once

#include "geometry/spaces.h"

namespace velmora::geometry {

// How far above its place a label moved up from the bottom edge stands: its bottom edge this
// many pixels above the place.
inline constexpr int AboveMovedUp = 15;

// Where the place is in the view's visible area, with the view at `scroll`.
ViewPoint placeInView(PicturePoint place, ScrollPosition scroll);

// The label made readable: `label` is the top-left corner the label rule gave, `labelSize` the
// label's size for its text, `place` the located place and `visibleArea` the view without its
// scroll bars, all in view pixels. A label running past the right edge moves left just enough to
// fit, but not past the left edge; one running past the bottom edge stands above its place
// instead, but not above the top edge. Anywhere else it stays where it is.
ViewPoint fitLabel(ViewPoint label, Size labelSize, ViewPoint place, Size visibleArea);

} // namespace velmora::geometry
