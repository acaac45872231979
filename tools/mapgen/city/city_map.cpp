#include "tools/mapgen/city/city_map.h"

#include "tools/mapgen/city/city_drawings.h"
#include "tools/mapgen/city/city_scene.h"

#include <QPainter>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::mapgen {

namespace {

using namespace city;

struct Scene {
    const CityPlan& plan;
    Network network;
    std::vector<Marker> markers;
};

Scene sceneOf(const catalogue::CityDirectory& city) {
    const CityPlan& plan = cityPlan(city);
    Network network = networkOf(plan);
    std::vector<Marker> markers = layoutMarkers(city, city.kinds, network);
    return {plan, std::move(network), std::move(markers)};
}

} // namespace

// The layers from the bottom up: ground and water, the countryside, greens and ways, the town's
// houses, the walls, the precincts and the directory's markers, then every name and the frame.
QImage renderCityMap(const catalogue::CityDirectory& city) {
    const Scene scene = sceneOf(city);
    const CityPlan& plan = scene.plan;
    const int w = city.size.width;
    const int h = city.size.height;
    const std::uint32_t seed = cityDrawing(city).mapSeed;

    QImage image(w, h, QImage::Format_RGB32);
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
    std::vector<Segment> built = ways;
    built.insert(built.end(), lanes.begin(), lanes.end());
    paintTownFabric(p, plan, masks, built, scene.network.wall, scene.markers, seed);
    paintWalls(p, plan, scene.markers);

    const auto groups = groupsOf(scene.markers);
    paintPrecincts(p, scene.markers, groups);
    paintMarkers(p, scene.markers);
    paintNames(p, city.caption, plan, scene.markers, groups, scene.network.wall, w, h);
    paintFrame(p, w, h);
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

std::vector<QPoint> cityMarkerCentres(const catalogue::CityDirectory& city) {
    const Scene scene = sceneOf(city);
    std::vector<QPoint> centres;
    for (const Marker& m : scene.markers) {
        const QPointF c = m.bounds.center();
        centres.emplace_back(static_cast<int>(std::floor(c.x())),
                             static_cast<int>(std::floor(c.y())));
    }
    return centres;
}

} // namespace velmora::mapgen
