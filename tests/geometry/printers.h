/*
 * Gives GoogleTest readable text for the coordinate types. It finds these overloads through the
 * argument's namespace, so they must stay in the namespace of the types; the leading word tells
 * apart spaces that share the same numbers.
 */
#pragma once

#include "geometry/spaces.h"

#include <ostream>

namespace velmora::geometry {

// Failure messages show coordinates rather than the bytes of the structs.
inline void PrintTo(PicturePoint p, std::ostream* os) {
    *os << "picture(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(ViewPoint p, std::ostream* os) { *os << "view(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(OverviewPoint p, std::ostream* os) {
    *os << "overview(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(ScreenPoint p, std::ostream* os) {
    *os << "screen(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(Size s, std::ostream* os) { *os << s.width << " x " << s.height; }
// Prints the stored corners, not a size: (46, 52)-(86, 90).
inline void PrintTo(Rect r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(ScrollPosition s, std::ostream* os) {
    *os << "scroll(" << s.horizontal << ", " << s.vertical << ")";
}

} // namespace velmora::geometry
