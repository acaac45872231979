/*
 * Checks that a picture kept as reduced JPEG levels is drawn from the right level, at the right
 * size and decoded only on demand. The first three tests build levels from single-colour streams,
 * so one pixel tells which level was used or whether a plain field stands in for a damaged one;
 * the last sends the real maps through the same calls. Drawing decodes on the calling thread and
 * prefetching on the shared tile worker, so that worker must be idle before a prefetch's result is
 * read.
 */
#include "catalogue/city_places.h"
#include "catalogue/pictures.h"
#include "embedded_pictures.h"
#include "geometry/scale.h"
#include "pictures/picture_levels.h"

#include <QBuffer>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace velmora::app {
namespace {

namespace geo = velmora::geometry;

// A JPEG stream of a plain field of `size` in `colour`.
QByteArray plainJpeg(QSize size, QColor colour) {
    QImage field(size, QImage::Format_RGB32);
    field.fill(colour);
    QByteArray stream;
    QBuffer buffer(&stream);
    buffer.open(QIODevice::WriteOnly);
    field.save(&buffer, "JPG", 95);
    return stream;
}

// JPEG is lossy even at quality 95, so each channel may be off by up to 6: a green of 154 to 166
// passes for HalfColour's 160, while QuarterColour's 40 is far outside.
bool near(QRgb pixel, QColor colour) {
    constexpr int Slack = 6;
    return std::abs(qRed(pixel) - colour.red()) <= Slack &&
           std::abs(qGreen(pixel) - colour.green()) <= Slack &&
           std::abs(qBlue(pixel) - colour.blue()) <= Slack;
}

const QColor HalfColour(30, 160, 60);
const QColor QuarterColour(190, 40, 40);

// The province map's two levels as plain fields, each of its own colour, so that a drawing tells
// which level it came from.
std::shared_ptr<PictureLevels> plainLevels() {
    return std::make_shared<PictureLevels>(
        QStringLiteral("plain"),
        std::vector<PictureLevels::Level>{{2, plainJpeg({1624, 1316}, HalfColour)},
                                          {4, plainJpeg({812, 658}, QuarterColour)}});
}

TEST(PictureLevels, EachScaleIsDrawnFromItsLevelOrTheLevelNearestAboveAStepBelow) {
    const std::shared_ptr<PictureLevels> levels = plainLevels();
    struct Case {
        const char* name;
        geo::Scale scale;
        QSize size;
        QColor from;
    };
    // The sizes are the 3248 by 2633 province map scaled and rounded down: 7/25 gives 909.44 by
    // 737.24, hence 909 by 737. That scale is 1.12 times 1:4 and still comes from the 1:4 level,
    // while 8/25 is 1.28 times 1:4 and comes from 1:2.
    const Case cases[] = {
        {"1:2 is its level", {1, 2}, {1624, 1316}, HalfColour},
        {"1:4 is its level", {1, 4}, {812, 658}, QuarterColour},
        {"the whole province in the designed view is 1:4 reduced",
         {321, 1624},
         {642, 520},
         QuarterColour},
        {"a little above 1:4 is 1:4 enlarged, its names as large",
         {7, 25},
         {909, 737},
         QuarterColour},
        {"more than a step above 1:4 is 1:2 reduced", {8, 25}, {1039, 842}, HalfColour},
        {"above 1:2 is 1:2 enlarged", {3, 4}, {2436, 1974}, HalfColour},
        {"far below the smallest level is it reduced", {1, 64}, {50, 41}, QuarterColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage* drawn = levels->drawnAt(c.scale, {c.size.width(), c.size.height()});
        // The lines below read through the pointer, so a null has to end the test here.
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->size(), c.size);
        EXPECT_TRUE(near(drawn->pixel(c.size.width() / 2, c.size.height() / 2), c.from));
    }
    // Full size is refused with null rather than enlarged from 1:2, although 3/4 is drawn that
    // way.
    EXPECT_EQ(levels->drawnAt(geo::OneToOne, {3248, 2633}), nullptr);
}

TEST(PictureLevels, ALevelIsDecodedWhenDrawnOrAskedForAndNoSooner) {
    const std::shared_ptr<PictureLevels> levels = plainLevels();
    EXPECT_FALSE(levels->ready());
    EXPECT_EQ(levels->bytes(), 0U);
    // Drawn on the calling thread without a wait: the view paints it in the frame that asks.
    const QImage* half = levels->drawnAt({1, 2}, {1624, 1316});
    ASSERT_NE(half, nullptr);
    EXPECT_TRUE(near(half->pixel(10, 10), HalfColour));
    // Four bytes a pixel: 1624 * 1316 * 4 is 8,548,736, the 1:2 level alone.
    EXPECT_EQ(levels->bytes(), std::size_t{1624 * 1316 * 4}) << "the other level was decoded";
    EXPECT_FALSE(levels->ready());
    // The rectangle spans the whole 1:4 level. The decode happens on the worker, so the checks
    // wait until it is idle.
    levels->prefetch({1, 4}, QRect(0, 0, 812, 658));
    TileWorker::instance().waitUntilIdle();
    EXPECT_TRUE(levels->ready()) << "the level asked for was never decoded";
    EXPECT_EQ(levels->bytes(), std::size_t{(1624 * 1316 + 812 * 658) * 4});
    // Drawing again decodes nothing again: the same pixels are drawn.
    EXPECT_EQ(levels->drawnAt({1, 2}, {1624, 1316}), half);
}

TEST(PictureLevels, ADamagedLevelIsDrawnAsAPlainFieldOfItsSize) {
    const QByteArray whole = plainJpeg({400, 300}, HalfColour);
    // Half a stream makes the 1:2 level undecodable. The 1:4 level is sound and also green, so
    // falling back to it would fail the colour check below.
    const auto levels = std::make_shared<PictureLevels>(
        QStringLiteral("damaged"),
        std::vector<PictureLevels::Level>{{2, whole.left(whole.size() / 2)},
                                          {4, plainJpeg({200, 150}, HalfColour)}});
    const QImage* drawn = levels->drawnAt({1, 2}, {400, 300});
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->size(), QSize(400, 300));
    // The comparison is exact because the field is filled in directly and has not been through
    // JPEG.
    EXPECT_EQ(drawn->pixel(200, 150), qRgb(200, 190, 170));
}

// Every map's levels are in the resources under the names its record gives them, each of the
// size the view draws the map at that scale.
TEST(PictureLevels, EveryMapHasEachLevelInTheResourcesAtItsScaledSize) {
    struct Map {
        std::string_view resource;
        catalogue::PictureSize size;
    };
    std::vector<Map> maps{{catalogue::ProvinceMapResource, catalogue::ProvinceMapSize}};
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        maps.push_back({city.resource, city.size});
    }
    for (const Map& map : maps) {
        SCOPED_TRACE(std::string(map.resource));
        const std::shared_ptr<PictureLevels> levels =
            PictureLevels::ofResource(QStringLiteral("map"), map.resource);
        for (const int denominator : catalogue::MapLevels) {
            // Each side is scaled on its own by 1 over the denominator, and the drawing is asked
            // for at that size.
            const geo::Size size =
                geo::scaledSize({map.size.width, map.size.height}, {1, denominator});
            const QImage* drawn = levels->drawnAt({1, denominator}, size);
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(drawn->size(), QSize(size.width, size.height)) << "1:" << denominator;
            // A missing or damaged level is still drawn at the right size, so the size check alone
            // would pass; only the field's colour in the middle gives it away.
            EXPECT_NE(drawn->pixel(size.width / 2, size.height / 2), qRgb(200, 190, 170))
                << "1:" << denominator << " is not there or cannot be decoded";
        }
    }
}

} // namespace
} // namespace velmora::app
