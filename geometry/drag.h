#pragma once

#include "geometry/spaces.h"

namespace velmora::geometry {

// Whether the pointer has gone from where it was pressed far enough to be dragging: by at least
// the platform's drag distance, counted as the distance across plus the distance down. Short of
// that, a press and release is a click.
bool isDrag(ScreenPoint press, ScreenPoint current, int dragDistance);

// Dragging the map: the view follows the pointer, so the scroll positions at the press go back by
// the pointer's way since the press, each clamped as a scroll bar clamps it (0 .. picture size
// less the visible extent).
ScrollPosition mapDragPosition(ScreenPoint press, ScreenPoint current, ScrollPosition atPress,
                               Size picture, Size visibleArea);

// Whether an overview point lies on or inside the view's frame; the frame's edges are its
// outline's pixel columns and rows, all inclusive.
bool insideFrame(OverviewPoint point, Rect frame);

} // namespace velmora::geometry
