/*
 * Checks the state a zoom carries: its step, and the part of a wheel turn or pinch that has not
 * yet made a whole step. Steps count from 0 at 1:1 through the halvings to the scale that fits the
 * whole picture. They depend on picture and room, so a move in or out is given both, and refit
 * carries the step over to a new room. Moves return a new Zoom with the gesture's remainder in it,
 * while wheelSteps, pinchSteps and gestureEdge act on the object itself.
 */
#include "geometry/zoom.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace velmora::geometry {

inline void PrintTo(Scale s, std::ostream* os) { *os << s.numerator << "/" << s.denominator; }

namespace {

constexpr Size Province{3248, 2633};
// The view at the window's design size: outer, and inner without scroll bars.
constexpr Size DesignOuter{646, 610};
constexpr Size DesignRoom{642, 606};
// A larger room, where the province fits down after one halving, and a smaller one, where it
// takes three.
constexpr Size LargerRoom{1400, 1000};
// The width decides here: 316 / 3248 = 0.097 against 300 / 2633 = 0.114. 1:8 is 0.125, more than a
// fifth above 0.097, so it stays a step before the whole picture.
constexpr Size SmallerRoom{316, 300};
// Where the province fits at 1:1.
constexpr Size HugeRoom{4000, 3000};

constexpr Scale Half{1, 2};
constexpr Scale Quarter{1, 4};
constexpr Scale Eighth{1, 8};
constexpr Scale WholeInDesignRoom{321, 1624};
constexpr Scale WholeInLargerRoom{1000, 2633};
constexpr Scale WholeInSmallerRoom{79, 812};

// Steps 0 to 3 are 1:1, 1:2, 1:4 and the whole picture in this room only; in LargerRoom the whole
// picture is already step 2.
Zoom atDesignStep(int step) { return Zoom{}.atStep(step, Province, DesignRoom); }

TEST(Zoom, StepsInAndOutBetween1To1AndTheWholePicture) {
    struct Case {
        const char* name;
        Zoom zoom;
        Scale scale;
        int step;
        bool whole;
    };
    // Shared by several cases, which works because out, in and oneToOne return a new Zoom and
    // leave this one as it was.
    const Zoom whole = atDesignStep(3);
    const Case cases[] = {
        {"1:1 to begin with", Zoom{}, OneToOne, 0, false},
        {"a step out halves", Zoom{}.out(Province, DesignRoom), Half, 1, false},
        {"two steps out", atDesignStep(1).out(Province, DesignRoom), Quarter, 2, false},
        {"the last step is the whole picture", atDesignStep(2).out(Province, DesignRoom),
         WholeInDesignRoom, 3, true},
        {"past the whole picture there is no step", whole.out(Province, DesignRoom),
         WholeInDesignRoom, 3, true},
        {"the wheel's steps out stop at the whole picture",
         Zoom{}.stepped(-9, Province, DesignRoom), WholeInDesignRoom, 3, true},
        {"a step in from the whole picture", whole.in(Province, DesignRoom), Quarter, 2, false},
        {"past 1:1 there is no step in", Zoom{}.in(Province, DesignRoom), OneToOne, 0, false},
        {"back to 1:1 from anywhere", whole.oneToOne(), OneToOne, 0, false},
        {"a picture that fits at 1:1 has no step out", Zoom{}.out(Province, HugeRoom), OneToOne, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.zoom.scale(), c.scale);
        EXPECT_EQ(c.zoom.step(), c.step);
        // False at 1:1 even where the picture fits, as in HugeRoom: there the only step counts as
        // 1:1, not as the whole picture.
        EXPECT_EQ(c.zoom.wholePicture(), c.whole);
    }
}

// From every step at the design size to rooms with more steps, fewer, and none.
TEST(Zoom, ARefitAfterAResizeKeepsTheStepOrTheWholePicture) {
    struct Case {
        const char* name;
        int from;
        Size room;
        Scale scale;
        bool whole;
    };
    // Being whole wins over the scale: a whole picture takes whatever scale fits the new room.
    // Other steps keep their scale while the room still has it. In LargerRoom the smallest scale
    // is 1000 / 2633 = 0.38, so 1:4 has no step there and becomes the whole picture.
    const Case cases[] = {
        {"1:1 stays 1:1 in a larger room", 0, LargerRoom, OneToOne, false},
        {"1:1 stays 1:1 in a smaller room", 0, SmallerRoom, OneToOne, false},
        {"1:2 stays 1:2 in a larger room", 1, LargerRoom, Half, false},
        {"1:2 stays 1:2 in a smaller room", 1, SmallerRoom, Half, false},
        {"1:2 is 1:1 where the picture fits at 1:1", 1, HugeRoom, OneToOne, false},
        {"1:4 is the whole picture where that is larger than 1:4", 2, LargerRoom, WholeInLargerRoom,
         true},
        {"1:4 stays 1:4 in a smaller room, with a step beyond it", 2, SmallerRoom, Quarter, false},
        {"1:4 is 1:1 where the picture fits at 1:1", 2, HugeRoom, OneToOne, false},
        {"the whole picture stays whole in a larger room", 3, LargerRoom, WholeInLargerRoom, true},
        {"the whole picture stays whole in a smaller room, past the new 1:8", 3, SmallerRoom,
         WholeInSmallerRoom, true},
        {"the whole picture is 1:1 where it fits at 1:1", 3, HugeRoom, OneToOne, false},
        {"the same room keeps the whole picture", 3, DesignRoom, WholeInDesignRoom, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Zoom refitted = atDesignStep(c.from).refit(Province, c.room);
        EXPECT_EQ(refitted.scale(), c.scale);
        EXPECT_EQ(refitted.wholePicture(), c.whole);
        // The step number must belong to the new room's list, not the old one. The whole picture,
        // step 3 before, is step 2 in LargerRoom and step 4 in SmallerRoom, where 1:8 comes in
        // between.
        EXPECT_EQ(refitted.step(), Zoom{}.atStep(refitted.step(), Province, c.room).step());
    }
    // The smaller room's 1:8 is a step of its own, not the whole picture.
    EXPECT_EQ(atDesignStep(2).refit(Province, SmallerRoom).out(Province, SmallerRoom).scale(),
              Eighth);
}

TEST(Zoom, TheMiddleIsUnderTheViewsMiddleOrThePicturesWhenWhole) {
    struct Case {
        const char* name;
        Zoom zoom;
        ScrollPosition scroll;
        PicturePoint middle;
    };
    // At 1:4 the middle is ((100 + 323) * 4, (50 + 305) * 4) = (1692, 1420). With the whole
    // picture in view the scroll positions do not count: the pixel under the view's middle would
    // be (1635, 1544), but half the picture's size is wanted.
    const Case cases[] = {
        {"at 1:1 the located cave", Zoom{}, {767, 846}, {1090, 1151}},
        // View pixels (545, 575): the first picture pixels drawn there.
        {"at 1:2 the first picture pixel under the middle",
         atDesignStep(1),
         {222, 270},
         {1090, 1150}},
        {"at 1:4", atDesignStep(2), {100, 50}, {1692, 1420}},
        {"with the whole picture in view the picture's middle",
         atDesignStep(3),
         {0, 0},
         {1624, 1316}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.zoom.middle(c.scroll, DesignOuter, Province), c.middle);
    }
    EXPECT_EQ(Zoom::viewMiddle(DesignOuter), (ViewPoint{323, 305}));
}

TEST(Zoom, AWheelOrAPinchMakesWholeStepsWithinAGestureOnly) {
    struct Turn {
        bool edgeBefore;
        bool pinch;
        double way; // eighths of a degree, or the zoom factor
        int steps;
    };
    struct Case {
        const char* name;
        std::vector<Turn> turns;
    };
    // A wheel step takes 120, and what is left over stays for the next turn: 180 makes one step
    // and keeps 60, and the next 60 completes another. In the last case the edge must clear the
    // wheel's -100 too, or the second -100 would make a step.
    const Case cases[] = {
        {"a notch is a step", {{false, false, -120, -1}, {false, false, 240, 2}}},
        {"a touchpad's small turns add up", {{false, false, -60, 0}, {false, false, -60, -1}}},
        {"a turn past a notch keeps the rest",
         {{false, false, 180, 1}, {false, false, 60, 1}, {false, false, 60, 0}}},
        {"a new gesture starts afresh", {{false, false, -60, 0}, {true, false, -60, 0}}},
        {"a pinch's small steps add up", {{false, true, -0.1, 0}, {false, true, -0.2, -1}}},
        {"a new pinch starts afresh", {{false, true, -0.2, 0}, {true, true, -0.2, 0}}},
        {"a pinch ended leaves nothing for the wheel either",
         {{false, false, -100, 0}, {false, true, 0.2, 0}, {true, false, -100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object for each case, since the remainder lives in it and would leak into the
        // next case.
        Zoom zoom;
        for (const Turn& turn : c.turns) {
            if (turn.edgeBefore) {
                zoom.gestureEdge();
            }
            EXPECT_EQ(turn.pinch ? zoom.pinchSteps(turn.way)
                                 : zoom.wheelSteps(static_cast<int>(turn.way)),
                      turn.steps);
        }
    }
}

TEST(Zoom, AStepKeepsWhatAGestureLeft) {
    Zoom zoom;
    EXPECT_EQ(zoom.wheelSteps(-60), 0);
    // The object is replaced by the result of two moves, so the -60 survives only if both copy it;
    // the next -60 then completes 120.
    zoom = zoom.out(Province, DesignRoom).oneToOne();
    EXPECT_EQ(zoom.wheelSteps(-60), -1) << "a zoom by key in between is no gesture's edge";
}

} // namespace
} // namespace velmora::geometry
