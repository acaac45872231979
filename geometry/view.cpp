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

// Where the label stands from its place: below it near the top edge, a little further below in
// the middle, left of it everywhere, and well left of it near the right edge.
constexpr int BelowNearTop = 20;
constexpr int BelowInMiddle = 15;
constexpr int LeftOfPlace = 10;
constexpr int LeftNearRightEdge = 40;

ViewPoint labelPosition(PicturePoint place, Size viewOuter, Size picture) {
    const ScrollPosition wanted = centringPosition(place, viewOuter);
    const int maxV = picture.height - viewOuter.height;
    const int maxH = picture.width - viewOuter.width;
    const int top = labelCoordinate({wanted.vertical, maxV, place.y + BelowNearTop, place.y - maxV,
                                     viewOuter.height / 2 + BelowInMiddle});
    const int left =
        labelCoordinate({wanted.horizontal, maxH, place.x - LeftOfPlace,
                         place.x - maxH - LeftNearRightEdge, viewOuter.width / 2 - LeftOfPlace});
    return {left, top};
}

} // namespace velmora::geometry
