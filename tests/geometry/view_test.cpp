/*
 * Checks the scroll and label arithmetic of the map view against tables of numbers worked out by
 * hand. The functions take plain points and sizes and return plain values, so the cases need no
 * window. Centring yields a raw position that may lie outside the picture, clamping limits one
 * axis at a time, and the label rules depend on where a place falls relative to the same limits.
 */
#include "geometry/view.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace velmora::geometry {
namespace {

// Half of this, 323 by 305, is what centring subtracts. Against Province the largest scroll
// offsets are 3248 - 646 = 2602 and 2633 - 610 = 2023; the edge cases for labels sit on or around
// these numbers.
constexpr Size DesignView{646, 610};
constexpr Size Province{3248, 2633};

TEST(ViewRectangle, ReachesOneOuterSizePastTheScrollPositions) {
    // The last two values are the far edges, not a size: 767 + 646 = 1413 and 846 + 610 = 1456.
    EXPECT_EQ(viewRectangle({767, 846}, DesignView), (Rect{767, 846, 1413, 1456}));
    EXPECT_EQ(viewRectangle({0, 0}, DesignView), (Rect{0, 0, 646, 610}));
}

TEST(CentringPosition, SubtractsHalfTheOuterSizeWithoutClamping) {
    struct Case {
        const char* name;
        PicturePoint point;
        Size view;
        ScrollPosition expected;
    };
    // For the odd size, 645 / 2 is 322 and 609 / 2 is 304, so 1000 becomes 678 and 696; rounding
    // the halves up would give 677 and 695.
    const Case cases[] = {
        {"design view, middle of the province", {1500, 1200}, DesignView, {1177, 895}},
        {"near the top-left corner goes negative", {175, 241}, DesignView, {-148, -64}},
        {"odd view sizes halve by truncation", {1000, 1000}, {645, 609}, {678, 696}},
        {"a negative point stays negative", {-1, -1}, DesignView, {-324, -306}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(centringPosition(c.point, c.view), c.expected);
    }
}

TEST(ClampScrollPosition, KeepsTheWantedPositionInsideTheScrollableRange) {
    struct Case {
        const char* name;
        int wanted;
        int range;
        int visible;
        int expected;
    };
    // The largest position is range minus visible, here 3248 - 629 = 2619. With a range of 400
    // that difference is -229, so the lower limit of zero has to win over it.
    const Case cases[] = {
        {"inside the range is kept", 1177, 3248, 629, 1177},
        {"below zero gives zero", -148, 3248, 629, 0},
        {"past the largest position gives the largest", 2700, 3248, 629, 2619},
        {"exactly the largest position is kept", 2619, 3248, 629, 2619},
        {"a picture narrower than the view cannot scroll", 50, 400, 629, 0},
        {"a picture as wide as the view cannot scroll", 1, 629, 629, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampScrollPosition(c.wanted, c.range, c.visible), c.expected);
    }
}

TEST(LabelPosition, FollowsTheRuleOfEachAxis) {
    struct Case {
        const char* name;
        PicturePoint place;
        Size view;
        Size picture;
        ViewPoint expected;
    };
    // H and V are the place minus half the view; MaxH and MaxV are the picture minus the view.
    // Between the limits the label sits at half the view, less 10 across and plus 15 down. Before
    // them it is X - 10 and Y + 20, and from MaxH or MaxV on it is X - MaxH - 40 and Y - MaxV. For
    // {2934, 2453}, H is 2611 and V is 2148, giving 2934 - 2602 - 40 = 292 and 2453 - 2023 = 430.
    const Case cases[] = {
        {"middle of the province on both axes", {1500, 1200}, DesignView, Province, {313, 320}},
        {"near the top-left: below and left of the place",
         {175, 241},
         DesignView,
         Province,
         {165, 261}},
        {"near the bottom-right: placed from the limits",
         {2934, 2453},
         DesignView,
         Province,
         {292, 430}},
        {"middle of a city map", {613, 415}, DesignView, {1488, 830}, {313, 320}},
        {"odd view sizes halve by truncation in the middle",
         {1500, 1200},
         {645, 609},
         Province,
         {312, 319}},
        {"V exactly 0 takes the top-edge rule", {1500, 305}, DesignView, Province, {313, 325}},
        {"V exactly MaxV takes the bottom-edge rule",
         {1500, 2328},
         DesignView,
         Province,
         {313, 305}},
        {"H exactly 0 lands where both neighbouring rules agree",
         {323, 1200},
         DesignView,
         Province,
         {313, 320}},
        {"H exactly MaxH takes the right-edge rule",
         {2925, 1200},
         DesignView,
         Province,
         {283, 320}},
        {"picture as big as the view: the later edge rule wins at 0",
         {323, 305},
         DesignView,
         DesignView,
         {283, 305}},
        {"picture shorter than the view: MaxV < V < 0 takes Y - MaxV",
         {1500, 250},
         DesignView,
         {3248, 500},
         {313, 360}},
        {"picture shorter than the view: V below MaxV takes Y + 20",
         {1500, 100},
         DesignView,
         {3248, 500},
         {313, 120}},
        {"picture narrower than the view: MaxH < H < 0 takes X - MaxH - 40",
         {300, 1200},
         DesignView,
         {600, 2633},
         {306, 320}},
        {"picture narrower than the view: H below MaxH takes X - 10",
         {100, 1200},
         DesignView,
         {600, 2633},
         {90, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A picture smaller than the view makes its limit negative, so both edge rules can apply
        // at once. With height 500, MaxV is -110; Y = 250 gives V = -55, which is below 0 yet past
        // MaxV, and the far-edge rule decides: 250 + 110 = 360.
        EXPECT_EQ(labelPosition(c.place, c.view, c.picture), c.expected);
    }
}

} // namespace
} // namespace velmora::geometry
