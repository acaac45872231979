/*
 * Checks the whole-pixel arithmetic of dragging: when a press becomes a drag, where the view
 * scrolls to, and which points belong to the overview's frame. A drag on the map moves the view
 * against the pointer, while a drag in the overview moves it with the pointer, scaled up to the
 * picture. Both add the whole way since the press to the scroll position at the press, then hold
 * the result between 0 and the picture less the visible area, here 3248 - 628 = 2620 and 2633 -
 * 592 = 2041.
 */
#include "geometry/drag.h"
#include "geometry/scale.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace velmora::geometry {
namespace {

constexpr Size Province{3248, 2633};
// The design view less its border and scroll bars.
constexpr Size DesignVisible{628, 592};
constexpr Size OverviewControl{198, 164};
constexpr int DragDistance = 10;

// The ways are added without their signs and the limit itself counts: {595, 405} gives 5 + 5 = 10,
// a drag, and {596, 405} gives 9, a click.
TEST(IsDrag, CountsTheWayAcrossPlusTheWayDown) {
    struct Case {
        const char* name;
        ScreenPoint current;
        bool drag;
    };
    const ScreenPoint press{600, 400};
    const Case cases[] = {
        {"staying put is a click", {600, 400}, false},
        {"just short across is a click", {609, 400}, false},
        {"the full distance across is a drag", {610, 400}, true},
        {"the full distance up is a drag", {600, 390}, true},
        {"diagonally the two ways add up", {595, 405}, true},
        {"diagonally just short is a click", {596, 405}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isDrag(press, c.current, DragDistance), c.drag);
    }
}

// In the first case the pointer goes 50 left and 30 down, so the view goes to 1000 + 50 and 800 -
// 30. In the last, 2600 + 100 is cut to 2620 and 2000 + 100 to 2041.
TEST(MapDragPosition, FollowsThePointerWithinTheScrollRange) {
    struct Case {
        const char* name;
        ScreenPoint current;
        ScrollPosition atPress;
        ScrollPosition expected;
    };
    const ScreenPoint press{600, 400};
    const Case cases[] = {
        {"pulled left and down, the view goes right and up", {550, 430}, {1000, 800}, {1050, 770}},
        {"back at the press, the view is where it was", {600, 400}, {1000, 800}, {1000, 800}},
        {"pulled past the top-left corner, the view stops at 0", {650, 440}, {10, 10}, {0, 0}},
        {"pulled past the bottom-right corner, the view stops at the largest position",
         {500, 300},
         {2600, 2000},
         {2620, 2041}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapDragPosition(press, c.current, c.atPress, Province, DesignVisible),
                  c.expected);
    }
}

// All four edges are inside, so x runs from 46 to 86 with both ends included.
TEST(InsideFrame, TakesTheOutlineAsPartOfTheFrame) {
    const Rect frame{46, 52, 86, 90};
    EXPECT_TRUE(insideFrame({46, 52}, frame));
    EXPECT_TRUE(insideFrame({86, 90}, frame));
    EXPECT_TRUE(insideFrame({60, 70}, frame));
    EXPECT_FALSE(insideFrame({45, 70}, frame));
    EXPECT_FALSE(insideFrame({87, 70}, frame));
    EXPECT_FALSE(insideFrame({60, 51}, frame));
    EXPECT_FALSE(insideFrame({60, 91}, frame));
}

// The product comes before the division: 3248 div 198 first would give 16 a pixel, and 160 instead
// of 164 for ten. In the last case 137 * 3248 div 198 = 2247, and 767 + 2247 is cut to 2620.
TEST(OverviewDragAtScale, At1To1ScalesTheFramesWayToThePicture) {
    struct Case {
        const char* name;
        OverviewPoint current;
        ScrollPosition atPress;
        ScrollPosition expected;
    };
    const OverviewPoint press{60, 70};
    const Case cases[] = {
        // 10 * 3248 div 198 = 164, 5 * 2633 div 164 = 80.
        {"right and down", {70, 75}, {767, 846}, {931, 926}},
        // -3248 div 198 = -16 and -2633 div 164 = -16, truncated toward zero.
        {"one pixel left and up", {59, 69}, {767, 846}, {751, 830}},
        // 3 * 3248 div 198 = 49, not three times 16.
        {"the whole way is scaled at once", {63, 70}, {767, 846}, {816, 846}},
        {"past the top-left corner the view stops at 0", {0, 0}, {767, 846}, {0, 0}},
        {"past the bottom-right corner the view stops at the largest position",
         {197, 163},
         {767, 846},
         {2620, 2041}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(overviewDragAtScale(press, c.current, c.atPress, OverviewControl, Province,
                                      DesignVisible, OneToOne),
                  c.expected);
    }
}

} // namespace
} // namespace velmora::geometry
