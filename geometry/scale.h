#pragma once

#include "geometry/spaces.h"

#include <vector>

namespace velmora::geometry {

// How big the picture is drawn: a picture pixel takes numerator / denominator view pixels across
// and down. 1:1 is the designed view; below it the picture is drawn smaller. Always in lowest
// terms, so that two equal scales compare equal.
struct Scale {
    int numerator = 1;
    int denominator = 1;
    friend constexpr bool operator==(Scale, Scale) = default;
};

inline constexpr Scale OneToOne{1, 1};

// A zoom step keeps a halving only while it is larger than the whole-picture scale by this much;
// nearer than that, the whole picture takes its place, so no two steps look almost the same.
inline constexpr int StepRatioNumerator = 6;
inline constexpr int StepRatioDenominator = 5;

// The scale in lowest terms; a scale above 1:1 is taken as 1:1.
Scale reduced(Scale scale);

// A picture coordinate at a scale: the view pixel the picture pixel is drawn on, the product
// first, in 64-bit arithmetic, rounding down (toward minus infinity).
int toView(int picture, Scale scale);
// A view coordinate back in picture pixels: the first picture pixel drawn on that view pixel
// (rounding up), so that toView(toPicture(v)) is v again. At 1:1 both give the coordinate itself.
int toPicture(int view, Scale scale);

// The picture's size drawn at the scale: its scroll ranges. Never less than one pixel.
Size scaledSize(Size picture, Scale scale);

// The scale at which the whole picture fits `room` (the view's inner area without scroll bars),
// the smaller of the two axes' ratios; 1:1 where the picture fits at 1:1 already.
Scale wholePictureScale(Size picture, Size room);

// The zoom steps, largest first: 1:1, then halvings while each is clearly larger than the
// whole-picture scale, then the whole-picture scale itself (when it is below 1:1).
std::vector<Scale> zoomSteps(Size picture, Size room);

// The picture pixel under a pointer in the view: (pointer + scroll positions) / scale. The
// catalogue's boxes stay in picture pixels, so the hover test takes this point as it is.
PicturePoint picturePointAtScale(ViewPoint pointer, ScrollPosition scroll, Scale scale);

// The scroll positions that bring a picture point to the middle of the view at a scale: the point
// drawn at the scale less half the view's outer size, as at 1:1; not yet clamped.
ScrollPosition centringAtScale(PicturePoint point, Size viewOuter, Scale scale);

// A click in the view at a scale: the clicked picture point brought to the middle.
ScrollPosition mapClickAtScale(ViewPoint pointer, ScrollPosition scroll, Size viewOuter,
                               Scale scale);

// A click on the overview at a scale: the overview point scaled to the picture, as at 1:1, then
// centred at the scale.
ScrollPosition overviewClickAtScale(OverviewPoint clicked, Size overview, Size picture,
                                    Size viewOuter, Scale scale);

// Zooming from one scale to another about a point of the view (the pointer, or the middle): the
// scroll positions after which the picture point under `anchor` is under it again; not yet
// clamped.
ScrollPosition zoomAbout(ViewPoint anchor, ScrollPosition scroll, Scale from, Scale to);

// The part of the picture in view, in picture pixels: the view's outer rectangle at the scroll
// positions divided by the scale. At 1:1 exactly the view rectangle; below 1:1 its right and
// bottom stop at the picture's last pixel, so the frame drawn from it stays on the overview.
Rect pictureRectInView(ScrollPosition scroll, Size viewOuter, Size picture, Scale scale);

// Dragging the overview's frame at a scale: the pointer's way on the overview since the press
// scaled to picture pixels as the overview's clicks scale (the product first, truncating toward
// zero), then to the scale (toward zero, the same way both directions), added to the scroll
// positions at the press and clamped into the ranges at the scale. Scaling the whole way each
// time keeps rounding from piling up over a long drag.
ScrollPosition overviewDragAtScale(OverviewPoint press, OverviewPoint current,
                                   ScrollPosition atPress, Size overview, Size picture,
                                   Size visibleArea, Scale scale);

} // namespace velmora::geometry
