/*
 * Stateless pointer arithmetic: the distance from a press, the scroll position that follows a
 * dragged pointer, and a test of a point against a frame.
 */
#include "geometry/drag.h"

#include "geometry/view.h"

#include <cstdlib>

namespace velmora::geometry {

bool isDrag(ScreenPoint press, ScreenPoint current, int dragDistance) {
    return std::abs(current.x - press.x) + std::abs(current.y - press.y) >= dragDistance;
}

namespace {

ScrollPosition clamped(ScrollPosition wanted, Size picture, Size visibleArea) {
    return {clampScrollPosition(wanted.horizontal, picture.width, visibleArea.width),
            clampScrollPosition(wanted.vertical, picture.height, visibleArea.height)};
}

} // namespace

ScrollPosition mapDragPosition(ScreenPoint press, ScreenPoint current, ScrollPosition atPress,
                               Size picture, Size visibleArea) {
    // Pressed at x 100 with the position at 50, a pointer at 130 asks for 50 - 30 = 20; at 170 it
    // asks for -20, which the clamp brings to 0.
    return clamped(
        {atPress.horizontal - (current.x - press.x), atPress.vertical - (current.y - press.y)},
        picture, visibleArea);
}

bool insideFrame(OverviewPoint point, Rect frame) {
    return point.x >= frame.left && point.x <= frame.right && point.y >= frame.top &&
           point.y <= frame.bottom;
}

} // namespace velmora::geometry
