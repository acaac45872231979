#pragma once

#include "tools/mapgen/drawing/labels.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::mapgen {

// How a map's names are written on one of its zoom levels, 1:denominator. The passes draw in the
// full map's pixels, the painter reducing them, so a name keeps its size on the map where that
// reads at the level and is enlarged where it would not: never below the least size, in pixels
// of the level. The names a reader looks for (the cities, the regions, a city map's title) always
// show; the others only where they fit among them. The map itself is denominator 1: every name as
// it has always been drawn.
struct LevelNames {
    int denominator = 1;
    int majorPixels = 0;
    int minorPixels = 0;

    bool reduced() const { return denominator > 1; }
    // A font of `pixels` on the map, in the map's pixels, at least `least` pixels on the level.
    int fontPixels(int pixels, int least) const { return std::max(pixels, least * denominator); }
    int major(int pixels) const { return fontPixels(pixels, majorPixels); }
    int minor(int pixels) const { return fontPixels(pixels, minorPixels); }
};

// The names of the map itself, unchanged.
inline constexpr LevelNames MapNames{};

// The least sizes at each level. At 1:2 the view shows the level as it is, or, whole, scaled to
// as little as 0.6; at 1:4 the whole province in the designed window is it scaled by about 0.8:
// a city's or a region's capitals stay 8 pixels high or more in both.
inline LevelNames levelNames(int denominator) {
    constexpr int HalfMajor = 19;
    constexpr int HalfMinor = 13;
    constexpr int QuarterMajor = 16;
    constexpr int QuarterMinor = 14;
    if (denominator <= 1) {
        return MapNames;
    }
    return denominator == 2 ? LevelNames{2, HalfMajor, HalfMinor}
                            : LevelNames{denominator, QuarterMajor, QuarterMinor};
}

// A map drawn for one zoom level, and the names written on it.
struct LevelPicture {
    int denominator = 1;
    QImage image;
    std::vector<PlacedName> names;
};

} // namespace velmora::mapgen
