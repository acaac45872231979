#include "geometry/view.h"

#include <algorithm>

namespace velmora::geometry {

Rect viewRectangle(ScrollPosition position, Size viewOuter) {
    return {position.horizontal, position.vertical, position.horizontal + viewOuter.width,
            position.vertical + viewOuter.height};
}

ScrollPosition centringPosition(PicturePoint point, Size viewOuter) {
    return {point.x - viewOuter.width / 2, point.y - viewOuter.height / 2};
}

int clampScrollPosition(int wanted, int range, int visibleExtent) {
    const int largest = std::max(0, range - visibleExtent);
    return std::clamp(wanted, 0, largest);
}

namespace {

// One axis of the label rule: the three tests are not exclusive, so a later match overrides.
struct LabelAxis {
    int wanted;
    int max;
    int nearStart;
    int nearEnd;
    int middle;
};

int labelCoordinate(const LabelAxis& axis) {
    int coordinate = 0;
    if (axis.wanted <= 0) {
        coordinate = axis.nearStart;
    }
    if (axis.wanted >= axis.max) {
        coordinate = axis.nearEnd;
    }
    if (axis.wanted > 0 && axis.wanted < axis.max) {
        coordinate = axis.middle;
    }
    return coordinate;
}

} // namespace

ViewPoint labelPosition(PicturePoint place, Size viewOuter, Size picture) {
    const ScrollPosition wanted = centringPosition(place, viewOuter);
    const int maxV = picture.height - viewOuter.height;
    const int maxH = picture.width - viewOuter.width;
    const int top = labelCoordinate(
        {wanted.vertical, maxV, place.y + 20, place.y - maxV, viewOuter.height / 2 + 15});
    const int left = labelCoordinate(
        {wanted.horizontal, maxH, place.x - 10, place.x - maxH - 40, viewOuter.width / 2 - 10});
    return {left, top};
}

} // namespace velmora::geometry
