#pragma once

#include "geometry/scale.h"
#include "geometry/spaces.h"

namespace velmora::geometry {

// How far the view is zoomed out: the step it is drawn at among zoomSteps for the picture in
// view and the view's room (0 is 1:1), that step's scale, and whether it is the last step, the
// whole picture. It also keeps the way a wheel or a pinch has gone that is not yet a whole step.
// Zoom{} is 1:1, as a new picture and a located place are shown.
class Zoom {
public:
    int step() const { return step_; }
    Scale scale() const { return scale_; }
    bool wholePicture() const { return whole_; }

    // Step `step` of the picture in the room, clamped into the steps there are.
    Zoom atStep(int step, Size picture, Size room) const;
    // `steps` steps in (out where negative), as the wheel and a pinch ask.
    Zoom stepped(int steps, Size picture, Size room) const {
        return atStep(step_ - steps, picture, room);
    }
    Zoom in(Size picture, Size room) const { return stepped(1, picture, room); }
    Zoom out(Size picture, Size room) const { return stepped(-1, picture, room); }
    Zoom oneToOne() const { return atStep(0, {}, {}); }
    // After the view's room has changed: the whole picture stays whole, at its new scale; any
    // other step keeps its scale while that is still a step, and becomes the whole picture where
    // the picture now fits at a larger scale than it.
    Zoom refit(Size picture, Size room) const;

    // The middle of the view in view pixels: half its outer size, where the keys zoom about and
    // a click brings the clicked point.
    static ViewPoint viewMiddle(Size viewOuter);
    // The view's middle in picture pixels, the point its words tell of: the picture point under
    // viewMiddle; with the whole picture in view the picture's own middle, since the picture no
    // longer fills the view.
    PicturePoint middle(ScrollPosition scroll, Size viewOuter, Size picture) const;

    // A wheel's turn (in eighths of a degree) and a pinch's way (in the platform's zoom factor)
    // made into whole steps in (out where negative); the rest waits for the gesture's next event.
    int wheelSteps(int eighths);
    int pinchSteps(double way);
    // A gesture begins or ends: what was left of the last one is not carried into the next.
    void gestureEdge();

    friend bool operator==(const Zoom&, const Zoom&) = default;

private:
    int step_ = 0;
    Scale scale_ = OneToOne;
    bool whole_ = false;
    int wheelWay_ = 0;
    double pinchWay_ = 0;
};

} // namespace velmora::geometry
