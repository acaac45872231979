#pragma once

namespace velmora::geometry {

// Each coordinate space has a type of its own, so a point of one cannot be passed where a point
// of another is meant. Every conversion between them is a named function.

// A pixel of the picture in the view (the province map or a city map).
struct PicturePoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(PicturePoint, PicturePoint) = default;
};

// A pixel of the view's visible area (the scroll box's client area, the viewport).
struct ViewPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(ViewPoint, ViewPoint) = default;
};

// A pixel of the overview picture.
struct OverviewPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(OverviewPoint, OverviewPoint) = default;
};

// A pixel of the screen, where the pointer is reported.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(ScreenPoint, ScreenPoint) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// A rectangle by its left, top, right and bottom edges; what the edges mean (inclusive or not)
// is said where a rectangle is used.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(Rect, Rect) = default;
};

// The two scroll positions: the picture pixel shown at the view's top-left corner.
struct ScrollPosition {
    int horizontal = 0;
    int vertical = 0;
    friend constexpr bool operator==(ScrollPosition, ScrollPosition) = default;
};

} // namespace velmora::geometry
