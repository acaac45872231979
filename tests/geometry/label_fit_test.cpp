/*
 * Checks how a label is shifted so that it stays readable inside the visible area. The first test
 * runs a whole locate through a helper, which centres the place, clamps the scroll positions,
 * applies the label rule and then mends the result; the second hands the mending step chosen
 * positions right at the edges. The mend needs both the rule's label position and the place in the
 * view, because a label that overruns the bottom is put above the place.
 */
#include "geometry/label_fit.h"
#include "geometry/view.h"
#include "printers.h"

#include <gtest/gtest.h>

namespace velmora::geometry {
namespace {

// Half of this is (323, 305), where a place lands in the view when no clamp interferes.
constexpr Size DesignView{646, 610};
// The design view less its border and scroll bars.
constexpr Size DesignVisible{628, 592};
constexpr Size Province{3248, 2633};
constexpr Size ImperialCity{2160, 2167};
// Its scroll range ends at 1304 - 628 = 676, so a place at column 1085 shows at 409 instead of
// 323.
constexpr Size Cheydinhal{1304, 1592};
// Label sizes for names in the label's 19-pixel fixed-pitch face.
constexpr Size JensinesLabel{401, 23};   // "Jensine's 'Good as New' Merchandise"
// The furthest right this label can start is 628 - 264 = 364.
constexpr Size BazursLabel{264, 23};     // "Bazur Gro-Gharz's House"
constexpr Size BleakFlatsLabel{183, 23}; // "Bleak Flats Cave"

// A locate as the window makes it: the label rule, the scroll bars' clamp, then the mend.
struct Located {
    ViewPoint byRule;
    // Depends on the clamped scroll positions, so it leaves the middle near a picture's edge.
    ViewPoint place;
    ViewPoint fitted;
};

// Two sizes are at work: the rule gets the full design view, the clamp the smaller visible area.
// Near an edge they therefore disagree: for row 2620 of the province the rule gives 597, while the
// place shows at 2620 - 2041 = 579.
Located locate(PicturePoint place, Size picture, Size labelSize) {
    // Can be negative or beyond the range, hence the clamp before the place is mapped into the
    // view.
    const ScrollPosition wanted = centringPosition(place, DesignView);
    const ScrollPosition scroll{
        clampScrollPosition(wanted.horizontal, picture.width, DesignVisible.width),
        clampScrollPosition(wanted.vertical, picture.height, DesignVisible.height)};
    const ViewPoint byRule = labelPosition(place, DesignView, picture);
    const ViewPoint inView = placeInView(place, scroll);
    return {byRule, inView, fitLabel(byRule, labelSize, inView, DesignVisible)};
}

// Across, 313 + 401 passes 628, so the label starts at 628 - 401 = 227. Down, 597 + 23 passes 592,
// so it stands above the place at 579 - 15 - 23 = 541.
TEST(FitLabel, KeepsLocatedLabelsInsideTheVisibleArea) {
    struct Case {
        const char* name;
        PicturePoint place;
        Size picture;
        Size label;
        Located expected;
    };
    // Each expectation: the label by the rule, the place in the view, the label mended.
    const Case cases[] = {
        {"a long name in the middle of a city moves left just enough",
         {1692, 445},
         ImperialCity,
         JensinesLabel,
         {{313, 320}, {323, 305}, {227, 320}}},
        {"a name near a city's right edge moves left just enough",
         {1085, 769},
         Cheydinhal,
         BazursLabel,
         {{387, 320}, {409, 305}, {364, 320}}},
        {"near the province map's bottom the label stands above its place",
         {1500, 2620},
         Province,
         BleakFlatsLabel,
         {{313, 597}, {323, 579}, {313, 541}}},
        {"in the bottom-right corner both mends hold",
         {3200, 2620},
         Province,
         JensinesLabel,
         {{558, 597}, {580, 579}, {227, 541}}},
        {"a label that fits stays where the rule put it",
         {1090, 1151},
         Province,
         BleakFlatsLabel,
         {{313, 320}, {323, 305}, {313, 320}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Located located = locate(c.place, c.picture, c.label);
        EXPECT_EQ(located.byRule, c.expected.byRule);
        EXPECT_EQ(located.place, c.expected.place);
        EXPECT_EQ(located.fitted, c.expected.fitted);
        // These bounds can hold because each label in the table is smaller than the visible area
        // and starts at or right of the left edge.
        EXPECT_GE(located.fitted.x, 0);
        EXPECT_GE(located.fitted.y, 0);
        EXPECT_LE(located.fitted.x + c.label.width, DesignVisible.width);
        EXPECT_LE(located.fitted.y + c.label.height, DesignVisible.height);
    }
}

// An edge may be touched: 569 + 23 = 592 stays, while 570 + 23 = 593 moves to 552 - 15 - 23 = 514.
// The stops at 0 belong to a move: 628 - 700 would be -72 and becomes 0, but a label at -5 that
// overruns neither edge keeps its -5.
TEST(FitLabel, MovesOnlyAsFarAsTheEdgesAllow) {
    struct Case {
        const char* name;
        ViewPoint label;
        Size size;
        ViewPoint place;
        ViewPoint expected;
    };
    const Case cases[] = {
        {"touching the right edge is inside", {227, 320}, JensinesLabel, {323, 305}, {227, 320}},
        {"one pixel past the right edge moves one",
         {228, 320},
         JensinesLabel,
         {323, 305},
         {227, 320}},
        {"wider than the view stops at the left edge", {313, 320}, {700, 23}, {323, 305}, {0, 320}},
        {"touching the bottom edge is inside", {313, 569}, BleakFlatsLabel, {323, 551}, {313, 569}},
        {"one pixel past the bottom stands 15 above the place",
         {313, 570},
         BleakFlatsLabel,
         {323, 552},
         {313, 514}},
        {"above the place stops at the top edge", {10, 585}, BleakFlatsLabel, {20, 20}, {10, 0}},
        {"left of the left edge is the rule's own business",
         {-5, 320},
         BleakFlatsLabel,
         {5, 305},
         {-5, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitLabel(c.label, c.size, c.place, DesignVisible), c.expected);
    }
}

} // namespace
} // namespace velmora::geometry
