#include "geometry/window_fit.h"

#include <algorithm>

namespace velmora::geometry {

namespace {

int centred(int start, int room, int length) { return start + std::max(0, (room - length) / 2); }

} // namespace

WindowPlacement startPlacement(Size designedClient, Size frame, ScreenRect screen,
                               ScreenRect available) {
    const bool fits = designedClient.width + frame.width <= available.width &&
                      designedClient.height + frame.height <= available.height;
    if (fits) {
        return {{centred(screen.left, screen.width, designedClient.width + frame.width),
                 centred(screen.top, screen.height, designedClient.height + frame.height)},
                designedClient};
    }
    const Size client{std::clamp(available.width - frame.width, 1, designedClient.width),
                      std::clamp(available.height - frame.height, 1, designedClient.height)};
    return {{centred(available.left, available.width, client.width + frame.width),
             centred(available.top, available.height, client.height + frame.height)},
            client};
}

} // namespace velmora::geometry
