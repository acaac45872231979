/*
 * Moves a place into view coordinates and shifts a label that would run over the right or bottom
 * edge, each direction on its own.
 */
#include "geometry/label_fit.h"

#include <algorithm>

namespace velmora::geometry {

ViewPoint placeInView(PicturePoint place, ScrollPosition scroll) {
    return {place.x - scroll.horizontal, place.y - scroll.vertical};
}

ViewPoint fitLabel(ViewPoint label, Size labelSize, ViewPoint place, Size visibleArea) {
    ViewPoint fitted = label;
    if (label.x + labelSize.width > visibleArea.width) {
        fitted.x = std::max(0, visibleArea.width - labelSize.width);
    }
    if (label.y + labelSize.height > visibleArea.height) {
        // A place at 590 and a label 20 high give a top of 590 - 15 - 20 = 555.
        fitted.y = std::max(0, place.y - AboveMovedUp - labelSize.height);
    }
    return fitted;
}

} // namespace velmora::geometry
