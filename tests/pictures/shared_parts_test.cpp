#include "tools/mapgen/drawing/labels.h"
#include "tools/mapgen/drawing/parallel.h"
#include "tools/mapgen/drawing/paths.h"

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

} // namespace
} // namespace velmora::mapgen
