#pragma once

// What the files of a city map share: its palette, the directory's markers, the ways and walls
// as segments, the masks of water and town, and the passes that draw them, in the order
// renderCityMap runs them.

#include "catalogue/building_kinds.h"
#include "catalogue/city_places.h"
#include "tools/mapgen/city/city_plans.h"
#include "tools/mapgen/drawing/labels.h"
#include "tools/mapgen/drawing/levels.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace velmora::mapgen::city {

// The inks and fills every city map is drawn in.
inline const QColor Ink(58, 40, 28);
inline const QColor InkSoft(96, 74, 54);
inline const QColor Paper(238, 226, 196);
inline const QColor WaterInk(52, 88, 112);
inline const QColor StreetFill(232, 218, 186);
inline const QColor StreetEdge(150, 126, 96);
inline const QColor RoadFill(206, 184, 140);
inline const QColor Stone(184, 174, 154);
inline const QColor StoneDark(120, 110, 96);

using Kind = catalogue::BuildingKind;

// A row of the directory as drawn: its footprint turned to the street or wall beside it.
struct Marker {
    std::size_t row;
    std::string_view name;
    QPointF centre;
    Kind kind;
    double angle;
    QPainterPath shape;
    QRectF bounds;
};

// A piece of a way or wall, with half its drawn width.
struct Segment {
    QPointF a;
    QPointF b;
    double halfWidth;
};

double distanceTo(QPointF p, QPointF a, QPointF b);
QPointF nearestOn(QPointF p, QPointF a, QPointF b);
double length(QPointF v);

// The generator's smooth curve through hand-placed corners, as a path to fill or stroke.
QPainterPath curvePath(const Outline& points, bool closed);
QPolygonF flatten(const QPainterPath& path);
void addSegments(std::vector<Segment>& out, const QPolygonF& line, double halfWidth);

QRgb blend(QRgb a, QRgb b, float t);
QRgb shade(QRgb c, float f);

// The cells of a square grid that a box touches, clamped to the grid.
struct CellSpan {
    int x0;
    int x1;
    int y0;
    int y1;
};

inline CellSpan cellsOf(double left, double top, double right, double bottom, int cell, int columns,
                        int rows) {
    auto clampTo = [](double v, int cellSize, int count) {
        return std::clamp(static_cast<int>(std::floor(v / cellSize)), 0, count - 1);
    };
    return {clampTo(left, cell, columns), clampTo(right, cell, columns), clampTo(top, cell, rows),
            clampTo(bottom, cell, rows)};
}

// Segments bucketed by grid cell, so that "is any way this close" stays cheap per query.
class SegmentIndex {
public:
    SegmentIndex(const std::vector<Segment>& segments, int width, int height)
        : segments_(segments), columns_(width / Cell + 1), rows_(height / Cell + 1),
          cells_(static_cast<std::size_t>(columns_ * rows_)) {
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& s = segments[i];
            const double pad = s.halfWidth;
            const CellSpan span =
                cellsOf(std::min(s.a.x(), s.b.x()) - pad, std::min(s.a.y(), s.b.y()) - pad,
                        std::max(s.a.x(), s.b.x()) + pad, std::max(s.a.y(), s.b.y()) + pad, Cell,
                        columns_, rows_);
            for (int y = span.y0; y <= span.y1; ++y) {
                for (int x = span.x0; x <= span.x1; ++x) {
                    cells_[static_cast<std::size_t>(y) * columns_ + x].push_back(i);
                }
            }
        }
    }

    // Whether some segment comes closer to p than its half width plus the margin.
    bool near(QPointF p, double margin) const {
        const CellSpan span = cellsOf(p.x() - margin, p.y() - margin, p.x() + margin,
                                      p.y() + margin, Cell, columns_, rows_);
        for (int y = span.y0; y <= span.y1; ++y) {
            for (int x = span.x0; x <= span.x1; ++x) {
                for (std::size_t i : cells_[static_cast<std::size_t>(y) * columns_ + x]) {
                    const Segment& s = segments_[i];
                    if (distanceTo(p, s.a, s.b) < s.halfWidth + margin) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

private:
    static constexpr int Cell = 48;

    const std::vector<Segment>& segments_;
    int columns_;
    int rows_;
    std::vector<std::vector<std::size_t>> cells_;
};

// The streets, roads and bridges, and the walls, as segments.
struct Network {
    std::vector<Segment> streets;
    std::vector<Segment> wall;
};

// Which pixels are water and which lie within the town, and how far each is from them.
struct Masks {
    QPainterPath waterShape;
    int width;
    int height;
    std::vector<std::uint8_t> water;
    std::vector<std::uint8_t> inside;
    std::vector<float> toWater;
    std::vector<float> toLand;
    std::vector<float> toTownHalf;

    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
    // Half resolution is enough: only the broad bands of fields and trees read it.
    float awayFromTown(int x, int y) const {
        const int hw = (width + 1) / 2;
        return 2 * toTownHalf[static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(hw) +
                              static_cast<std::size_t>(x / 2)];
    }
    bool wet(QPointF p) const {
        const int x = static_cast<int>(p.x());
        const int y = static_cast<int>(p.y());
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return false;
        }
        return water[index(x, y)] != 0;
    }
    bool inTown(QPointF p) const {
        const int x = static_cast<int>(p.x());
        const int y = static_cast<int>(p.y());
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return false;
        }
        return inside[index(x, y)] != 0;
    }
};

// Ground (city_ground.cpp): the masks, the per-pixel ground, district tints, the countryside's
// glyphs and the greens' trees.
Masks buildMasks(const CityPlan& plan, int width, int height);
void paintGround(QImage& image, const CityPlan& plan, const Masks& masks, std::uint32_t seed);
void paintDistricts(QPainter& p, const CityPlan& plan);
void paintCountryside(QPainter& p, const CityPlan& plan, const Masks& masks,
                      const SegmentIndex& ways, const std::vector<Marker>& markers,
                      std::uint32_t seed);
void paintGreens(QPainter& p, const CityPlan& plan, const SegmentIndex& ways,
                 const std::vector<Marker>& markers, std::uint32_t seed);

// Water (city_water.cpp): the lakes, rivers and basins less the islands, and their shore line.
QPainterPath waterPath(const CityPlan& plan);
void paintShoreLine(QPainter& p, const Masks& masks);

// Streets (city_streets.cpp): the network, the lanes to the named buildings, and the plazas,
// roads, lanes, streets and bridges drawn.
Network networkOf(const CityPlan& plan);
std::vector<Segment> lanesOf(const std::vector<Marker>& markers,
                             const std::vector<Segment>& streets, const Masks& masks);
void paintWays(QPainter& p, const CityPlan& plan, const std::vector<Segment>& lanes);

// Walls (city_walls.cpp): the inner walls and the town wall with their towers.
void paintWalls(QPainter& p, const CityPlan& plan, const std::vector<Marker>& markers);

// Buildings (city_buildings.cpp): the unnamed houses, the precincts round groups of rows and
// the named buildings.
QPainterPath footprint(Kind kind, std::uint32_t variety);
bool isBuilding(Kind kind);
void paintTownFabric(QPainter& p, const CityPlan& plan, const Masks& masks,
                     const std::vector<Segment>& streets, const std::vector<Segment>& wall,
                     const std::vector<Marker>& markers, std::uint32_t seed);
void paintPrecincts(QPainter& p, const std::vector<Marker>& markers,
                    const std::vector<std::vector<std::size_t>>& groups);
void paintBuilding(QPainter& p, const Marker& m);

// Markers (city_markers.cpp): every row laid out, rows grouped, and the spots drawn.
std::vector<Marker> layoutMarkers(const catalogue::CityDirectory& city,
                                  std::span<const catalogue::KindOfRow> kinds,
                                  const Network& network);
std::vector<std::vector<std::size_t>> groupsOf(const std::vector<Marker>& markers);
void paintMarkers(QPainter& p, const std::vector<Marker>& markers);

// Labels (city_labels.cpp): the cartouche, compass, area, land and building names, and the
// frame round the map. At a level (in the map's pixels, the painter reducing them) the title is
// the name that must show; every other name shows only where it covers nothing. The names
// written, in order.
std::vector<PlacedName> paintNames(QPainter& p, std::string_view caption, const CityPlan& plan,
                                   const std::vector<Marker>& markers,
                                   const std::vector<std::vector<std::size_t>>& groups,
                                   const std::vector<Segment>& wall, int width, int height,
                                   const LevelNames& level = MapNames);
void paintFrame(QPainter& p, int w, int h);

} // namespace velmora::mapgen::city
