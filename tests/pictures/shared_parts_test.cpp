#include "tools/mapgen/drawing/labels.h"
#include "tools/mapgen/drawing/parallel.h"
#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/drawing/scale_bar.h"

#include <atomic>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::mapgen {
namespace {

bool passesThrough(const std::vector<Point>& curve, Point p) {
    for (const Point q : curve) {
        if (distance(p, q) < 1e-9) {
            return true;
        }
    }
    return false;
}

struct CurveCase {
    const char* name;
    std::vector<Point> waypoints;
    bool closed;
};

void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }

class CurveThroughTest : public testing::TestWithParam<CurveCase> {};

// The curve keeps every hand-placed point, ends where an open line ends or where a closed one
// began, and never leaves a span as one straight chord.
TEST_P(CurveThroughTest, PassesThroughEveryWaypointAndEndsWhereTheLineEnds) {
    const CurveCase& c = GetParam();
    constexpr double Spacing = 3;
    const std::vector<Point> curve = curveThrough(c.waypoints, Spacing, c.closed);
    for (const Point p : c.waypoints) {
        EXPECT_TRUE(passesThrough(curve, p)) << p.x << ", " << p.y;
    }
    ASSERT_FALSE(curve.empty());
    const Point last = c.closed ? c.waypoints.front() : c.waypoints.back();
    EXPECT_DOUBLE_EQ(curve.back().x, last.x);
    EXPECT_DOUBLE_EQ(curve.back().y, last.y);
    const std::size_t spans = c.waypoints.size() - (c.closed ? 0 : 1);
    EXPECT_GE(curve.size(), 2 * spans + 1);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LT(distance(curve[i - 1], curve[i]), 2 * Spacing) << "piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CurveThroughTest,
    testing::Values(CurveCase{"OpenBend", {{0, 0}, {40, 0}, {40, 40}}, false},
                    CurveCase{"ClosedSquare", {{0, 0}, {30, 0}, {30, 30}, {0, 30}}, true},
                    CurveCase{"ShortSpans", {{0, 0}, {1, 1}, {2, 0}}, false},
                    CurveCase{"TwoPointsClosed", {{0, 0}, {20, 5}}, true}),
    [](const testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// Every index is worked on exactly once, whether the count is split among threads or not, and
// however the last band falls short.
TEST(ParallelBandsTest, WorksOnEveryIndexExactlyOnce) {
    for (const int count : {0, 1, 63, 64, 65, 1000, 4097}) {
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(count));
        parallelBands(count, [&](int begin, int end) {
            for (int i = begin; i < end; ++i) {
                visits[static_cast<std::size_t>(i)].fetch_add(1);
            }
        });
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(visits[static_cast<std::size_t>(i)].load(), 1)
                << "index " << i << " of " << count;
        }
    }
}

// A taken box spanning many of the board's cells still costs its covered area once.
TEST(LabelBoardTest, CostIsTheCoveredAreaOfEachTakenBoxOnceTimesItsWeight) {
    LabelBoard board(QRectF(0, 0, 400, 400));
    board.block(QRectF(10, 10, 150, 150), 3);
    board.block(QRectF(100, 100, 20, 20));
    EXPECT_DOUBLE_EQ(board.cost(QRectF(20, 20, 100, 100), LabelGround::Any),
                     100.0 * 100.0 * 3 + 20.0 * 20.0 * LabelBoard::Solid);
    EXPECT_DOUBLE_EQ(board.cost(QRectF(200, 200, 50, 50), LabelGround::Any), 0);
}

TEST(LabelBoardTest, AFreeBoxLiesInsideTheFrameAndTouchesNothingTaken) {
    LabelBoard board(QRectF(20, 20, 360, 360));
    board.block(QRectF(100, 100, 40, 40), 0.5);
    struct Case {
        QRectF box;
        bool free;
    };
    for (const Case& c : {Case{QRectF(30, 30, 50, 20), true}, Case{QRectF(90, 90, 20, 20), false},
                          Case{QRectF(140, 100, 20, 20), true}, Case{QRectF(10, 30, 20, 20), false},
                          Case{QRectF(360, 360, 30, 10), false}}) {
        EXPECT_EQ(board.isFree(c.box), c.free) << c.box.x() << ", " << c.box.y();
    }
    const std::vector<QRectF> boxes{QRectF(90, 90, 20, 20), QRectF(200, 200, 10, 10),
                                    QRectF(40, 40, 10, 10)};
    EXPECT_EQ(board.firstFree(boxes), std::optional<std::size_t>(1));
}

// Water lies east of x 200: a name of the land goes west, a lake's name east.
TEST(LabelBoardTest, TheCheapestBoxStandsOnTheGroundTheNameWants) {
    LabelBoard board(QRectF(0, 0, 400, 400), [](int x, int) { return x >= 200; });
    const std::vector<QRectF> boxes{QRectF(250, 50, 60, 20), QRectF(50, 50, 60, 20)};
    EXPECT_EQ(board.cheapest(boxes, LabelGround::Land), 1u);
    EXPECT_EQ(board.cheapest(boxes, LabelGround::Water), 0u);
    EXPECT_EQ(board.cheapest(boxes, LabelGround::Any), 0u);
}

struct ScaleBarCase {
    const char* test;
    double pacesPerPixel;
    double longest;
    std::int64_t paces;
    const char* label;
    friend std::ostream& operator<<(std::ostream& out, const ScaleBarCase& c) {
        return out << c.test;
    }
};

class ScaleBarTest : public testing::TestWithParam<ScaleBarCase> {};

// The bar stands for the longest round length that fits: 1, 2 or 5 times a power of ten, in
// paces under a league and in leagues from one up.
TEST_P(ScaleBarTest, StandsForTheLongestRoundLengthThatFits) {
    const ScaleBarCase& c = GetParam();
    const ScaleBar bar = scaleBarFor(c.pacesPerPixel, c.longest);
    EXPECT_EQ(bar.paces, c.paces);
    EXPECT_EQ(bar.label, c.label);
    EXPECT_DOUBLE_EQ(bar.pixels, static_cast<double>(c.paces) / c.pacesPerPixel);
    EXPECT_LE(bar.pixels, c.longest);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, ScaleBarTest,
    testing::Values(
        // 6000 paces over 30 a pixel: 200 pixels; 5 leagues would take 500.
        ScaleBarCase{"ProvinceAtOneToOne", 30, 200, 6000, "2 leagues"},
        // 5 leagues over 120 paces a pixel: 125 pixels; 10 would take 250.
        ScaleBarCase{"ProvinceAtOneToFour", 120, 160, 15000, "5 leagues"},
        // 500 paces over 3 a pixel: 166.7 pixels; 1000 would take 333.
        ScaleBarCase{"CityAtOneToOne", 3, 180, 500, "500 paces"},
        // 2000 paces is under a league: 166.7 pixels at 12 a pixel, too long for 160.
        ScaleBarCase{"CityAtOneToFour", 12, 160, 1000, "1000 paces"}),
    testing::PrintToStringParamName());

} // namespace
} // namespace velmora::mapgen
