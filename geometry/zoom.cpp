#include "geometry/zoom.h"

#include <algorithm>
#include <vector>

namespace velmora::geometry {
namespace {
// One notch of a wheel, in its eighths of a degree: one zoom step.
constexpr int WheelNotch = 120;
// How far a pinch goes, in the platform's zoom factor, for one zoom step.
constexpr double PinchStep = 0.25;
} // namespace

Zoom Zoom::atStep(int step, Size picture, Size room) const {
    Zoom next = *this;
    if (step <= 0) {
        next.step_ = 0;
        next.scale_ = OneToOne;
        next.whole_ = false;
        return next;
    }
    const std::vector<Scale> steps = zoomSteps(picture, room);
    const int last = static_cast<int>(steps.size()) - 1;
    next.step_ = std::min(step, last);
    next.scale_ = steps[static_cast<std::size_t>(next.step_)];
    next.whole_ = next.step_ > 0 && next.step_ == last;
    return next;
}

Zoom Zoom::refit(Size picture, Size room) const {
    if (whole_) {
        return atStep(static_cast<int>(zoomSteps(picture, room).size()) - 1, picture, room);
    }
    // Below the last step every step is a halving, the same at any room: the step's number
    // keeps its scale.
    return atStep(step_, picture, room);
}

ViewPoint Zoom::viewMiddle(Size viewOuter) { return {viewOuter.width / 2, viewOuter.height / 2}; }

PicturePoint Zoom::middle(ScrollPosition scroll, Size viewOuter, Size picture) const {
    if (whole_) {
        return {picture.width / 2, picture.height / 2};
    }
    return picturePointAtScale(viewMiddle(viewOuter), scroll, scale_);
}

int Zoom::wheelSteps(int eighths) {
    wheelWay_ += eighths;
    const int steps = wheelWay_ / WheelNotch;
    wheelWay_ -= steps * WheelNotch;
    return steps;
}

int Zoom::pinchSteps(double way) {
    pinchWay_ += way;
    const int steps = static_cast<int>(pinchWay_ / PinchStep);
    pinchWay_ -= steps * PinchStep;
    return steps;
}

void Zoom::gestureEdge() {
    wheelWay_ = 0;
    pinchWay_ = 0;
}

} // namespace velmora::geometry
