/*
 * Follows a pointer from the screen to what it means on the map: a position in the view, a point
 * of the picture, then either the scroll position that centres a click there or the name of the
 * region around it. Clicks in the overview take a similar way, with a scaling step up to the
 * picture. The expected numbers are worked out for a window away from the screen's corner, so an
 * origin left out of the sum would show. The hover tests run on the real catalogue tables as well
 * as on small made-up boxes.
 */
#include "catalogue/doomstones.h"
#include "catalogue/hover_regions.h"
#include "geometry/pointer.h"
#include "geometry/scale.h"
#include "printers.h"
#include "tests/support/counting_new.h"

#include <gtest/gtest.h>
#include <vector>

using velmora::testing::allocations;

namespace velmora::geometry {
namespace {

using catalogue::DecimalText;
using catalogue::HoverRegion;

constexpr Size DesignView{646, 610};
constexpr Size Province{3248, 2633};
constexpr Size OverviewControl{198, 164};
constexpr ScreenPoint WindowCorner{100, 50};

// The pointer on the screen less the view's visible corner there, as the window takes it.
ViewPoint inView(ScreenPoint pointer, ScreenPoint viewOrigin) {
    return {pointer.x - viewOrigin.x, pointer.y - viewOrigin.y};
}

// The view's origin is {104, 73}, so the pointer is at {496, 327} in the view and, with the scroll
// added, at {1496, 1127} in the picture. Half the view, 323 by 305, is then taken off to centre
// it.
TEST(MapClick, CentresTheViewOnThePicturePointUnderThePointer) {
    const ScreenPoint viewOrigin{WindowCorner.x + 4, WindowCorner.y + 23};
    const ViewPoint pointer = inView({600, 400}, viewOrigin);
    EXPECT_EQ(picturePointAtScale(pointer, {1000, 800}, OneToOne), (PicturePoint{1496, 1127}));
    EXPECT_EQ(mapClickAtScale(pointer, {1000, 800}, DesignView, OneToOne),
              (ScrollPosition{1173, 822}));
}

// 100 - 323 and 200 - 305 stay negative: unlike the drag functions, a click does not hold its
// result within the scroll range.
TEST(MapClick, LeavesClampingToTheScrollBars) {
    EXPECT_EQ(mapClickAtScale({100, 200}, {0, 0}, DesignView, OneToOne),
              (ScrollPosition{-223, -105}));
}

// The origin adds up to {751, 74}, so the click is at {99, 82}. Scaled, 99 * 3248 div 198 = 1624
// and 82 * 2633 div 164 = 1316, less 323 and 305.
TEST(OverviewClick, ScalesTheOverviewPointUnderThePointerToThePictureAndCentres) {
    const ScreenPoint panel{646, 0};
    const ScreenPoint image{1, 1};
    const ScreenPoint overviewOrigin{WindowCorner.x + panel.x + image.x + 4,
                                     WindowCorner.y + panel.y + image.y + 23};
    const OverviewPoint clicked = overviewPointUnderPointer({850, 156}, overviewOrigin);
    EXPECT_EQ(clicked, (OverviewPoint{99, 82}));
    EXPECT_EQ(overviewClickAtScale(clicked, OverviewControl, Province, DesignView, OneToOne),
              (ScrollPosition{1301, 1011}));
}

// -2 * 3248 div 198 is -32 when cut toward zero, and -32 - 323 = -355. Rounding down would give
// -356.
TEST(OverviewClick, LeftOfTheOverviewScalesTowardZero) {
    EXPECT_EQ(overviewClickAtScale({-2, 82}, OverviewControl, Province, DesignView, OneToOne),
              (ScrollPosition{-355, 1011}));
}

TEST(VisibleArea, HoldsTheViewPixelsFromZeroToOneShortOfTheSize) {
    struct Case {
        const char* name;
        ViewPoint pointer;
        Size area;
        bool inside;
    };
    const Case cases[] = {
        {"the top-left pixel", {0, 0}, {629, 593}, true},
        {"the bottom-right pixel", {628, 592}, {629, 593}, true},
        {"left of the area", {-1, 10}, {629, 593}, false},
        {"above the area", {10, -1}, {629, 593}, false},
        {"one past the right edge", {629, 10}, {629, 593}, false},
        {"one past the bottom edge", {10, 593}, {629, 593}, false},
        {"an empty area holds nothing", {0, 0}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(insideVisibleArea(c.pointer, c.area), c.inside);
    }
}

// Mind the order: both horizontal bounds come first, then both vertical ones.
HoverRegion box(std::string_view name, int left, int right, int top, int bottom) {
    return {name, DecimalText::of(left), DecimalText::of(right), DecimalText::of(top),
            DecimalText::of(bottom)};
}

TEST(RegionNameAt, NamesTheLastRegionWhoseExclusiveBoundsHoldThePoint) {
    std::vector<HoverRegion> regions = {
        box("West", 10, 20, 10, 20),
        box("Overlapping East", 15, 30, 15, 30),
        box("Far", 100, 110, -10, 0),
        box("Unreadable left", 0, 50, 0, 50),
        box("Unreadable bottom", 0, 50, 0, 50),
        box("Second West", 10, 14, 10, 14),
    };
    // Both spoiled boxes would otherwise hold most points below and, as later rows, win over West.
    // One loses its first bound and the other its last, so a failed conversion at either end must
    // rule out the row.
    regions[3].Left = DecimalText{};
    regions[4].Bottom.digits[0] = 'x';

    struct Case {
        const char* name;
        PicturePoint point;
        std::string_view expected;
    };
    const Case cases[] = {
        {"inside one box", {12, 18}, "West"},
        {"on a left bound", {10, 18}, ""},
        {"on a right bound", {20, 12}, ""},
        {"on a top bound", {18, 10}, ""},
        {"on a bottom bound", {12, 20}, ""},
        {"just inside every bound", {11, 19}, "West"},
        {"overlap names the later row", {17, 17}, "Overlapping East"},
        {"a later match after a miss still wins", {12, 12}, "Second West"},
        {"negative bounds convert", {105, -5}, "Far"},
        {"bounds that do not convert fail their rows", {40, 40}, ""},
        {"in no box", {500, 500}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(regionNameAt(regions, c.point), c.expected);
    }
    // With no rows at all the answer is the same empty name as for a miss.
    EXPECT_EQ(regionNameAt({}, {12, 18}), "");
}

// The hover origin is {103, 73}, so {523, 359} becomes {420, 286} in the view and {1920, 486}
// after scrolling. The right bound is 1931 and is itself outside, which makes 1930 the last pixel
// that names the place.
TEST(HoverTick, NamesTheProvincePlaceUnderThePointer) {
    const ScreenPoint hoverOrigin{WindowCorner.x + 3, WindowCorner.y + 23};
    const ScrollPosition scroll{1500, 200};
    struct Case {
        const char* name;
        ScreenPoint pointer;
        PicturePoint point;
        std::string_view expected;
    };
    const Case cases[] = {
        {"on the place's own point", {523, 359}, {1920, 486}, "Anga"},
        {"the last pixel left of the right bound", {533, 359}, {1930, 486}, "Anga"},
        {"on the right bound, in no box", {534, 359}, {1931, 486}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PicturePoint point =
            picturePointAtScale(inView(c.pointer, hoverOrigin), scroll, OneToOne);
        EXPECT_EQ(point, c.point);
        EXPECT_EQ(regionNameAt(catalogue::HoverRegions.rows(), point), c.expected);
    }
}

// The result hangs on the order of the catalogue's rows, so sorting that table anew can change
// which name is shown.
TEST(HoverTick, WhereTwoProvinceBoxesOverlapTheLaterRowIsNamed) {
    EXPECT_EQ(regionNameAt(catalogue::HoverRegions.rows(), {1765, 292}),
              std::string_view{"Castle Bruma"});
}

TEST(HoverTick, RestingOnADoomstoneNamesNothing) {
    // Generic, so that one lambda serves both tables. It dereferences the converted values, so
    // each stone's coordinates must be readable numbers.
    auto pointOf = [](const auto& stone) {
        return PicturePoint{*catalogue::StrToInt(stone.X), *catalogue::StrToInt(stone.Y)};
    };
    for (const auto& stone : catalogue::HeavenlyDoomstones) {
        EXPECT_EQ(regionNameAt(catalogue::HoverRegions.rows(), pointOf(stone)), "") << stone.Name;
    }
    for (const auto& stone : catalogue::BirthsignDoomstones) {
        EXPECT_EQ(regionNameAt(catalogue::HoverRegions.rows(), pointOf(stone)), "") << stone.Name;
    }
}

// The points cover a plain hit, an overlap and two far corners, so the search is counted on
// different ways through the table.
TEST(HoverTick, TheRegionTestAllocatesNothing) {
    const std::size_t before = allocations;
    for (const PicturePoint point : {PicturePoint{1920, 486}, PicturePoint{1765, 292},
                                     PicturePoint{-5, -5}, PicturePoint{3000, 2500}}) {
        // No assertion belongs inside this loop, since a failing one allocates for its message and
        // would spoil the count.
        static_cast<void>(regionNameAt(catalogue::HoverRegions.rows(), point));
    }
    EXPECT_EQ(allocations, before);
}

} // namespace
} // namespace velmora::geometry
