/*
 * Checks the drawn province against its plan, the catalogue and the built files. The fixture lays
 * the province out once and keeps the result in two static members that the tests read and do not
 * change: layout_ holds the ground mask, places, rivers and roads, and map_ holds the marks and
 * the name boxes, but no painted image. Tests that need the full picture render it themselves from
 * layout_. The others probe the mask around points, measure distances along rivers and roads, or
 * scan the marks for ink. The symbol tests at the end draw on small sheets of their own and need
 * no layout.
 */
#include "catalogue/catalogue.h"
#include "catalogue/regions.h"
#include "catalogue/where.h"
#include "geometry/overview.h"
#include "gui.h"
#include "level_checks.h"
#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/file_formats.h"
#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/province/layout.h"
#include "tools/mapgen/province/province_map.h"
#include "tools/mapgen/province/symbols.h"
#include "tools/mapgen/province/terrain.h"
#include "tools/mapgen/province/towns.h"

#include <QFile>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace velmora::mapgen {
namespace {

// The catalogue keeps coordinates as text, so a row's X and Y pass through here before they are
// compared with drawn points.
int number(std::string_view text) { return catalogue::StrToInt(text).value(); }

// The province is laid out, and its symbols, stones and names placed, once per test binary;
// the ground beneath them is painted only where a check needs the whole picture.
class ProvinceMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // PlanShapesTest derives from this fixture, so GoogleTest runs this set-up for that suite
        // too; the check keeps the first layout instead of making it again.
        if (layout_ == nullptr) {
            layout_ = std::make_unique<ProvinceLayout>(layOutProvince());
            // The image of this map is left unpainted; read marks and names from it, and call
            // renderProvinceMap for pixels.
            map_ = std::make_unique<ProvinceMap>();
            map_->marks = drawPlaceMarks(*layout_);
            // writeNames needs a painter, but just the boxes it returns are wanted, so the
            // lettering goes to a one-pixel image that is thrown away.
            QImage scrap(1, 1, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&scrap);
            map_->names = writeNames(painter, *layout_);
        }
    }

    static const SurfaceMask& mask() { return layout_->mask; }

    // Points outside the picture count as water, and the bounds are tested first so that the mask
    // is not read there. A square that must be dry therefore also fails if it runs off the edge.
    static bool waterAt(int x, int y) {
        return x < 0 || y < 0 || x >= mask().width() || y >= mask().height() ||
               mask().isWater(x, y);
    }

    static std::unique_ptr<ProvinceLayout> layout_;
    static std::unique_ptr<ProvinceMap> map_;
};
std::unique_ptr<ProvinceLayout> ProvinceMapTest::layout_;
std::unique_ptr<ProvinceMap> ProvinceMapTest::map_;

// Every place told in a region lies on that region's ground as the map paints it: the region
// read from the painting's own fields, not from the words. Land painted as no region's own may
// be told as the nearest region's.
TEST_F(ProvinceMapTest, EveryPlaceIsToldInTheRegionItsGroundIsPaintedAs) {
    std::vector<std::pair<std::string_view, catalogue::MapPoint>> points;
    for (const ProvincePlace& place : layout_->places) {
        points.emplace_back(place.name, catalogue::MapPoint{place.x, place.y});
    }
    for (const StonePoint& stone : layout_->stones) {
        points.emplace_back(stone.name, catalogue::MapPoint{stone.x, stone.y});
    }
    // Counts the points that were really compared. Points on ground of no region are skipped, so
    // without the count the test would pass even if paintedRegionAt found nothing. Of 100 points,
    // at least 76 must be compared.
    int painted = 0;
    for (const auto& [name, p] : points) {
        const catalogue::Region* ground = paintedRegionAt(layout_->shores, p.x, p.y);
        if (ground != nullptr) {
            ++painted;
            EXPECT_EQ(catalogue::regionAt(p).name, ground->name)
                << name << " (" << p.x << ", " << p.y << ")";
        }
    }
    // Most places stand on some region's own ground.
    EXPECT_GT(painted, static_cast<int>(points.size()) * 3 / 4);
}

// Places that were once told in a region the map paints otherwise.
TEST_F(ProvinceMapTest, PlacesOnTheGroundOfARegionAreToldInIt) {
    struct Case {
        std::string_view place;
        std::string_view region;
    };
    const std::array<Case, 10> cases{{
        {"Mistveil Grotto", "The Greyfell Highlands"},
        {"Duskhollow Tomb", "The Jerall Mountains"},
        {"Aleswell", "The Larkmoor Plain"},
        {"Pebbleford", "The Larkmoor Plain"},
        {"Anga", "The Larkmoor Plain"},
        {"Fort Balcombe", "The Larkmoor Plain"},
        {"Coldspring Camp", "The Larkmoor Plain"},
        {"Dannomere", "The Thornback Downs"},
        {"Bleak Flats Cave", "The West Weald"},
        {"Castle Skingrad", "The West Weald"},
    }};
    for (const Case& c : cases) {
        // Without this flag a name missing from the layout would pass unnoticed, because the loop
        // below would compare nothing.
        bool found = false;
        for (const ProvincePlace& place : layout_->places) {
            if (place.name == c.place) {
                found = true;
                const catalogue::MapPoint p{place.x, place.y};
                const catalogue::Region* ground = paintedRegionAt(layout_->shores, p.x, p.y);
                // Stops the test before the null pointer would be read in the next check.
                ASSERT_NE(ground, nullptr) << c.place;
                EXPECT_EQ(ground->name, c.region) << c.place << " as painted";
                EXPECT_EQ(catalogue::regionAt(p).name, c.region) << c.place << " as told";
            }
        }
        EXPECT_TRUE(found) << c.place;
    }
}

TEST_F(ProvinceMapTest, TheBuiltProvinceMapIsByteForByteAFreshDrawingWithTheSameNames) {
    const ProvinceMap fresh = renderProvinceMap(*layout_);
    EXPECT_EQ(fresh.image.width(), catalogue::ProvinceMapSize.width);
    EXPECT_EQ(fresh.image.height(), catalogue::ProvinceMapSize.height);
    // The boxes from the one-pixel image in the set-up must equal those of the full drawing. The
    // tests that read map_->names rely on this: the placing must not depend on the picture
    // beneath.
    EXPECT_EQ(fresh.names, map_->names);
    QFile file(QStringLiteral(VELMORA_PICTURE_DIR "/IC.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The fresh image is encoded at the same quality as the file, since the comparison is of
    // compressed bytes and a different quality would change them.
    EXPECT_TRUE(file.readAll() == encodeMapJpeg(fresh.image, MapQuality));
}

// Every city's and region's name is written on each level, large enough to read when the whole
// province is in view (the 1:4 level reduced by about 0.8 in the designed window); settlements
// only where they fit. The level files are these drawings' bytes.
TEST_F(ProvinceMapTest, EachLevelIsAFreshDrawingWithEveryCityAndRegionNameReadable) {
    const ProvinceMap fresh = renderProvinceMap(*layout_);
    const std::vector<LevelPicture> levels = renderProvinceLevels(*layout_, fresh);
    ASSERT_EQ(levels.size(), catalogue::MapLevels.size());
    // Names are matched by their exact text, so cities go in as spelled and regions in capitals,
    // as the levels write them.
    QStringList mustShow;
    for (const TownSite& town : townSites()) {
        // The size is passed along because a string_view need not end in a zero byte.
        mustShow << QString::fromLatin1(town.name.data(), static_cast<qsizetype>(town.name.size()));
    }
    for (const catalogue::Region& region : catalogue::Regions) {
        mustShow << QString::fromLatin1(region.name.data(),
                                        static_cast<qsizetype>(region.name.size()))
                        .toUpper();
    }
    // In pixels of the level itself: ten become about eight once the view reduces it by 0.8.
    constexpr double LeastCapitals = 10;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelPicture& level = levels[i];
        // Levels must come in the order of MapLevels; the file compared below is chosen by this
        // denominator.
        ASSERT_EQ(level.denominator, catalogue::MapLevels[i]);
        tests::expectReadableLevel(level, fresh.image.size(), mustShow, LeastCapitals);
        const std::string file =
            catalogue::levelResource(catalogue::ProvinceMapResource, level.denominator);
        EXPECT_TRUE(tests::builtPicture(QString::fromStdString(std::string(
                        catalogue::pictureFile(file)))) == encodeMapJpeg(level.image, MapQuality))
            << file << " is not drawn the same twice";
    }
    // At 1:2 the settlements have room; at 1:4 some give way to the larger names.
    const auto settlements = [&mustShow](const LevelPicture& level) {
        // Each required name should be written once, as checked above, so what is left over are
        // settlements: 40 names with 30 required leave 10. The subtraction is unsigned and would
        // wrap if fewer names were written than required.
        return level.names.size() - static_cast<std::size_t>(mustShow.size());
    };
    // Relies on MapLevels running from the finer level to the coarser one.
    EXPECT_GT(settlements(levels.front()), settlements(levels.back()));
    EXPECT_GT(settlements(levels.back()), 0U);
}

// Other tests index the mask with catalogue coordinates, which holds good while both have the same
// size.
TEST_F(ProvinceMapTest, MaskHasTheProvinceSize) {
    EXPECT_EQ(mask().width(), catalogue::ProvinceMapSize.width);
    EXPECT_EQ(mask().height(), catalogue::ProvinceMapSize.height);
}

TEST_F(ProvinceMapTest, EveryRowOfEveryTableIsTheCentreOfOneSymbolOfItsCategory) {
    // Keyed by table index and row. emplace refuses a key it already holds, which is how a second
    // symbol for the same row is caught.
    std::map<std::pair<std::size_t, std::size_t>, QPoint> drawn;
    for (const DrawnSymbol& symbol : map_->marks.symbols) {
        const auto key = std::make_pair(static_cast<std::size_t>(symbol.category), symbol.row);
        EXPECT_TRUE(drawn.emplace(key, symbol.centre).second)
            << "two symbols for row " << symbol.row << " of table "
            << static_cast<int>(symbol.category);
    }
    std::size_t rows = 0;
    for (std::size_t t = 0; t < catalogue::CategoryTables.size(); ++t) {
        const auto& table = catalogue::CategoryTables[t];
        // Symbols number their rows from 1, so row r is entry r - 1 of the table.
        for (std::size_t r = 1; r <= table.places.size(); ++r) {
            const catalogue::PlaceEntry& place = table.places[r - 1];
            ++rows;
            const auto it = drawn.find({t, r});
            ASSERT_NE(it, drawn.end()) << table.caption << " row " << r << " has no symbol";
            EXPECT_EQ(it->second, QPoint(number(place.X), number(place.Y)))
                << table.caption << " row " << r << " " << place.Name;
        }
    }
    // Every row has been found by now, so equal counts also rule out a symbol that belongs to no
    // row.
    EXPECT_EQ(drawn.size(), rows);
}

TEST_F(ProvinceMapTest, EveryDoomstoneIsDrawnAtItsPointOnDryGround) {
    // The stones are compared by index, so they must be drawn in this order: the heavenly ones
    // first, then the birthsigns.
    std::vector<std::pair<std::string_view, QPoint>> expected;
    for (const auto& stone : catalogue::HeavenlyDoomstones) {
        expected.emplace_back(stone.Name, QPoint(number(stone.X), number(stone.Y)));
    }
    for (const auto& stone : catalogue::BirthsignDoomstones) {
        expected.emplace_back(stone.Name, QPoint(number(stone.X), number(stone.Y)));
    }
    // An assertion that ends the test, because the loop indexes the drawn stones by the length of
    // the expected list.
    ASSERT_EQ(map_->marks.stones.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(map_->marks.stones[i].name, expected[i].first);
        EXPECT_EQ(map_->marks.stones[i].centre, expected[i].second) << expected[i].first;
        const QPoint p = expected[i].second;
        // Seven pixels each way make a square of 15 by 15, 225 points, all of which must be dry.
        for (int dy = -7; dy <= 7; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                ASSERT_FALSE(waterAt(p.x() + dx, p.y() + dy))
                    << "doomstone " << expected[i].first << " has water at offset " << dx << ","
                    << dy;
            }
        }
    }
}

TEST_F(ProvinceMapTest, NoSymbolSquareTouchesWaterUnlessItsPlaceStandsAtTheWater) {
    for (const ProvincePlace& place : layout_->places) {
        if (place.mayStandAtWater) {
            continue;
        }
        // The whole square of 2 * SymbolReach + 1 pixels a side is searched, not just the ink, and
        // the first wet pixel ends the test.
        for (int dy = -SymbolReach; dy <= SymbolReach; ++dy) {
            for (int dx = -SymbolReach; dx <= SymbolReach; ++dx) {
                ASSERT_FALSE(waterAt(place.x + dx, place.y + dy))
                    << place.name << " (" << place.x << ", " << place.y << ") has water at offset "
                    << dx << "," << dy;
            }
        }
    }
}

TEST_F(ProvinceMapTest, OnlyAnvilsHarbourFrontAndTheImperialIslandMayStandAtTheWater) {
    int exempt = 0;
    for (const ProvincePlace& place : layout_->places) {
        if (!place.mayStandAtWater) {
            continue;
        }
        ++exempt;
        const Point p{static_cast<double>(place.x), static_cast<double>(place.y)};
        EXPECT_EQ(place.category, Category::City) << place.name;
        // The exemption is tied to two spots: within 80 pixels of the docks, or at most 25 beyond
        // the island's radius. An exempt place elsewhere fails, even if it is a city.
        const bool atHarbour = distance(p, AnvilDocks) < 80;
        const bool onIsland = distance(p, LakeCentre) < IslandRadius + 25;
        EXPECT_TRUE(atHarbour || onIsland) << place.name;
    }
    // With no exempt place the loop would have checked nothing.
    EXPECT_GT(exempt, 0);
}

TEST_F(ProvinceMapTest, TheHarbourWaterReachesTheAnvilDocks) {
    bool water = false;
    // Looks from the docks' own row downwards, six pixels to either side, and stops at the first
    // water. Water above the docks does not count.
    for (int dy = 0; dy <= SymbolReach + 4 && !water; ++dy) {
        for (int dx = -6; dx <= 6 && !water; ++dx) {
            water =
                waterAt(static_cast<int>(AnvilDocks.x) + dx, static_cast<int>(AnvilDocks.y) + dy);
        }
    }
    EXPECT_TRUE(water);
    // The docks and the lighthouse themselves must stay on dry ground, so the water has to come
    // close without covering them.
    EXPECT_FALSE(waterAt(static_cast<int>(AnvilDocks.x), static_cast<int>(AnvilDocks.y)));
    EXPECT_FALSE(waterAt(static_cast<int>(AnvilLighthouse.x), static_cast<int>(AnvilLighthouse.y)));
}

TEST_F(ProvinceMapTest, TheBridgeJoinsTheWestShoreToTheIslandWithoutWater) {
    // Takes 101 evenly spaced points, both ends included. A 200-pixel bridge would be tested every
    // 2 pixels, so a narrower gap could fall between two samples.
    for (int k = 0; k <= 100; ++k) {
        const double t = k / 100.0;
        const int x =
            static_cast<int>(std::lround(BridgeWestEnd.x + (LakeCentre.x - BridgeWestEnd.x) * t));
        const int y =
            static_cast<int>(std::lround(BridgeWestEnd.y + (LakeCentre.y - BridgeWestEnd.y) * t));
        EXPECT_FALSE(waterAt(x, y)) << "water on the bridge at " << x << "," << y;
    }
}

// Points of the land plan that must lie on its side of each line.
struct PlanPoint {
    const char* what;
    Point at;
    bool water;
    // How far to look around the point. Zero tests a single pixel; 2 would search a square of 5 by
    // 5, where one wet pixel makes the answer water.
    int reach = 0;
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class PlanShapesTest : public ProvinceMapTest, public ::testing::WithParamInterface<PlanPoint> {};

TEST_P(PlanShapesTest, GroundFollowsTheLandPlan) {
    const PlanPoint& p = GetParam();
    bool water = false;
    for (int dy = -p.reach; dy <= p.reach; ++dy) {
        for (int dx = -p.reach; dx <= p.reach; ++dx) {
            water = water || waterAt(static_cast<int>(p.at.x) + dx, static_cast<int>(p.at.y) + dy);
        }
    }
    EXPECT_EQ(water, p.water) << p.what;
}

INSTANTIATE_TEST_SUITE_P(
    Plan, PlanShapesTest,
    ::testing::Values(PlanPoint{"sea off the Gold Coast", {700, 1900}, true},
                      PlanPoint{"southern bay", {1850, 2500}, true},
                      PlanPoint{"sea strip along the west edge", {40, 1000}, true},
                      PlanPoint{"land above the west strip", {40, 600}, false},
                      PlanPoint{"land behind the south coast", {1500, 2180}, false},
                      PlanPoint{"Anvil's harbour bay", {308, 1560}, true},
                      PlanPoint{"the lighthouse headland", {278, 1562}, false},
                      PlanPoint{"the great lake west of the island", {1660, 861}, true},
                      PlanPoint{"the great lake north of the island", {1835, 720}, true},
                      PlanPoint{"the Imperial City's island", {1835, 861}, false},
                      PlanPoint{"land beyond the lake's east shore", {2140, 861}, false},
                      PlanPoint{"the northern range", {1300, 200}, false},
                      PlanPoint{"the eastern range", {3100, 1200}, false}),
    [](const ::testing::TestParamInfo<PlanPoint>& info) {
        // Test names may not hold spaces or apostrophes, so they are dropped: "Anvil's harbour
        // bay" becomes Anvilsharbourbay. Two descriptions must still differ after this.
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

TEST_F(ProvinceMapTest, EveryRiverRunsAsWaterFromItsSourceIntoTheSeaTheLakeOrItsRiver) {
    ASSERT_EQ(layout_->rivers.size(), Rivers.size());
    for (const RiverCourse& river : layout_->rivers) {
        const std::vector<RiverSample>& samples = river.samples;
        // Dry samples are counted and reported once for each river, rather than as a failure for
        // each sample.
        int dry = 0;
        for (const RiverSample& s : samples) {
            dry += waterAt(static_cast<int>(std::lround(s.at.x)),
                           static_cast<int>(std::lround(s.at.y)))
                       ? 0
                       : 1;
        }
        EXPECT_EQ(dry, 0) << river.plan->name << " is broken at " << dry << " samples";
        // Samples run from source to mouth, so the last one is where the river ends.
        const Point mouth = samples.back().at;
        const Ground end = mask().at(static_cast<int>(mouth.x), static_cast<int>(mouth.y));
        // An empty `joins` in the plan marks a river that reaches the sea or the lake; otherwise
        // it names the river that this one flows into.
        if (river.plan->joins.empty()) {
            EXPECT_TRUE(end == Ground::Sea || end == Ground::Lake) << river.plan->name;
        } else {
            // Must hold before river.joins is used as an index in the next line.
            ASSERT_NE(river.joins, NoRiverJoined) << river.plan->name;
            EXPECT_EQ(layout_->rivers[river.joins].plan->name, river.plan->joins);
            EXPECT_EQ(end, Ground::River) << river.plan->name;
            // Starts above any distance on the map. The mouth has to lie within one pixel of a
            // sample of the river it joins, so that the two lines meet.
            double joined = 1e9;
            for (const RiverSample& s : layout_->rivers[river.joins].samples) {
                joined = std::min(joined, distance(s.at, mouth));
            }
            EXPECT_LT(joined, 1.0) << river.plan->name << " ends off its river's line";
        }
    }
}

TEST_F(ProvinceMapTest, EveryRiverPassesNearEveryPointOfItsPlannedCourse) {
    for (const RiverCourse& river : layout_->rivers) {
        for (const Point& planned : river.plan->course) {
            double nearest = 1e9;
            // Distance is taken to the samples, not to the line between them, so widely spaced
            // samples would count as straying. The order in which the planned points are passed is
            // not checked.
            for (const RiverSample& s : river.samples) {
                nearest = std::min(nearest, distance(s.at, planned));
            }
            EXPECT_LE(nearest, MostStray)
                << river.plan->name << " at " << planned.x << "," << planned.y;
        }
    }
}

// The shores bend away from the places on land, rather than leaving each a dry ring in the water.
TEST_F(ProvinceMapTest, EveryPlaceOnLandStandsBackFromTheSeaAndTheLake) {
    constexpr int Back = 34;
    for (const ProvincePlace& place : layout_->places) {
        if (place.mayStandAtWater) {
            continue;
        }
        for (int dy = -Back; dy <= Back; ++dy) {
            for (int dx = -Back; dx <= Back; ++dx) {
                const int x = place.x + dx;
                const int y = place.y + dy;
                // Keeps to a disc of radius 34: offset (24, 24) gives 1152 and is checked, (25,
                // 25) gives 1250 and is beyond 1156. Unlike in waterAt, points off the picture are
                // skipped, so a place near the edge does not fail here.
                if (dx * dx + dy * dy > Back * Back || x < 0 || y < 0 || x >= mask().width() ||
                    y >= mask().height()) {
                    continue;
                }
                const Ground g = mask().at(x, y);
                // A river may run inside the disc; just the sea and the lake must keep away.
                ASSERT_TRUE(g != Ground::Sea && g != Ground::Lake)
                    << place.name << " has open water at offset " << dx << "," << dy;
            }
        }
    }
}

TEST_F(ProvinceMapTest, TheIslandLiesOffTheMiddleOfTheLake) {
    double sumX = 0;
    double sumY = 0;
    double count = 0;
    for (int y = 0; y < mask().height(); ++y) {
        for (int x = 0; x < mask().width(); ++x) {
            const Ground g = mask().at(x, y);
            // The island's own disc is counted with the lake, so the average is the middle of the
            // whole basin and not of a ring with a hole in it.
            if (g == Ground::Lake || (distance({static_cast<double>(x), static_cast<double>(y)},
                                               LakeCentre) < IslandRadius &&
                                      g != Ground::Sea)) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 0);
    // The least distance from the basin's average point to LakeCentre, in pixels. An average 30
    // across and 20 down from it is about 36 away and passes.
    constexpr double OffTheMiddle = 30;
    EXPECT_GT(distance({sumX / count, sumY / count}, LakeCentre), OffTheMiddle);
}

TEST_F(ProvinceMapTest, EverySeaIslandIsLandWithSeaAllRound) {
    for (const Oval& island : SeaIslands) {
        EXPECT_FALSE(waterAt(static_cast<int>(island.centre.x), static_cast<int>(island.centre.y)))
            << island.centre.x << "," << island.centre.y;
        // Sixteen points, 22.5 degrees apart, on an oval 1.8 times the island's size.
        for (int k = 0; k < 16; ++k) {
            const double a = k * Pi / 8;
            const int x = static_cast<int>(island.centre.x + 1.8 * island.radiusX * std::cos(a));
            const int y = static_cast<int>(island.centre.y + 1.8 * island.radiusY * std::sin(a));
            // A pair of islands lie close together, and may be joined by a sand bar.
            const bool byAnother =
                std::any_of(SeaIslands.begin(), SeaIslands.end(), [&](const Oval& o) {
                    // Offsets are divided by the other island's radii, so 1 is its planned edge.
                    // With a radius of 20, a point 29 pixels away along that axis gives 1.45 and
                    // is excused, while one 30 away gives 1.5 and is not.
                    const double dx = (x - o.centre.x) / o.radiusX;
                    const double dy = (y - o.centre.y) / o.radiusY;
                    // Islands are told apart by address, which works because the outer loop holds
                    // a reference into the same array.
                    return &o != &island && dx * dx + dy * dy < 1.5 * 1.5;
                });
            if (byAnother) {
                continue;
            }
            // Sea itself is required; lake or river water here would fail.
            EXPECT_EQ(mask().at(x, y), Ground::Sea)
                << "off the island at " << island.centre.x << "," << island.centre.y << ": " << x
                << "," << y;
        }
    }
}

// A road may end at a shore (the bridge's landing, a lake shore), but between its ends it keeps
// out of the sea and the lake.
TEST_F(ProvinceMapTest, NoRoadRunsThroughTheSeaOrTheLake) {
    constexpr double EndsMayTouch = 24;
    for (const Road& road : layout_->roads) {
        // The ends of the path are read below, which an empty path does not have.
        ASSERT_FALSE(road.path.empty());
        for (const Point& p : road.path) {
            // Measured in a straight line from either end, not along the road, so a stretch that
            // curves back near an end is excused as well.
            if (distance(p, road.path.front()) < EndsMayTouch ||
                distance(p, road.path.back()) < EndsMayTouch) {
                continue;
            }
            const Ground g =
                mask().at(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
            // River water is allowed, since roads may cross rivers.
            EXPECT_TRUE(g != Ground::Sea && g != Ground::Lake) << "road at " << p.x << "," << p.y;
        }
    }
}

TEST_F(ProvinceMapTest, EveryMainRoadPassesThroughTheCitiesOnItsPlannedWay) {
    constexpr double ThroughCity = 60;
    // Used twice: a waypoint this close to a city's centre is taken to mean that city, and the
    // laid road must then come equally close to the centre.
    for (std::size_t r = 0; r < Roads.size(); ++r) {
        for (const Point& planned : Roads[r].waypoints) {
            const auto city = std::find_if(Cities.begin(), Cities.end(), [&](const City& c) {
                return distance(planned, c.centre) < ThroughCity;
            });
            // A waypoint out in the country names no city and is not checked.
            if (city == Cities.end()) {
                continue;
            }
            double nearest = 1e9;
            // Laid road r is taken to be planned road r, so the layout must hold the planned roads
            // first and in their order.
            for (const Point& p : layout_->roads[r].path) {
                nearest = std::min(nearest, distance(p, city->centre));
            }
            EXPECT_LT(nearest, ThroughCity) << Roads[r].joins << " misses " << city->name;
        }
    }
}

TEST_F(ProvinceMapTest, RiversWidenDownstream) {
    for (const RiverCourse& river : layout_->rivers) {
        EXPECT_LT(river.plan->sourceWidth, river.plan->mouthWidth) << river.plan->name;
        const std::vector<RiverSample>& samples = river.samples;
        // Compares the widths one fifth and four fifths of the way along: of 100 samples, numbers
        // 20 and 80. This tests the drawn course, where the line above tests just the plan, and it
        // needs at least one sample.
        EXPECT_LT(samples[samples.size() / 5].width, samples[samples.size() * 4 / 5].width)
            << river.plan->name;
    }
}

TEST_F(ProvinceMapTest, EveryCityOfThePlanLiesInsideItsMarkerOnTheOverview) {
    for (const geometry::CityMarker& marker : geometry::CityMarkers) {
        const auto city = std::find_if(Cities.begin(), Cities.end(),
                                       [&](const City& c) { return c.name == marker.city; });
        // A marker naming a city that the plan lacks ends the test, since the iterator is read
        // next.
        ASSERT_NE(city, Cities.end()) << marker.city;
        // Scales from map to overview: a city halfway across the map lands halfway across the
        // overview.
        const double ox = city->centre.x * catalogue::OverviewSize.width / MapWidth;
        const double oy = city->centre.y * catalogue::OverviewSize.height / MapHeight;
        // Bounds are half open: a city on the left or top edge is inside, one on the right or
        // bottom edge is outside.
        EXPECT_GE(ox, marker.bounds.left) << marker.city;
        EXPECT_LT(ox, marker.bounds.right) << marker.city;
        EXPECT_GE(oy, marker.bounds.top) << marker.city;
        EXPECT_LT(oy, marker.bounds.bottom) << marker.city;
    }
}

// The squares around every place and stone, in which alone marks may be drawn.
std::vector<QRect> markSquares(const PlaceMarks& map) {
    std::vector<QRect> squares;
    for (const DrawnSymbol& s : map.symbols) {
        // The extra 1 is the centre pixel, so the side is odd and QRect::center gives the mark's
        // own point back. A reach of 10 would make 21 pixels.
        squares.emplace_back(s.centre.x() - SymbolReach, s.centre.y() - SymbolReach,
                             2 * SymbolReach + 1, 2 * SymbolReach + 1);
    }
    for (const DrawnStone& s : map.stones) {
        squares.emplace_back(s.centre.x() - SymbolReach, s.centre.y() - SymbolReach,
                             2 * SymbolReach + 1, 2 * SymbolReach + 1);
    }
    return squares;
}

TEST_F(ProvinceMapTest, MarksAreDrawnOnlyInsideTheSquaresOfPlacesAndStones) {
    const std::vector<QRect> squares = markSquares(map_->marks);
    // One byte for each pixel of the sheet, set to 1 where ink may lie. Overlapping squares simply
    // set it again.
    QImage allowed(map_->marks.sheet.size(), QImage::Format_Grayscale8);
    allowed.fill(0);
    for (const QRect& square : squares) {
        // QRect's bottom and right are the last pixels inside, hence the inclusive loops. The
        // bytes are written without a bounds check, so the squares must lie within the sheet.
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                allowed.scanLine(y)[x] = 1;
            }
        }
    }
    int stray = 0;
    for (int y = 0; y < map_->marks.sheet.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(map_->marks.sheet.constScanLine(y));
        for (int x = 0; x < map_->marks.sheet.width(); ++x) {
            // Even the faintest ink counts here, unlike in the centring test, which leaves out
            // alpha of 24 and below.
            stray += (qAlpha(line[x]) > 0 && allowed.constScanLine(y)[x] == 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(stray, 0);
}

TEST_F(ProvinceMapTest, EveryIsolatedSymbolIsCentredOnItsPoint) {
    const std::vector<QRect> squares = markSquares(map_->marks);
    int checked = 0;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const QPoint centre = squares[i].center();
        // The square widened by another reach on every side, so that ink spilling out of the
        // square is seen as well.
        const QRect window =
            squares[i].adjusted(-SymbolReach, -SymbolReach, SymbolReach, SymbolReach);
        bool alone = true;
        for (std::size_t j = 0; j < squares.size() && alone; ++j) {
            // A symbol is tested when no other square touches its window; otherwise a neighbour's
            // ink would be measured as its own.
            alone = j == i || !window.intersects(squares[j]);
        }
        if (!alone) {
            continue;
        }
        ++checked;
        QRect ink;
        for (int y = window.top(); y <= window.bottom(); ++y) {
            for (int x = window.left(); x <= window.right(); ++x) {
                // Leaves out the faint fringe of antialiasing, which would shift the measured
                // edges.
                if (qAlpha(map_->marks.sheet.pixel(x, y)) > 24) {
                    ink = ink.united(QRect(x, y, 1, 1));
                }
            }
        }
        ASSERT_FALSE(ink.isEmpty()) << "nothing drawn at " << centre.x() << "," << centre.y();
        EXPECT_TRUE(squares[i].contains(ink)) << centre.x() << "," << centre.y();
        // Left and right are both inside the ink: 40 to 60 gives exactly 50, and 40 to 59 gives
        // 49.5. The margin leaves room for ink of even width.
        EXPECT_NEAR((ink.left() + ink.right()) / 2.0, centre.x(), 1.5);
        EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, centre.y(), 1.5);
    }
    // More than half the marks must stand alone, or the test would say little: of 40 squares, at
    // least 21.
    EXPECT_GT(checked, static_cast<int>(squares.size()) / 2);
}

TEST_F(ProvinceMapTest, NoNameCoversASymbolOrAStoneOrAnotherName) {
    const std::vector<QRect> squares = markSquares(map_->marks);
    ASSERT_FALSE(map_->names.empty());
    for (std::size_t i = 0; i < map_->names.size(); ++i) {
        const QRectF& name = map_->names[i];
        for (const QRect& square : squares) {
            // Boxes that merely share an edge do not intersect, so a name may stand right against
            // a symbol's square.
            EXPECT_FALSE(name.intersects(QRectF(square)))
                << "name at " << name.x() << "," << name.y() << " covers the symbol at "
                << square.center().x() << "," << square.center().y();
        }
        // Starting at i + 1 compares each pair once and never a name with itself.
        for (std::size_t j = i + 1; j < map_->names.size(); ++j) {
            EXPECT_FALSE(name.intersects(map_->names[j]))
                << "names at " << name.x() << "," << name.y() << " and " << map_->names[j].x()
                << "," << map_->names[j].y() << " overlap";
        }
    }
}

// The ink of one symbol drawn alone on a clear sheet.
QRect inkBounds(void (*draw)(QPainter&, QPoint, int), int which) {
    // With the mark at (50, 50) there are 50 clear pixels on every side, so ink that overshoots
    // its square still shows up.
    QImage sheet(101, 101, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which finishes the drawing before the pixels are
        // read.
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, QPoint(50, 50), which);
    }
    QRect bounds;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (qAlpha(sheet.pixel(x, y)) > 24) {
                bounds = bounds.united(QRect(x, y, 1, 1));
            }
        }
    }
    return bounds;
}

// The parameter is a category's number, or CategoryCount itself for the standing stone.
class SymbolShapeTest : public ::testing::TestWithParam<int> {};

TEST_P(SymbolShapeTest, SymbolStaysInsideItsHoverSquareAroundItsCentre) {
    const QRect ink = inkBounds(
        [](QPainter& p, QPoint c, int which) {
            // No variable is captured, because inkBounds takes a plain function pointer; the
            // choice travels through `which` instead.
            if (which < static_cast<int>(CategoryCount)) {
                drawPlaceSymbol(p, static_cast<Category>(which), c);
            } else {
                drawStandingStone(p, c);
            }
        },
        GetParam());
    ASSERT_FALSE(ink.isEmpty());
    const QRect square(50 - SymbolReach, 50 - SymbolReach, 2 * SymbolReach + 1,
                       2 * SymbolReach + 1);
    EXPECT_TRUE(square.contains(ink))
        << "ink " << ink.left() << "," << ink.top() << " " << ink.width() << "x" << ink.height();
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 50, 1.5);
    EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 50, 1.5);
    // Sets a least size too, since a tiny dot at the centre would meet the checks above.
    EXPECT_GE(ink.width(), 9);
    EXPECT_GE(ink.height(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCategoryAndTheStone, SymbolShapeTest,
    ::testing::Range(0, static_cast<int>(CategoryCount) + 1),
    [](const ::testing::TestParamInfo<int>& info) {
        // Range leaves out its upper end, so with CategoryCount + 1 the last value is
        // CategoryCount, the stone. It has no caption in CategoryTables and must be named before
        // the table is indexed.
        if (info.param >= static_cast<int>(CategoryCount)) {
            return std::string("StandingStone");
        }
        std::string name(catalogue::CategoryTables[static_cast<std::size_t>(info.param)].caption);
        // Captions may hold spaces, which a test name may not.
        std::erase(name, ' ');
        return name;
    });

TEST(SymbolDesignTest, EveryCategoryHasADesignOfItsOwn) {
    std::vector<QImage> sheets;
    for (std::size_t c = 0; c < CategoryCount; ++c) {
        // The centre (10, 10) leaves ten pixels on every side of a 21-pixel sheet.
        QImage sheet(21, 21, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        drawPlaceSymbol(painter, static_cast<Category>(c), QPoint(10, 10));
        // Painting must be over before the sheet is compared and stored.
        painter.end();
        for (const QImage& other : sheets) {
            // Sheets are compared pixel for pixel with all earlier ones, so a difference in colour
            // alone is enough to make a design its own.
            EXPECT_NE(sheet, other) << "category " << c << " looks like an earlier one";
        }
        sheets.push_back(sheet);
    }
}

} // namespace
} // namespace velmora::mapgen
