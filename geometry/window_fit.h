#pragma once

#include "geometry/spaces.h"

#include <optional>
#include <string_view>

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

// What a -geometry request asks of the window, in the X11 form [=][W{xX}H][{+-}X{+-}Y]: a client
// size and a frame position, each part left out at will. An offset given with '-' counts from
// the right or bottom edge of the screen to the frame's far side.
struct AskedGeometry {
    int width = 0; // 0: the designed width
    int height = 0;
    bool positioned = false;
    int x = 0;
    int y = 0;
    bool fromRight = false;
    bool fromBottom = false;
    friend constexpr bool operator==(const AskedGeometry&, const AskedGeometry&) = default;
};

// The request read from a -geometry value; nothing when it is not of that form.
std::optional<AskedGeometry> readGeometry(std::string_view text);

// The window at its asked client size, or the designed one where none is asked, its frame
// centred on the screen or where asked; but where the screen's available area cannot hold the
// window with its frame (`frame`: outer size less the client size), the largest client size that
// fits; and an asked position is moved as little as keeps the frame inside the available area.
WindowPlacement startPlacement(Size designedClient, Size frame, ScreenRect screen,
                               ScreenRect available, const AskedGeometry& asked = {});

} // namespace velmora::geometry
