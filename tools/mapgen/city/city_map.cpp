/*
 * Builds the pictures of one city: the full map, its reduced levels, and the centres of its
 * markers. sceneOf works out the streets, markers and groups once, and drawCity paints them layer
 * by layer onto one image. When levels are wanted, drawCity also hands out the picture as it stood
 * before any lettering, and drawLevel shrinks that and writes names and frame afresh. The map must
 * therefore be drawn before its levels.
 */
#include "tools/mapgen/city/city_map.h"

#include "tools/mapgen/city/city_drawings.h"
#include "tools/mapgen/city/city_scene.h"
#include "tools/mapgen/drawing/reduce.h"

#include <QPainter>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::mapgen {

namespace {

using namespace city;

// The plan is held by reference and the markers' names are views, so the plan and the directory
// must outlive the scene. Groups hold positions in `markers`, whose order must not change
// afterwards.
struct Scene {
    const CityPlan& plan;
    Network network;
    std::vector<Marker> markers;
    std::vector<std::vector<std::size_t>> groups;
};

// The network comes first because layoutMarkers turns buildings towards its streets and walls.
// Groups are made before the markers are moved, and stay right because they hold indexes.
Scene sceneOf(const catalogue::CityDirectory& city) {
    const CityPlan& plan = cityPlan(city);
    Network network = networkOf(plan);
    std::vector<Marker> markers = layoutMarkers(city, city.kinds, network);
    auto groups = groupsOf(markers);
    return {plan, std::move(network), std::move(markers), std::move(groups)};
}

// The layers from the bottom up: ground and water, the countryside, greens and ways, the town's
// houses, the walls, the precincts and the directory's markers, then every name and the frame.
// `ground`, when asked for, is the map before its names and frame.
QImage drawCity(const catalogue::CityDirectory& city, const Scene& scene, QImage* ground) {
    const CityPlan& plan = scene.plan;
    const int w = city.size.width;
    const int h = city.size.height;
    const std::uint32_t seed = cityDrawing(city).mapSeed;

    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so paintGround has to come before anything drawn over it.
    const Masks masks = buildMasks(plan, w, h);
    paintGround(image, plan, masks, seed);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintDistricts(p, plan);
    paintShoreLine(p, masks);

    const std::vector<Segment>& ways = scene.network.streets;
    const SegmentIndex wayIndex(ways, w, h);
    paintCountryside(p, plan, masks, wayIndex, scene.markers, seed);
    paintGreens(p, plan, wayIndex, scene.markers, seed);

    const std::vector<Segment> lanes = lanesOf(scene.markers, ways, masks);
    paintWays(p, plan, lanes);
    // wayIndex refers to the streets alone, so the lanes are joined to them in a copy, and the
    // town's houses are laid out with both.
    std::vector<Segment> built = ways;
    built.insert(built.end(), lanes.begin(), lanes.end());
    paintTownFabric(p, plan, masks, built, scene.network.wall, scene.markers, seed);
    paintWalls(p, plan, scene.markers);

    paintPrecincts(p, scene.markers, scene.groups);
    paintMarkers(p, scene.markers);
    // copy() takes the pixels at this moment; a plain assignment would share them with an image
    // still being painted.
    if (ground != nullptr) {
        *ground = image.copy();
    }
    paintNames(p, city.caption, plan, scene.markers, scene.groups, scene.network.wall, w, h);
    paintFrame(p, w, h);
    // Painting has to end before the image is converted.
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// The frame of a level is the map's at half its width, so that it does not crowd a small level.
constexpr double LevelFrameScale = 0.5;

LevelPicture drawLevel(const catalogue::CityDirectory& city, const Scene& scene,
                       const QImage& ground, int denominator) {
    const catalogue::PictureSize size = catalogue::levelSize(city.size, denominator);
    LevelPicture level{
        denominator,
        reduceByArea(ground, size.width, size.height).convertToFormat(QImage::Format_RGB32),
        {}};
    QPainter p(&level.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Lets paintNames work in the map's pixels: on a level half as wide, a name at 200 lands at
    // 100. Each axis is scaled by the level's real size.
    p.scale(static_cast<double>(size.width) / city.size.width,
            static_cast<double>(size.height) / city.size.height);
    level.names =
        paintNames(p, city.caption, scene.plan, scene.markers, scene.groups, scene.network.wall,
                   city.size.width, city.size.height, levelNames(denominator));
    // Without the reset the frame's scale would multiply the one above. A level 500 wide gets a
    // frame laid out for 1000 and halved, so the band of 12 becomes 6 pixels.
    p.resetTransform();
    p.scale(LevelFrameScale, LevelFrameScale);
    paintFrame(p, static_cast<int>(std::lround(size.width / LevelFrameScale)),
               static_cast<int>(std::lround(size.height / LevelFrameScale)));
    // Closed before the level is returned, as the painter works on the image inside it.
    p.end();
    return level;
}

} // namespace

QImage renderCityMap(const catalogue::CityDirectory& city) {
    return drawCity(city, sceneOf(city), nullptr);
}

CityMapPictures renderCityMapAndLevels(const catalogue::CityDirectory& city) {
    const Scene scene = sceneOf(city);
    CityMapPictures pictures;
    QImage ground;
    pictures.map = drawCity(city, scene, &ground);
    for (const int denominator : catalogue::MapLevels) {
        pictures.levels.push_back(drawLevel(city, scene, ground, denominator));
    }
    return pictures;
}

std::vector<QPoint> cityMarkerCentres(const catalogue::CityDirectory& city) {
    const Scene scene = sceneOf(city);
    std::vector<QPoint> centres;
    for (const Marker& m : scene.markers) {
        // Markers are centred on half pixels, so rounding down gives back the row's own pixel:
        // 40.5 becomes 40.
        const QPointF c = m.bounds.center();
        centres.emplace_back(static_cast<int>(std::floor(c.x())),
                             static_cast<int>(std::floor(c.y())));
    }
    return centres;
}

} // namespace velmora::mapgen
