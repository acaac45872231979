/*
 * Checks the small overview picture: scaling between picture and overview pixels, the frame that
 * marks the view, and the pixels of lines and round markers. Scaling and frames are compared with
 * worked numbers. Lines and ellipses are also tested by properties, such as connectedness,
 * symmetry and a rim without leaks, over many directions and boxes. For that the pixel lists are
 * turned into sets, which make neighbour lookups easy and reveal pixels listed twice.
 */
#include "geometry/overview.h"
#include "printers.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace velmora::geometry {
namespace {

constexpr Size Province{3248, 2633};
constexpr Size OverviewControl{198, 164};

using PixelSet = std::set<std::pair<int, int>>;

// Duplicates collapse here, so a set smaller than its list means that a pixel was listed more than
// once.
PixelSet toSet(const std::vector<OverviewPoint>& pixels) {
    PixelSet set;
    for (const OverviewPoint p : pixels) {
        set.insert({p.x, p.y});
    }
    return set;
}

bool contains(const PixelSet& set, int x, int y) { return set.count({x, y}) == 1; }

// 610 * 164 / 2633 is 37.99 and gives 37, so nothing is rounded up. Dividing first would make 164
// / 2633 zero and every result with it. For negative input, -2 * 3248 / 198 = -32.8 gives -32,
// where rounding down would give -33.
TEST(OverviewScaling, MultipliesBeforeDividingAndTruncatesTowardZero) {
    EXPECT_EQ(pictureToOverview({646, 610}, Province, OverviewControl), (OverviewPoint{39, 37}));
    EXPECT_EQ(pictureToOverview({3248, 2633}, Province, OverviewControl),
              (OverviewPoint{198, 164}));
    EXPECT_EQ(pictureToOverview({16, 16}, Province, OverviewControl), (OverviewPoint{0, 0}));

    EXPECT_EQ(overviewToPicture({99, 82}, OverviewControl, Province), (PicturePoint{1624, 1316}));
    EXPECT_EQ(overviewToPicture({-2, -2}, OverviewControl, Province), (PicturePoint{-32, -32}));
}

// The corners are scaled separately, not as a corner plus a fixed size, so the same 646 columns
// give a frame 39 wide from 97 to 136 but 40 wide from 46 to 86. For the last row, 2601 * 164 /
// 2633 is just over 162, while 2600 would still give 161.
TEST(OverviewFrame, ScalesBothCornersOfTheViewRectangle) {
    struct Case {
        const char* name;
        Rect view;
        Rect expected;
    };
    const Case cases[] = {
        {"the view at start", {0, 0, 646, 610}, {0, 0, 39, 37}},
        {"a view near the top", {1597, 181, 2243, 791}, {97, 11, 136, 49}},
        {"the view after a locate", {767, 846, 1413, 1456}, {46, 52, 86, 90}},
        {"a view at the bottom-right reaches past the shown overview",
         {2602, 2023, 3248, 2633},
         {158, 126, 198, 164}},
        {"bottom of 2601 is the first to reach row 162", {0, 1991, 646, 2601}, {0, 124, 39, 162}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(overviewFrame(c.view, Province, OverviewControl), c.expected);
    }
}

// The end pixel is left out, so joined lines do not draw their shared corner twice. On the shallow
// slope the ideal rows at columns 2, 3 and 4 are 0.8, 1.2 and 1.6, hence 1, 1 and 2.
TEST(LinePixels, StraightLinesRunFromTheFirstPixelUpToTheLast) {
    struct Case {
        const char* name;
        OverviewPoint from;
        OverviewPoint to;
        std::vector<OverviewPoint> expected;
    };
    const Case cases[] = {
        {"a line to its own start draws nothing", {5, 5}, {5, 5}, {}},
        {"one step draws only the start", {5, 5}, {6, 5}, {{5, 5}}},
        {"rightward", {2, 7}, {5, 7}, {{2, 7}, {3, 7}, {4, 7}}},
        {"leftward", {5, 7}, {2, 7}, {{5, 7}, {4, 7}, {3, 7}}},
        {"downward", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        {"upward", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
        {"diagonal", {0, 0}, {3, -3}, {{0, 0}, {1, -1}, {2, -2}}},
        {"shallow slope rounds to the nearest row",
         {0, 0},
         {5, 2},
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linePixels(c.from, c.to), c.expected);
    }
}

// Runs through the 15 x 15 end points around a start with a negative coordinate, which covers both
// signs of each axis, steep and shallow slopes and the empty line.
TEST(LinePixels, AnySlopeIsAConnectedPathHuggingTheIdealLine) {
    const OverviewPoint from{3, -2};
    for (int dx = -7; dx <= 7; ++dx) {
        for (int dy = -7; dy <= 7; ++dy) {
            SCOPED_TRACE(testing::Message() << "towards (" << dx << ", " << dy << ")");
            const OverviewPoint to{from.x + dx, from.y + dy};
            const std::vector<OverviewPoint> line = linePixels(from, to);
            // The length is the longer of the two ways, since the end is not drawn. A mismatch
            // ends the test here, before the pixel checks below use the line.
            ASSERT_EQ(line.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))));
            // With the length confirmed, this is the case dx = dy = 0; front() must not be called
            // on an empty vector.
            if (line.empty()) {
                continue;
            }
            EXPECT_EQ(line.front(), from);
            std::vector<OverviewPoint> path = line;
            // Adding the end that the line leaves out makes the loop also check the last step, so
            // a line stopping short of its end is caught.
            path.push_back(to);
            // The bound amounts to half a pixel. Towards (2, 1) the ideal row at column 1 is 0.5,
            // and both row 0 and row 1 give 2 <= 2, so either way of rounding a tie passes.
            const int major = std::max(std::abs(dx), std::abs(dy));
            for (std::size_t i = 0; i < path.size(); ++i) {
                const int ox = path[i].x - from.x;
                const int oy = path[i].y - from.y;
                // Twice the distance along the minor axis from the ideal line, in units of 1/major.
                EXPECT_LE(std::abs(2 * (oy * dx - ox * dy)), major) << "pixel " << i;
                if (i > 0) {
                    // One step in both directions at once is allowed, so diagonal neighbours count
                    // as connected.
                    EXPECT_LE(std::abs(path[i].x - path[i - 1].x), 1) << "pixel " << i;
                    EXPECT_LE(std::abs(path[i].y - path[i - 1].y), 1) << "pixel " << i;
                }
            }
        }
    }
}

// The pixels of a marker as lines of text, '#' for the rim and '.' for the inside.
std::string picture(const EllipsePixels& pixels, Rect bounds) {
    // One more than the box's width, for the line break that ends each row; a box 10 wide has rows
    // of 11 characters, and column 1 of row 2 is at index 23.
    const int width = bounds.right - bounds.left + 1;
    std::string text;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        text += std::string(static_cast<std::size_t>(width - 1), ' ') + '\n';
    }
    const auto mark = [&](const std::vector<OverviewPoint>& points, char c) {
        for (const OverviewPoint p : points) {
            // at() throws for an index outside the text. A pixel one column too far right would
            // replace a line break and so show in the comparison.
            text.at(static_cast<std::size_t>((p.y - bounds.top) * width + p.x - bounds.left)) = c;
        }
    };
    // The inside is written last, so a pixel in both lists shows as '.' and breaks the rim in the
    // text.
    mark(pixels.rim, '#');
    mark(pixels.inside, '.');
    return text;
}

TEST(EllipsePixels, TheCityMarkerIsARoundRimmedDisc) {
    const Rect bounds = CityMarkers[1].bounds;
    const std::string expected = "   ####   \n"
                                 " ##....## \n"
                                 " #......# \n"
                                 "#........#\n"
                                 "#........#\n"
                                 "#........#\n"
                                 "#........#\n"
                                 " #......# \n"
                                 " ##....## \n"
                                 "   ####   \n";
    EXPECT_EQ(picture(ellipsePixels(bounds), bounds), expected);
}

// The extra boxes add sizes of one pixel, odd and even sides, a negative origin, and flat, tall
// and single-column shapes. The checks hold for any of them without a drawn expectation.
TEST(EllipsePixels, EveryBoxGivesASymmetricClosedDiscTouchingAllFourSides) {
    std::vector<Rect> boxes;
    boxes.reserve(CityMarkers.size());
    for (const CityMarker& marker : CityMarkers) {
        boxes.push_back(marker.bounds);
    }
    for (const Rect extra :
         {Rect{0, 0, 1, 1}, Rect{0, 0, 2, 2}, Rect{0, 0, 3, 3}, Rect{-4, -4, 5, 5},
          Rect{0, 0, 9, 9}, Rect{0, 0, 20, 6}, Rect{0, 0, 5, 17}, Rect{0, 0, 1, 7}}) {
        boxes.push_back(extra);
    }
    for (const Rect box : boxes) {
        SCOPED_TRACE(testing::PrintToString(box));
        const EllipsePixels pixels = ellipsePixels(box);
        const PixelSet rim = toSet(pixels.rim);
        const PixelSet inside = toSet(pixels.inside);
        EXPECT_EQ(rim.size(), pixels.rim.size()) << "a rim pixel is listed twice";
        EXPECT_EQ(inside.size(), pixels.inside.size()) << "an inside pixel is listed twice";
        // Rim and inside together must fill the disc without sharing a pixel; a failed insert
        // means that the rim already holds it.
        PixelSet disc = rim;
        for (const auto& p : inside) {
            EXPECT_TRUE(disc.insert(p).second)
                << "(" << p.first << ", " << p.second << ") is both rim and inside";
        }

        // Starting from the opposite sides makes an empty disc fail the four side checks below.
        int minX = box.right, maxX = box.left - 1, minY = box.bottom, maxY = box.top - 1;
        for (const auto& [x, y] : disc) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            // Right and bottom are exclusive, hence the - 1: in a box from 0 to 10, column 3
            // mirrors to 6.
            const int mirroredX = box.left + box.right - 1 - x;
            const int mirroredY = box.top + box.bottom - 1 - y;
            EXPECT_TRUE(contains(disc, mirroredX, y))
                << "no mirror across for (" << x << ", " << y << ")";
            EXPECT_TRUE(contains(disc, x, mirroredY))
                << "no mirror down for (" << x << ", " << y << ")";
        }
        EXPECT_EQ(minX, box.left);
        EXPECT_EQ(maxX, box.right - 1);
        EXPECT_EQ(minY, box.top);
        EXPECT_EQ(maxY, box.bottom - 1);

        for (const auto& [x, y] : inside) {
            // Only the four straight neighbours are looked at, so a rim whose pixels meet at
            // corners still counts as closed.
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y},
                                         std::pair{x, y - 1}, std::pair{x, y + 1}}) {
                EXPECT_TRUE(contains(disc, nx, ny))
                    << "the inside leaks past the rim at (" << x << ", " << y << ")";
            }
        }
        for (const auto& [x, y] : rim) {
            // A rim pixel with all four straight neighbours in the disc would belong to the
            // inside.
            const bool touchesOutside = !contains(disc, x - 1, y) || !contains(disc, x + 1, y) ||
                                        !contains(disc, x, y - 1) || !contains(disc, x, y + 1);
            EXPECT_TRUE(touchesOutside)
                << "the rim is thicker than a pixel at (" << x << ", " << y << ")";
        }

        for (int y = box.top; y < box.bottom; ++y) {
            // These values make an empty row fail too: in a box 10 wide, last - first + 1 is -10
            // while the count is 0.
            int first = box.right, last = box.left - 1, count = 0;
            for (int x = box.left; x < box.right; ++x) {
                if (contains(disc, x, y)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    ++count;
                }
            }
            EXPECT_EQ(count, last - first + 1) << "row " << y << " has a gap";
        }
    }
}

// Covers zero width, zero height, both, and boxes whose right is left of left or whose bottom is
// above top; the sizes must not be taken as absolute values.
TEST(EllipsePixels, EmptyOrInvertedBoxesDrawNothing) {
    for (const Rect box : {Rect{5, 5, 5, 15}, Rect{5, 5, 15, 5}, Rect{5, 5, 5, 5},
                           Rect{15, 5, 5, 15}, Rect{5, 15, 15, 5}}) {
        SCOPED_TRACE(testing::PrintToString(box));
        const EllipsePixels pixels = ellipsePixels(box);
        EXPECT_TRUE(pixels.rim.empty());
        EXPECT_TRUE(pixels.inside.empty());
    }
}

} // namespace
} // namespace velmora::geometry
