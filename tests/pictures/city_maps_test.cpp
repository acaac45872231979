#include "catalogue/city_places.h"
#include "catalogue/province_places.h"
#include "catalogue/strtoint.h"
#include "gui.h"
#include "level_checks.h"
#include "tools/mapgen/city/city_drawings.h"
#include "tools/mapgen/city/city_map.h"
#include "tools/mapgen/drawing/file_formats.h"

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace velmora::catalogue {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CityDirectory. Without it a failing parameter would be printed in a generic form instead of by
// its caption.
void PrintTo(const CityDirectory& city, std::ostream* out) { *out << city.caption; }
} // namespace velmora::catalogue

namespace velmora::mapgen {
namespace {

// Draws a city on first request and returns the stored picture afterwards. The caption is the key,
// so two cities with the same caption would share one picture. The returned reference stays valid
// while others are added, because inserting into a std::map does not move its elements.
const QImage& pictureOf(const catalogue::CityDirectory& city) {
    static std::map<std::string, QImage> drawn;
    const std::string key(city.caption);
    auto it = drawn.find(key);
    if (it == drawn.end()) {
        it = drawn.emplace(key, renderCityMap(city)).first;
    }
    return it->second;
}

QPoint pointOf(const catalogue::PlaceEntry& row) {
    // Text that is no number becomes -1, which lies outside the picture and so fails the checks
    // instead of passing as a real point.
    return {catalogue::StrToInt(row.X).value_or(-1), catalogue::StrToInt(row.Y).value_or(-1)};
}

// The number is counted from 1; callers pass their index plus one.
std::string describe(const catalogue::PlaceEntry& row, std::size_t number) {
    return "row " + std::to_string(number) + " \"" + std::string(row.Name) + "\" " +
           std::string(row.X) + " " + std::string(row.Y);
}

class CityMap : public testing::TestWithParam<catalogue::CityDirectory> {};

TEST_P(CityMap, HasExactlyItsPictureSize) {
    const QImage& picture = pictureOf(GetParam());
    EXPECT_EQ(picture.width(), GetParam().size.width);
    EXPECT_EQ(picture.height(), GetParam().size.height);
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
}

// Each level keeps the city's name readable where the whole city map is in view (the level
// reduced by as much as 0.6), and writes the other names only where they fit; the map drawn with
// its levels is the map drawn alone, and the level files are these drawings' bytes.
TEST_P(CityMap, EachLevelIsAFreshDrawingWithTheCitysNameReadable) {
    const CityMapPictures drawn = renderCityMapAndLevels(GetParam());
    EXPECT_TRUE(drawn.map == pictureOf(GetParam())) << "the map changes when drawn with its levels";
    ASSERT_EQ(drawn.levels.size(), catalogue::MapLevels.size());
    const QString caption = QString::fromLatin1(GetParam().caption.data(),
                                                static_cast<qsizetype>(GetParam().caption.size()));
    constexpr double LeastCapitals = 10;
    for (std::size_t i = 0; i < drawn.levels.size(); ++i) {
        const LevelPicture& level = drawn.levels[i];
        ASSERT_EQ(level.denominator, catalogue::MapLevels[i]);
        tests::expectReadableLevel(level, drawn.map.size(), {caption}, LeastCapitals);
        EXPECT_GT(level.names.size(), 1U) << "only the title is written at 1:" << level.denominator;
        const std::string file = catalogue::levelResource(GetParam().resource, level.denominator);
        EXPECT_TRUE(tests::builtPicture(QString::fromStdString(std::string(
                        catalogue::pictureFile(file)))) == encodeMapJpeg(level.image, MapQuality))
            << file << " is not drawn the same twice";
    }
}

TEST_P(CityMap, CentresTheMarkerOfEveryRowOnTheRowsPoint) {
    const auto places = GetParam().places;
    const std::vector<QPoint> centres = cityMarkerCentres(GetParam());
    // The loop indexes both lists with one counter, so a difference in length must end the test
    // first.
    ASSERT_EQ(centres.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(centres[i], pointOf(places[i])) << describe(places[i], i + 1);
    }
}

// Each marker has dark ink at its centre, so an offset, missing or covered marker shows here.
TEST_P(CityMap, ShowsMarkerInkAtEveryRowsPixel) {
    const QImage& picture = pictureOf(GetParam());
    const auto places = GetParam().places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QPoint p = pointOf(places[i]);
        // Reading a pixel outside the image would give an invalid colour, so the test stops at
        // such a row.
        ASSERT_TRUE(picture.rect().contains(p)) << describe(places[i], i + 1);
        const QColor c = picture.pixelColor(p);
        // Sum of the differences per channel from the ink colour. A pixel of (70, 50, 40) gives 12
        // + 10 + 12 = 34 and passes; white gives 639 and fails.
        const int distance =
            std::abs(c.red() - 58) + std::abs(c.green() - 40) + std::abs(c.blue() - 28);
        EXPECT_LT(distance, 60) << describe(places[i], i + 1) << " shows rgb(" << c.red() << ", "
                                << c.green() << ", " << c.blue() << ")";
    }
}

// The generator draws a city from the record at the directory's place, and every row of the
// directory has its drawing kind there, paired by the row's Name.
TEST_P(CityMap, IsDrawnFromItsOwnRecordWithAKindForEveryRow) {
    const catalogue::CityDirectory& city = GetParam();
    const CityDrawing& drawing = cityDrawing(city);
    EXPECT_EQ(drawing.picture, city.picture);
    ASSERT_EQ(city.kinds.size(), city.places.size());
    for (std::size_t i = 0; i < city.places.size(); ++i) {
        EXPECT_EQ(city.kinds[i].Name, city.places[i].Name) << describe(city.places[i], i + 1);
    }
}

// A keep is drawn within its own city's walls on the province map, or not at all.
TEST_P(CityMap, KeepsItsKeepWithinItsWallsOnTheProvinceMap) {
    const CityDrawing& drawing = cityDrawing(GetParam());
    if (drawing.keepRow == 0) {
        GTEST_SKIP() << "no keep";
    }
    ASSERT_LE(drawing.keepRow, catalogue::Cities.count());
    const QPoint keep = pointOf(catalogue::Cities.row(drawing.keepRow));
    const catalogue::ProvinceWalls& walls = GetParam().walls;
    EXPECT_LT(std::hypot(keep.x() - walls.x, keep.y() - walls.y), walls.radius + 30)
        << "row " << drawing.keepRow;
}

TEST_P(CityMap, DrawsTheSameBytesEveryTime) {
    // Drawn outside the cache on purpose: asking pictureOf twice would compare a picture with
    // itself.
    const QImage again = renderCityMap(GetParam());
    EXPECT_TRUE(again == pictureOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryCity, CityMap, testing::ValuesIn(catalogue::CityDirectories),
                         [](const testing::TestParamInfo<catalogue::CityDirectory>& info) {
                             // The picture name ends the test's name, so it must be unique among
                             // the cities and free of dots and spaces.
                             return std::string(info.param.picture);
                         });

} // namespace
} // namespace velmora::mapgen
