#pragma once

#include "geometry/spaces.h"

namespace velmora::geometry {

// A rectangle of the screen: the whole screen, or the part windows may use (without panels).
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where the window opens and how big its client area is.
struct WindowPlacement {
    ScreenPoint topLeft; // of the outer frame
    Size client;
    friend constexpr bool operator==(WindowPlacement, WindowPlacement) = default;
};

// The window at its designed client size, its frame centred on the screen; but where the
// screen's available area cannot hold the window with its frame (`frame`: outer size less the
// client size), the largest client size that fits, centred in the available area.
WindowPlacement startPlacement(Size designedClient, Size frame, ScreenRect screen,
                               ScreenRect available);

} // namespace velmora::geometry
