/*
 * Reads a window geometry request from text and turns it into a client size and a frame position
 * that suit the screen. readGeometry consumes its text from the front through number and offset,
 * which shorten the view they are given, and rejects anything left over. startPlacement settles
 * the client size first, since the position depends on the outer length, and then places the frame
 * by request or by centring. Lengths of zero in the request stand for the designed ones.
 */
#include "geometry/window_fit.h"

#include <algorithm>
#include <optional>

namespace velmora::geometry {

namespace {

// A length greater than the room starts at `start` instead of before it; room 1920 and length 846
// give an offset of 537.
int centred(int start, int room, int length) { return start + std::max(0, (room - length) / 2); }

// An asked position along one axis, counted from the screen's near or far edge, moved as
// little as keeps the window's outer length inside the available room.
int askedAt(int offset, bool fromFar, int screenStart, int screenLength, int start, int room,
            int length) {
    // From the far edge the window's own length comes off too: screen 1920, offset 10 and length
    // 800 give 1110.
    const int wanted =
        fromFar ? screenStart + screenLength - offset - length : screenStart + offset;
    // The near edge is applied last, so it wins when the window is longer than the room.
    return std::max(start, std::min(wanted, start + room - length));
}

// Digits read as a number, saturating far beyond any screen; nothing without a digit.
std::optional<int> number(std::string_view& text) {
    // Capping after each digit keeps value * 10 + 9 at no more than 10,000,009, which fits an int.
    // Further digits are still consumed.
    constexpr int Largest = 1'000'000;
    std::size_t used = 0;
    int value = 0;
    while (used < text.size() && text[used] >= '0' && text[used] <= '9') {
        value = std::min(Largest, value * 10 + (text[used] - '0'));
        ++used;
    }
    if (used == 0) {
        return std::nullopt;
    }
    text.remove_prefix(used);
    return value;
}

// A signed offset: '+' counts from the near edge, '-' from the far one.
bool offset(std::string_view& text, int& value, bool& fromFar) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) {
        return false;
    }
    fromFar = text.front() == '-';
    text.remove_prefix(1);
    const std::optional<int> read = number(text);
    value = read.value_or(0);
    return read.has_value();
}

} // namespace

std::optional<AskedGeometry> readGeometry(std::string_view text) {
    AskedGeometry result;
    if (text.starts_with('=')) {
        text.remove_prefix(1);
    }
    // A text starting with a sign skips the size and goes straight to the position. The digit
    // tested here guarantees that `width` holds a value.
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        const std::optional<int> width = number(text);
        if (text.empty() || (text.front() != 'x' && text.front() != 'X')) {
            return std::nullopt;
        }
        text.remove_prefix(1);
        const std::optional<int> height = number(text);
        if (!height) {
            return std::nullopt;
        }
        result.width = *width;
        result.height = *height;
    }
    // Both offsets must follow, with nothing after them. An empty text or a lone '=' is accepted
    // and asks for nothing.
    if (!text.empty()) {
        if (!offset(text, result.x, result.fromRight) ||
            !offset(text, result.y, result.fromBottom) || !text.empty()) {
            return std::nullopt;
        }
        result.positioned = true;
    }
    return result;
}

WindowPlacement startPlacement(Size designedClient, Size frame, ScreenRect screen,
                               ScreenRect available, const AskedGeometry& asked) {
    const Size wanted{asked.width > 0 ? asked.width : designedClient.width,
                      asked.height > 0 ? asked.height : designedClient.height};
    const bool fits = wanted.width + frame.width <= available.width &&
                      wanted.height + frame.height <= available.height;
    // One axis that doesn't fit leaves the other at its wanted length. With 1280 available and a
    // frame of 10, a wanted 1600 becomes 1270. std::clamp needs its upper bound to be at least the
    // lower, so the wanted lengths must be 1 or more.
    const Size client = fits ? wanted
                             : Size{std::clamp(available.width - frame.width, 1, wanted.width),
                                    std::clamp(available.height - frame.height, 1, wanted.height)};
    const Size outer{client.width + frame.width, client.height + frame.height};
    // Offsets count from the edges of the whole screen, but the result is held inside the
    // available area.
    if (asked.positioned) {
        return {{askedAt(asked.x, asked.fromRight, screen.left, screen.width, available.left,
                         available.width, outer.width),
                 askedAt(asked.y, asked.fromBottom, screen.top, screen.height, available.top,
                         available.height, outer.height)},
                client};
    }
    if (fits) {
        return {{centred(screen.left, screen.width, outer.width),
                 centred(screen.top, screen.height, outer.height)},
                client};
    }
    return {{centred(available.left, available.width, outer.width),
             centred(available.top, available.height, outer.height)},
            client};
}

} // namespace velmora::geometry
