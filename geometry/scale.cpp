/*
 * Converts coordinates between picture pixels and view pixels at a fractional scale, in integers
 * throughout. toView and toPicture are the pair that pointer lookup, centring and zooming go
 * through, while wholePictureScale supplies the limit at which zoomSteps stops halving. Scroll
 * positions count view pixels at the current scale, so they are added to or taken from view
 * coordinates before or after a conversion, not mixed with picture coordinates. Of the functions
 * returning scroll positions, only overviewDragAtScale clamps them.
 */
#include "geometry/scale.h"

#include "geometry/overview.h"
#include "geometry/view.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace velmora::geometry {
namespace {

// Rounds down, where C++'s division truncates toward zero.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    // A nonzero remainder with differing signs means truncation went up: -3 / 2 gives -1,
    // corrected to -2.
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

// Truncation makes equal drags either way move equally: at 1/2, 5 gives 2 and -5 gives -2, where
// toView would give -3.
int scaledWay(int way, Scale scale) {
    return static_cast<int>(std::int64_t{way} * scale.numerator / scale.denominator);
}

// a/b > c/d * StepRatio, in integers.
bool clearlyLarger(Scale a, Scale b) {
    // Cross-multiplying keeps the direction of the comparison because both denominators are
    // positive. 1/2 against 2/5 passes, 25 > 24; against 5/12 it is 60 > 60, so a ratio of exactly
    // 6/5 fails.
    return std::int64_t{a.numerator} * b.denominator * StepRatioDenominator >
           std::int64_t{b.numerator} * a.denominator * StepRatioNumerator;
}

} // namespace

Scale reduced(Scale scale) {
    if (scale.numerator <= 0 || scale.denominator <= 0 || scale.numerator >= scale.denominator) {
        return OneToOne;
    }
    const int common = std::gcd(scale.numerator, scale.denominator);
    return {scale.numerator / common, scale.denominator / common};
}

int toView(int picture, Scale scale) {
    return static_cast<int>(
        floorDivide(std::int64_t{picture} * scale.numerator, scale.denominator));
}

int toPicture(int view, Scale scale) {
    // Negating before and after turns rounding down into rounding up. At 2/5, view pixel 1 gives
    // -floor(-5 / 2) = 3, and toView(3) is 1 again, while picture pixel 2 still falls on view
    // pixel 0.
    return static_cast<int>(-floorDivide(-std::int64_t{view} * scale.denominator, scale.numerator));
}

Size scaledSize(Size picture, Scale scale) {
    return {std::max(1, toView(picture.width, scale)), std::max(1, toView(picture.height, scale))};
}

Scale wholePictureScale(Size picture, Size room) {
    if (picture.width <= 0 || picture.height <= 0 || room.width <= 0 || room.height <= 0) {
        return OneToOne;
    }
    // Compares the two axes' ratios without dividing. For a 1600 x 1000 picture in an 800 x 600
    // room, 800000 <= 960000, so the width decides and the scale is 1/2.
    const bool widthDecides =
        std::int64_t{room.width} * picture.height <= std::int64_t{room.height} * picture.width;
    return widthDecides ? reduced({room.width, picture.width})
                        : reduced({room.height, picture.height});
}

std::vector<Scale> zoomSteps(Size picture, Size room) {
    const Scale whole = wholePictureScale(picture, room);
    std::vector<Scale> steps{OneToOne};
    // With a whole-picture scale of 1/5, 1/2 and 1/4 pass and 1/8 fails, giving 1:1, 1/2, 1/4,
    // 1/5. With 1:1, even 1/2 fails and the list holds 1:1 alone.
    for (Scale half{1, 2}; clearlyLarger(half, whole); half.denominator *= 2) {
        steps.push_back(half);
    }
    if (whole != OneToOne) {
        steps.push_back(whole);
    }
    return steps;
}

PicturePoint picturePointAtScale(ViewPoint pointer, ScrollPosition scroll, Scale scale) {
    return {toPicture(pointer.x + scroll.horizontal, scale),
            toPicture(pointer.y + scroll.vertical, scale)};
}

ScrollPosition centringAtScale(PicturePoint point, Size viewOuter, Scale scale) {
    return centringPosition({toView(point.x, scale), toView(point.y, scale)}, viewOuter);
}

ScrollPosition mapClickAtScale(ViewPoint pointer, ScrollPosition scroll, Size viewOuter,
                               Scale scale) {
    return centringAtScale(picturePointAtScale(pointer, scroll, scale), viewOuter, scale);
}

ScrollPosition overviewClickAtScale(OverviewPoint clicked, Size overview, Size picture,
                                    Size viewOuter, Scale scale) {
    return centringAtScale(overviewToPicture(clicked, overview, picture), viewOuter, scale);
}

ScrollPosition zoomAbout(ViewPoint anchor, ScrollPosition scroll, Scale from, Scale to) {
    // Along one axis, anchor 100 and scroll 300 at 1:1 lie over picture pixel 400; at 1/2 that is
    // drawn at 200, so the new scroll is 100.
    const PicturePoint under = picturePointAtScale(anchor, scroll, from);
    return {toView(under.x, to) - anchor.x, toView(under.y, to) - anchor.y};
}

Rect pictureRectInView(ScrollPosition scroll, Size viewOuter, Size picture, Scale scale) {
    const Rect view = viewRectangle(scroll, viewOuter);
    Rect shown{toPicture(view.left, scale), toPicture(view.top, scale),
               toPicture(view.right, scale), toPicture(view.bottom, scale)};
    if (scale != OneToOne) {
        shown.right = std::min(shown.right, picture.width - 1);
        shown.bottom = std::min(shown.bottom, picture.height - 1);
    }
    return shown;
}

ScrollPosition overviewDragAtScale(OverviewPoint press, OverviewPoint current,
                                   ScrollPosition atPress, Size overview, Size picture,
                                   Size visibleArea, Scale scale) {
    const PicturePoint way =
        overviewToPicture({current.x - press.x, current.y - press.y}, overview, picture);
    const Size ranges = scaledSize(picture, scale);
    // atPress must stay the position at the press for the whole drag, since the way is also
    // measured from there; passing the last result back would count earlier movement again.
    return {clampScrollPosition(atPress.horizontal + scaledWay(way.x, scale), ranges.width,
                                visibleArea.width),
            clampScrollPosition(atPress.vertical + scaledWay(way.y, scale), ranges.height,
                                visibleArea.height)};
}

} // namespace velmora::geometry
