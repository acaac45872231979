/*
 * Checks the arithmetic that ties picture pixels to view pixels at a zoom scale. Scales are
 * fractions and positions are whole pixels, so the tables also fix which way a remainder goes. The
 * later tests build on the first: pointer plus scroll positions is a scaled coordinate, toPicture
 * turns it into a picture point, and toView less half the outer view turns a point back into
 * scroll positions. The overview tests take the same path from the small control's pixels. The
 * sizes and scales at the top are shared, so changing one moves expected values in several tests.
 */
#include "geometry/overview.h"
#include "geometry/scale.h"
#include "geometry/zoom.h"
#include "printers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace velmora::geometry {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into the unnamed
// namespace, so it stands outside it. It is inline because the zoom tests define the same
// function, and both may be linked into one program.
inline void PrintTo(Scale s, std::ostream* os) { *os << s.numerator << "/" << s.denominator; }

namespace {

constexpr Size Province{3248, 2633};
constexpr Size Anvil{1488, 830};
constexpr Size ImperialCity{2160, 2167};
// The view at the window's design size: outer, inner without scroll bars, inner with both.
constexpr Size DesignOuter{646, 610};
constexpr Size DesignRoom{642, 606};
// 18 pixels less than the outer size each way. It sets the end of the scroll ranges when both bars
// show: at 1:2 the last position across is 1624 - 628 = 996.
constexpr Size DesignVisible{628, 592};
constexpr Size OverviewControl{198, 164};

constexpr Scale Half{1, 2};
constexpr Scale Quarter{1, 4};
// The province fits the design view across: 642 of its 3248 columns, in lowest terms.
constexpr Scale WholeProvince{321, 1624};

// "Bleak Flats Cave" at (1090, 1151): at 1:1 it is located at the positions (767, 846).
constexpr PicturePoint BleakFlatsCave{1090, 1151};

// toView rounds down, below zero too, and toPicture gives the first picture pixel drawn on a view
// pixel. At 1:2, -1 therefore goes to -1; cutting toward zero would give 0 and put a point outside
// the picture on its first column.
TEST(ScaleConversions, TakeViewAndPicturePixelsBothWays) {
    struct Case {
        const char* name;
        Scale scale;
        int picture;
        int view; // toView(picture)
        int back; // toPicture(view)
    };
    const Case cases[] = {
        {"at 1:1 a coordinate stays itself", OneToOne, 1151, 1151, 1151},
        {"at 1:1 a negative coordinate stays itself", OneToOne, -32, -32, -32},
        {"at 1:2 an odd pixel shares its view pixel with the even one before it", Half, 1151, 575,
         1150},
        {"at 1:2 a pixel left of the picture stays left of it", Half, -1, -1, -2},
        {"at 1:4 four pixels share one view pixel", Quarter, 1599, 399, 1596},
        // 1090 * 321 / 1624 = 215.4; the first pixel drawn on view pixel 215 is 1088.
        {"at the whole-province scale five pixels or so share one", WholeProvince, 1090, 215, 1088},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toView(c.picture, c.scale), c.view);
        EXPECT_EQ(toPicture(c.view, c.scale), c.back);
        // The way back may land on an earlier picture pixel, but one that shares the view pixel.
        // Were toPicture to cut 215 * 1624 / 321 = 1087.7 down to 1087, toView would answer 214
        // instead of 215.
        EXPECT_EQ(toView(toPicture(c.view, c.scale), c.scale), c.view);
    }
}

TEST(ZoomSteps, HalveDownToTheScaleAtWhichTheWholePictureFits) {
    struct Case {
        const char* name;
        Size picture;
        Size room;
        std::vector<Scale> steps;
    };
    // The last scale is the smaller of the two ratios of room to picture, so that both sides fit.
    // For ImperialCity 606 / 2167 = 0.280 is less than 642 / 2160 = 0.297, so the height decides,
    // and 1:4 is left out because it is smaller than 0.280. A picture that already fits, or an
    // empty room, leaves 1:1 alone.
    const Case cases[] = {
        // 642 / 3248 across is less than 606 / 2633 down; 1:8 would be smaller than the whole.
        {"the province halves twice, then fits across",
         Province,
         DesignRoom,
         {OneToOne, Half, Quarter, WholeProvince}},
        // 642 / 1488 = 0.43: 1:2 is within a fifth of it and gives way.
        {"a halving nearly the whole picture gives way to it",
         Anvil,
         DesignRoom,
         {OneToOne, {107, 248}}},
        {"a tall picture fits down", ImperialCity, DesignRoom, {OneToOne, Half, {606, 2167}}},
        {"a picture that fits at 1:1 has that step alone", Anvil, {1600, 900}, {OneToOne}},
        {"an empty view zooms nowhere", Province, {0, 0}, {OneToOne}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zoomSteps(c.picture, c.room), c.steps);
    }
}

TEST(ScaledSize, IsTheScrollRangeAtTheScale) {
    EXPECT_EQ(scaledSize(Province, OneToOne), Province);
    EXPECT_EQ(scaledSize(Province, Half), (Size{1624, 1316}));
    EXPECT_EQ(scaledSize(Province, Quarter), (Size{812, 658}));
    // The whole province is as wide as the room and shorter than it.
    EXPECT_EQ(scaledSize(Province, WholeProvince), (Size{642, 520}));
    // Fractions are dropped above, as 2633 / 2 gives 1316, but a side does not shrink to nothing:
    // three quarters of a pixel still count as one.
    EXPECT_EQ(scaledSize({3, 3}, Quarter), (Size{1, 1}));
}

TEST(PicturePointAtScale, IsThePointerAndTheScrollPositionsOverTheScale) {
    struct Case {
        const char* name;
        Scale scale;
        ViewPoint pointer;
        ScrollPosition scroll;
        PicturePoint expected;
    };
    // Pointer and scroll positions are added first, then scaled: (100 + 222) * 2 = 644. In the
    // last case row 227 gives 1148.4, taken up to 1149. The cave's own row 1151 cannot be
    // recovered, since several picture rows share that view row.
    const Case cases[] = {
        {"at 1:1 the middle of the view on the located cave names the cave",
         OneToOne,
         {323, 305},
         {767, 846},
         BleakFlatsCave},
        {"at 1:2 the pointer and the scroll positions are doubled",
         Half,
         {100, 50},
         {222, 270},
         {644, 640}},
        {"at the whole-province scale the cave's view pixel gives a pixel of the cave",
         WholeProvince,
         {215, 227},
         {0, 0},
         {1088, 1149}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picturePointAtScale(c.pointer, c.scroll, c.scale), c.expected);
    }
}

TEST(CentringAtScale, BringsThePointToTheMiddleOfTheView) {
    struct Case {
        const char* name;
        Scale scale;
        PicturePoint point;
        ScrollPosition expected;
    };
    // The point is scaled first and half the outer view, (323, 305), is taken off afterwards in
    // view pixels: at 1:2, 1090 becomes 545 and 545 - 323 = 222. The result is not limited to the
    // scroll range, hence 215 - 323 = -108 at the smallest scale.
    const Case cases[] = {
        {"at 1:1 the cave gives today's positions", OneToOne, BleakFlatsCave, {767, 846}},
        {"at 1:2 the cave's view pixel less half the view", Half, BleakFlatsCave, {222, 270}},
        {"at the whole-province scale the wanted positions are negative",
         WholeProvince,
         BleakFlatsCave,
         {-108, -78}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(centringAtScale(c.point, DesignOuter, c.scale), c.expected);
    }
}

TEST(MapClickAtScale, CentresTheClickedPicturePoint) {
    struct Case {
        const char* name;
        Scale scale;
        ViewPoint pointer;
        ScrollPosition scroll;
        ScrollPosition expected;
    };
    // At 1:2 the click lies on scaled pixel (400 + 222, 300 + 270) = (622, 570); less (323, 305)
    // that is (299, 265). The last case gives the same positions as centring on the cave, because
    // the pointer is on the cave's view pixel.
    const Case cases[] = {
        // The worked click at 1:1: pointer at screen (600, 400), window at (100, 50).
        {"at 1:1 today's click", OneToOne, {496, 327}, {1000, 800}, {1173, 822}},
        {"at 1:2 the clicked view pixel goes to the middle",
         Half,
         {400, 300},
         {222, 270},
         {299, 265}},
        {"at the whole-province scale the clicked point's view pixel goes to the middle",
         WholeProvince,
         {215, 227},
         {0, 0},
         {-108, -78}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapClickAtScale(c.pointer, c.scroll, DesignOuter, c.scale), c.expected);
    }
}

TEST(OverviewClickAtScale, CentresTheOverviewPointsPicturePoint) {
    struct Case {
        const char* name;
        Scale scale;
        ScrollPosition expected;
    };
    // The worked overview click (99, 82): picture point (1624, 1316).
    const Case cases[] = {
        {"at 1:1 today's click", OneToOne, {1301, 1011}},
        {"at 1:2", Half, {489, 353}},
        {"at the whole-province scale", WholeProvince, {-2, -45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The click goes through the picture point, not straight to the view: 82 * 2633 / 164 =
        // 1316.5 is cut to 1316, which at 1:2 is 658, and 658 - 305 = 353.
        EXPECT_EQ(overviewClickAtScale({99, 82}, OverviewControl, Province, DesignOuter, c.scale),
                  c.expected);
    }
}

TEST(ZoomAbout, KeepsThePicturePointUnderTheAnchor) {
    struct Case {
        const char* name;
        ViewPoint anchor;
        ScrollPosition scroll;
        Scale from;
        Scale to;
        ScrollPosition expected;
    };
    // The anchor is turned into a picture point at the old scale, scaled anew, and taken off
    // again. From 1:4, (300 + 100, 200 + 50) is picture point (1600, 1000), which the
    // whole-province scale draws at (316, 197); less the anchor that leaves (16, -3). Negative
    // positions are passed on as they are.
    const Case cases[] = {
        {"out from 1:1 to 1:2", {100, 50}, {1000, 800}, OneToOne, Half, {450, 375}},
        {"back in from 1:2 to 1:1 where it was",
         {100, 50},
         {450, 375},
         Half,
         OneToOne,
         {1000, 800}},
        {"from 1:4 to the whole province", {300, 200}, {100, 50}, Quarter, WholeProvince, {16, -3}},
        {"from the whole province to 1:4", {316, 197}, {0, 0}, WholeProvince, Quarter, {83, 52}},
        {"staying at a scale moves nothing", {300, 200}, {100, 50}, Quarter, Quarter, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScrollPosition after = zoomAbout(c.anchor, c.scroll, c.from, c.to);
        EXPECT_EQ(after, c.expected);
        // The view pixel under the anchor shows the picture point that was under it.
        const PicturePoint under = picturePointAtScale(c.anchor, c.scroll, c.from);
        EXPECT_EQ(toView(under.x, c.to), c.anchor.x + after.horizontal);
        EXPECT_EQ(toView(under.y, c.to), c.anchor.y + after.vertical);
    }
}

TEST(ZoomAbout, TheViewsMiddleKeepsTheLocatedPlaceInTheMiddle) {
    // Taken from the outer size, the same half that centringAtScale takes off; with the inner size
    // the two would disagree about where the cave belongs.
    const ViewPoint middle = Zoom::viewMiddle(DesignOuter);
    // Out from the located cave, the cave stays where a locate at that scale puts it.
    EXPECT_EQ(zoomAbout(middle, {767, 846}, OneToOne, Half), (ScrollPosition{222, 270}));
    // Back in, the middle is the first of the two rows that shared a view row: one row up.
    EXPECT_EQ(zoomAbout(middle, {222, 270}, Half, OneToOne), (ScrollPosition{767, 845}));
    // (1090, 1150) at 1:4 is (272, 287), less half the view.
    EXPECT_EQ(zoomAbout(middle, {222, 270}, Half, Quarter), (ScrollPosition{-51, -18}));
}

TEST(PictureRectInView, FramesThePartOfTheProvinceInView) {
    struct Case {
        const char* name;
        Scale scale;
        ScrollPosition scroll;
        Rect shown;
        Rect frame;
    };
    // The far edges come from the outer size: 767 + 646 = 1413. At the whole-province scale the
    // right edge would be about 3268 and is cut to the last column, 3247. At 1:1 it stays at 2620
    // + 646 = 3266, so the frame reaches 3266 * 198 / 3248 = 199, beyond the 198 columns of the
    // control.
    const Case cases[] = {
        {"at 1:1 the cave's view gives today's Ramka and frame",
         OneToOne,
         {767, 846},
         {767, 846, 1413, 1456},
         {46, 52, 86, 90}},
        {"at 1:2 the view's rectangle is doubled",
         Half,
         {222, 270},
         {444, 540, 1736, 1760},
         {27, 33, 105, 109}},
        {"at the whole-province scale the frame goes round the whole overview",
         WholeProvince,
         {0, 0},
         {0, 0, 3247, 2632},
         {0, 0, 197, 163}},
        {"at 1:1 the rectangle is not cut at the picture's edge",
         OneToOne,
         {2620, 2041},
         {2620, 2041, 3266, 2651},
         {159, 127, 199, 165}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect shown = pictureRectInView(c.scroll, DesignOuter, Province, c.scale);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(overviewFrame(shown, Province, OverviewControl), c.frame);
    }
}

TEST(OverviewDragAtScale, MovesTheViewByTheFramesWayAtTheScale) {
    struct Case {
        const char* name;
        Scale scale;
        OverviewPoint current;
        ScrollPosition atPress;
        Size visible;
        ScrollPosition expected;
    };
    const OverviewPoint press{60, 70};
    // The way is turned into picture pixels, then view pixels, cut toward zero both times, where
    // toView would take -24.5 to -25. Only then is it added and limited: 137 columns give 2247,
    // then 1123, and 500 + 1123 = 1623 stops at 996.
    const Case cases[] = {
        // 10 * 3248 div 198 = 164, 5 * 2633 div 164 = 80, as at 1:1 today.
        {"at 1:1 today's drag", OneToOne, {70, 75}, {767, 846}, DesignVisible, {931, 926}},
        {"at 1:2 half the way", Half, {70, 75}, {500, 300}, DesignVisible, {582, 340}},
        // -3 * 3248 div 198 = -49: half of it is -24, as the way right would be 24.
        {"at 1:2 half the way back, toward zero",
         Half,
         {57, 65},
         {500, 300},
         DesignVisible,
         {476, 260}},
        {"at 1:2 the view stops at the largest position of the halved ranges",
         Half,
         {197, 163},
         {500, 300},
         DesignVisible,
         {996, 724}},
        {"at the whole-province scale there is nowhere to go",
         WholeProvince,
         {70, 75},
         {0, 0},
         DesignRoom,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The way is counted from the press and added to the positions at the press, so rounding
        // does not pile up over the moves of one drag.
        EXPECT_EQ(overviewDragAtScale(press, c.current, c.atPress, OverviewControl, Province,
                                      c.visible, c.scale),
                  c.expected);
    }
}

} // namespace
} // namespace velmora::geometry
