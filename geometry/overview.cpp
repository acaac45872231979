/*
 * Scales points between picture and overview and works out which pixels make up lines and ellipses
 * on the overview. The view's frame is two picture corners scaled down. The pixel functions draw
 * nothing themselves: they return lists of points in overview coordinates.
 */
#include "geometry/overview.h"

#include <cstdint>

namespace velmora::geometry {

OverviewPoint pictureToOverview(PicturePoint point, Size picture, Size overview) {
    // The picture's sides must not be zero, and each product must fit an int. Dividing first would
    // lose the fraction: 500 * 200 / 1000 is 100, but 500 / 1000 is already 0.
    return {point.x * overview.width / picture.width, point.y * overview.height / picture.height};
}

PicturePoint overviewToPicture(OverviewPoint point, Size overview, Size picture) {
    return {point.x * picture.width / overview.width, point.y * picture.height / overview.height};
}

Rect overviewFrame(Rect pictureRect, Size picture, Size overview) {
    const OverviewPoint topLeft =
        pictureToOverview({pictureRect.left, pictureRect.top}, picture, overview);
    const OverviewPoint bottomRight =
        pictureToOverview({pictureRect.right, pictureRect.bottom}, picture, overview);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Steps one pixel at a time along the longer direction and moves sideways when the decision value
// is above zero. From (0,0) to (4,2) the value starts at 0 and the pixels are (0,0), (1,0), (2,1),
// (3,1).
std::vector<OverviewPoint> linePixels(OverviewPoint from, OverviewPoint to) {
    const int stepX = to.x < from.x ? -1 : 1;
    const int stepY = to.y < from.y ? -1 : 1;
    const int dx = (to.x - from.x) * stepX;
    const int dy = (to.y - from.y) * stepY;
    const bool acrossMajor = dx >= dy;
    const int major = acrossMajor ? dx : dy;
    const int minor = acrossMajor ? dy : dx;
    const int majorStep = acrossMajor ? stepX : stepY;
    const int minorStep = acrossMajor ? stepY : stepX;

    std::vector<OverviewPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(major));
    OverviewPoint at = from;
    // These refer to the coordinates of `at` itself, so one loop serves both flat and steep lines.
    int& alongMajor = acrossMajor ? at.x : at.y;
    int& alongMinor = acrossMajor ? at.y : at.x;
    // Doubled so that the pen's half-pixel distance from the ideal line stays an integer.
    int decision = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        pixels.push_back(at);
        if (decision > 0) {
            alongMinor += minorStep;
            decision -= 2 * major;
        }
        decision += 2 * minor;
        alongMajor += majorStep;
    }
    return pixels;
}

EllipsePixels ellipsePixels(Rect bounds) {
    EllipsePixels pixels;
    const std::int64_t width = std::int64_t{bounds.right} - bounds.left;
    const std::int64_t height = std::int64_t{bounds.bottom} - bounds.top;
    if (width <= 0 || height <= 0) {
        return pixels;
    }
    // Pixel centres against the box's full width and height, doubled so that they are integers.
    const auto inDisc = [&](std::int64_t column, std::int64_t row) {
        // Neighbours outside the box count as outside the disc, which makes disc pixels at the
        // box's edge part of the rim.
        if (column < 0 || column >= width || row < 0 || row >= height) {
            return false;
        }
        // In a 4 by 4 box the corner has px = py = -3, and 144 + 144 = 288 exceeds 256, so it is
        // left out. The products need 64 bits: a box of 1000 by 1000 reaches 10^12.
        const std::int64_t px = 2 * column + 1 - width;
        const std::int64_t py = 2 * row + 1 - height;
        return px * px * height * height + py * py * width * width <=
               width * width * height * height;
    };
    for (std::int64_t row = 0; row < height; ++row) {
        for (std::int64_t column = 0; column < width; ++column) {
            if (!inDisc(column, row)) {
                continue;
            }
            const OverviewPoint at{bounds.left + static_cast<int>(column),
                                   bounds.top + static_cast<int>(row)};
            const bool onRim = !inDisc(column - 1, row) || !inDisc(column + 1, row) ||
                               !inDisc(column, row - 1) || !inDisc(column, row + 1);
            (onRim ? pixels.rim : pixels.inside).push_back(at);
        }
    }
    return pixels;
}

} // namespace velmora::geometry
