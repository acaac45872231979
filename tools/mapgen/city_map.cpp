/*
 * Renders a city directory as a finished map image and reports where its markers stand. Both
 * public functions start from sceneOf, which flattens the plan's ways into segments and then
 * places and turns the markers against them, so picture and centres agree. renderCityMap
 * rasterises water and town into masks, fills the ground pixel by pixel and paints layers on it,
 * where order decides what covers what. Lettering comes last but for the frame, with a shared
 * LabelBoard recording taken boxes so that later names can avoid them. Variation comes from hashes
 * of positions and the caption, so the output is repeatable.
 */
#include "tools/mapgen/city_map.h"

#include "catalogue/strtoint.h"
#include "tools/mapgen/city_drawings.h"
#include "tools/mapgen/constants.h"
#include "tools/mapgen/distance_field.h"
#include "tools/mapgen/labels.h"
#include "tools/mapgen/noise.h"
#include "tools/mapgen/parallel.h"
#include "tools/mapgen/paths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velmora::mapgen {
namespace {

// Broad noise sampled on a coarse grid and interpolated, so the per-pixel pass stays cheap.
class CoarseNoise {
public:
    // Two extra columns and rows give at() a right and a lower neighbour for each pixel. With
    // width 100 and step 8 there are 14 columns; x = 99 falls in cell 12 and reads columns 12 and
    // 13, the last one.
    CoarseNoise(int width, int height, int step, float scale, int octaves, std::uint32_t seed)
        : step_(step), columns_(width / step + 2), rows_(height / step + 2),
          values_(static_cast<std::size_t>(columns_ * rows_)) {
        for (int j = 0; j < rows_; ++j) {
            for (int i = 0; i < columns_; ++i) {
                values_[static_cast<std::size_t>(j * columns_ + i)] =
                    fractalNoise(static_cast<float>(i * step), static_cast<float>(j * step), scale,
                                 octaves, seed);
            }
        }
    }
    // Blends along x on the upper and the lower grid row, then along y between the two results. x
    // and y must lie inside the size given to the constructor, since nothing is checked here.
    float at(int x, int y) const {
        const int i = x / step_;
        const int j = y / step_;
        const float tx = static_cast<float>(x - i * step_) / static_cast<float>(step_);
        const float ty = static_cast<float>(y - j * step_) / static_cast<float>(step_);
        const float a = values_[static_cast<std::size_t>(j * columns_ + i)];
        const float b = values_[static_cast<std::size_t>(j * columns_ + i + 1)];
        const float c = values_[static_cast<std::size_t>((j + 1) * columns_ + i)];
        const float d = values_[static_cast<std::size_t>((j + 1) * columns_ + i + 1)];
        const float top = a + (b - a) * tx;
        return top + (c + (d - c) * tx - top) * ty;
    }

private:
    // values_ is sized from columns_ and rows_, and members are initialised in declaration order,
    // so it must stay below them.
    int step_;
    int columns_;
    int rows_;
    std::vector<float> values_;
};

// Distance to the segment, not to the endless line: t is the projection of p, clamped to the two
// ends. For a = (0,0), b = (10,0) and p = (13,4), t drops from 1.3 to 1 and the result is 5. A
// segment of zero length uses t = 0, which avoids a division by zero.
double distanceTo(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Same projection as distanceTo, but it hands back the point itself, so that lanesOf can end a
// lane there.
QPointF nearestOn(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return a + t * ab;
}

double length(QPointF v) { return std::hypot(v.x(), v.y()); }

// Hand-placed corners read as drawn streets and shores along the generator's smooth curve.
constexpr double CurveSpacing = 3;

// Joins the samples of curveThrough with straight lines, so the path holds a single subpath of
// short pieces. Fewer than two points give an empty path, which adds nothing when it is drawn or
// united.
QPainterPath curvePath(const Outline& points, bool closed) {
    QPainterPath path;
    if (points.size() < 2) {
        return path;
    }
    std::vector<Point> waypoints;
    waypoints.reserve(points.size());
    for (const QPointF q : points) {
        waypoints.push_back({q.x(), q.y()});
    }
    const std::vector<Point> curve = curveThrough(waypoints, CurveSpacing, closed);
    path.moveTo(curve.front().x, curve.front().y);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        path.lineTo(curve[i].x, curve[i].y);
    }
    if (closed) {
        path.closeSubpath();
    }
    return path;
}

// Strings the points of the subpaths together into one polygon. That suits the single subpath of
// curvePath; with several, addSegments would also link the end of one to the start of the next.
QPolygonF flatten(const QPainterPath& path) {
    QPolygonF all;
    for (const QPolygonF& part : path.toSubpathPolygons()) {
        all += part;
    }
    return all;
}

// A straight piece of a way or wall. Distances are measured to its centre line, and halfWidth
// tells where the edge lies.
struct Segment {
    QPointF a;
    QPointF b;
    double halfWidth;
};

// A line of n points gives n - 1 segments, and fewer than two points give none. Neighbours share a
// point and a half width, by which paintTownFabric recognises a street that goes on.
void addSegments(std::vector<Segment>& out, const QPolygonF& line, double halfWidth) {
    for (qsizetype i = 1; i < line.size(); ++i) {
        out.push_back({line[i - 1], line[i], halfWidth});
    }
}

// The cells of a square grid that a box touches, clamped to the grid.
struct CellSpan {
    int x0;
    int x1;
    int y0;
    int y1;
};

// Clamping both ends keeps the span inside the grid even for boxes beyond the picture: with cell
// 48, a value of -10 floors to -1 and becomes 0, while 100 gives 2.
CellSpan cellsOf(double left, double top, double right, double bottom, int cell, int columns,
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
    // A segment is listed in each cell that its box, widened by the half width, touches. The index
    // keeps a reference to the vector and stores positions in it, so the vector must outlive the
    // index and stay unchanged.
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
                    cells_[static_cast<std::size_t>(y * columns_ + x)].push_back(i);
                }
            }
        }
    }

    // Whether some segment comes closer to p than its half width plus the margin.
    bool near(QPointF p, double margin) const {
        // The query box grows by the margin and the stored boxes by the half width, so a segment
        // within reach shares at least one cell with the query. One that spans several cells may
        // be tested more than once, which does not change the answer.
        const CellSpan span = cellsOf(p.x() - margin, p.y() - margin, p.x() + margin,
                                      p.y() + margin, Cell, columns_, rows_);
        for (int y = span.y0; y <= span.y1; ++y) {
            for (int x = span.x0; x <= span.x1; ++x) {
                for (std::size_t i : cells_[static_cast<std::size_t>(y * columns_ + x)]) {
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
    // The initialiser of cells_ reads these two sizes, so they must be declared before it.
    int columns_;
    int rows_;
    std::vector<std::vector<std::size_t>> cells_;
};

const QColor Ink(58, 40, 28);
const QColor InkSoft(96, 74, 54);
const QColor Paper(238, 226, 196);
const QColor WaterInk(52, 88, 112);
const QColor StreetFill(232, 218, 186);
const QColor StreetEdge(150, 126, 96);
const QColor RoadFill(206, 184, 140);
const QColor Stone(184, 174, 154);
const QColor StoneDark(120, 110, 96);

using Kind = catalogue::BuildingKind;

// One row of the directory placed on the map, with row counting from 1. name is a view, so the
// text behind it must outlive the marker. shape and bounds are in map coordinates and already
// turned by angle, which is in degrees.
struct Marker {
    std::size_t row;
    std::string_view name;
    QPointF centre;
    Kind kind;
    double angle;
    QPainterPath shape;
    QRectF bounds;
};

// A footprint symmetric about the origin, so that its drawn bounds are centred on the point.
QPainterPath footprint(Kind kind, std::uint32_t variety) {
    QPainterPath p;
    // Gives five house sizes: v runs from 0 to 4, so the width goes from 20 to 24, while the left
    // edge moves out by half as much to keep the shape centred.
    const double v = static_cast<double>(variety % 5);
    switch (kind) {
    case Kind::House:
    case Kind::AbandonedHouse:
        p.addRect(QRectF(-10 - v * 0.5, -6.5, 20 + v, 13));
        break;
    case Kind::Shop:
        p.addRect(QRectF(-11, -7, 22, 14));
        break;
    case Kind::Inn:
        p.addRect(QRectF(-13, -8, 26, 16));
        break;
    case Kind::Hall:
        p.addRect(QRectF(-14, -9, 28, 18));
        break;
    case Kind::Chapel:
        p.addRect(QRectF(-15, -5.5, 30, 11));
        p.addRect(QRectF(-5.5, -11, 11, 22));
        // Merges the two bars into one outline. Left as they are, their overlap would stay
        // unfilled under the default odd-even rule and the inner edges would be drawn.
        p = p.simplified();
        break;
    case Kind::Castle:
        p.addRect(QRectF(-16, -16, 32, 32));
        for (const QPointF c :
             {QPointF(-16, -16), QPointF(16, -16), QPointF(-16, 16), QPointF(16, 16)}) {
            p.addEllipse(c, 6.5, 6.5);
        }
        p = p.simplified();
        break;
    case Kind::Tower:
        p.addEllipse(QPointF(0, 0), 9, 9);
        break;
    case Kind::GreatTower:
        p.addEllipse(QPointF(0, 0), 24, 24);
        break;
    case Kind::Gate:
        p.addRect(QRectF(-13, -6, 26, 12));
        p.addEllipse(QPointF(-13, 0), 7, 7);
        p.addEllipse(QPointF(13, 0), 7, 7);
        p = p.simplified();
        break;
    case Kind::Spot:
    case Kind::Arena:
        p.addEllipse(QPointF(0, 0), 7.5, 7.5);
        break;
    case Kind::District:
        p.addEllipse(QPointF(0, 0), 9, 9);
        break;
    case Kind::Land: {
        QPolygonF star;
        // Eight points at alternating radii of 10 and 3.5 make a star with four tips. Using sin
        // and -cos puts the first tip at the top, since y grows downward.
        for (int i = 0; i < 8; ++i) {
            const double r = i % 2 == 0 ? 10.0 : 3.5;
            const double a = i * Pi / 4;
            star << QPointF(r * std::sin(a), -r * std::cos(a));
        }
        p.addPolygon(star);
        p.closeSubpath();
        break;
    }
    }
    return p;
}

// Kept in two lists because they serve different needs: houses and lanes follow streets, which
// also hold roads and bridges, while gates align with the wall.
struct Network {
    std::vector<Segment> streets;
    std::vector<Segment> wall;
};

// Streets and roads are flattened from the same curves that get painted, so houses and lanes line
// up with what is seen. Bridges and walls stay straight because they are drawn from point to
// point.
Network networkOf(const CityPlan& plan) {
    Network n;
    for (const Way& way : plan.streets) {
        addSegments(n.streets, flatten(curvePath(way.path, false)), way.width / 2);
    }
    for (const Way& way : plan.roads) {
        addSegments(n.streets, flatten(curvePath(way.path, false)), way.width / 2);
    }
    for (const Way& way : plan.bridges) {
        addSegments(n.streets, QPolygonF(QList<QPointF>(way.path.begin(), way.path.end())),
                    way.width / 2);
    }
    QPolygonF wall(QList<QPointF>(plan.wall.begin(), plan.wall.end()));
    // Repeating the first point adds the closing side. Without it a gate on that stretch would not
    // be turned to it, and houses could be built across it.
    if (!plan.wallOpenAtEnds && !wall.isEmpty()) {
        wall << wall.front();
    }
    // Half of what paintWall covers with ink: 9 + 3 = 12 for the outer wall, and 7 + 3 = 10 for
    // the inner ones below.
    addSegments(n.wall, wall, 6);
    for (const Outline& inner : plan.innerWalls) {
        addSegments(n.wall, QPolygonF(QList<QPointF>(inner.begin(), inner.end())), 5);
    }
    return n;
}

// Starting best at within makes the limit part of the search: a segment at that distance or
// farther is ignored, and with none closer the angle stays 0. A segment from (0,0) to (10,10)
// gives 45, in degrees as QTransform::rotate expects.
double angleOfNearest(QPointF p, const std::vector<Segment>& segments, double within) {
    double best = within;
    double angle = 0;
    for (const Segment& s : segments) {
        const double d = distanceTo(p, s.a, s.b);
        if (d < best) {
            best = d;
            angle = std::atan2(s.b.y() - s.a.y(), s.b.x() - s.a.x()) * DegreesPerRadian;
        }
    }
    return angle;
}

// Makes one marker per place, in the same order, which cityMarkerCentres passes on to its callers.
// kinds runs parallel to city.places, so both need the same length. The network must be complete
// before this runs, as houses turn to streets and gates to walls.
std::vector<Marker> layoutMarkers(const catalogue::CityDirectory& city,
                                  std::span<const catalogue::KindOfRow> kinds,
                                  const Network& network) {
    assert(kinds.size() == city.places.size());
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < city.places.size(); ++i) {
        const catalogue::PlaceEntry& place = city.places[i];
        // A coordinate that cannot be read becomes 0 instead of dropping the row, so that places
        // and markers keep matching by position.
        const int x = catalogue::StrToInt(place.X).value_or(0);
        const int y = catalogue::StrToInt(place.Y).value_or(0);
        // The half moves the centre to the middle of its pixel: X = 120 gives 120.5, which
        // flooring later turns back into 120.
        Marker m{i + 1, place.Name, QPointF(x + 0.5, y + 0.5), kinds[i].kind, 0, {}, {}};
        switch (m.kind) {
        case Kind::House:
        case Kind::AbandonedHouse:
        case Kind::Shop:
        case Kind::Inn:
        case Kind::Hall:
            m.angle = angleOfNearest(m.centre, network.streets, 90);
            break;
        case Kind::Gate:
            m.angle = angleOfNearest(m.centre, network.wall, 60);
            break;
        default:
            break;
        }
        QTransform t;
        // Qt applies the step added last first, so the footprint turns about its own origin and
        // then moves to the centre. Swapping the two lines would swing it around the corner of the
        // map.
        t.translate(m.centre.x(), m.centre.y());
        t.rotate(m.angle);
        // paintMarker rebuilds this footprint from the same hash, so the constant 11 has to match
        // the one there.
        m.shape = t.map(footprint(m.kind, hash3(x, y, 11)));
        m.bounds = m.shape.boundingRect();
        markers.push_back(std::move(m));
    }
    return markers;
}

// Rows of one name that lie close together form one building or precinct.
std::vector<std::vector<std::size_t>> groupsOf(const std::vector<Marker>& markers) {
    // A marker joins the first group of its name whose latest member is nearer than 170, and
    // otherwise starts a group. As the latest member counts, a chain at 0, 150 and 300 forms one
    // group although its ends are 300 apart. A Land marker does not join an existing group.
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        bool joined = false;
        for (auto& g : groups) {
            const Marker& last = markers[g.back()];
            if (last.name == markers[i].name && length(last.centre - markers[i].centre) < 170 &&
                markers[i].kind != Kind::Land) {
                g.push_back(i);
                joined = true;
                break;
            }
        }
        if (!joined) {
            groups.push_back({i});
        }
    }
    return groups;
}

// Pixel data about water and town that the painters share. The byte masks hold 0 or 1, row by row;
// toWater and toLand use the same layout, while toTownHalf has half the resolution. buildMasks
// fills the struct by position, so the order of the members matters.
struct Masks {
    QPainterPath waterShape;
    int width;
    int height;
    std::vector<std::uint8_t> water;
    std::vector<std::uint8_t> inside;
    std::vector<float> toWater;
    std::vector<float> toLand;
    std::vector<float> toTownHalf;

    // Multiplies as size_t, so the product cannot overflow int on large pictures. The caller must
    // have checked x and y.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
    // Half resolution is enough: only the broad bands of fields and trees read it.
    float awayFromTown(int x, int y) const {
        // Rounding up has to match buildMasks, or rows would be read shifted. For width 101 both
        // use 51, and x = 100 reads column 50. The factor 2 turns distances in half cells back
        // into pixels.
        const int hw = (width + 1) / 2;
        return 2 * toTownHalf[static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(hw) +
                              static_cast<std::size_t>(x / 2)];
    }
    // Points outside the picture count as dry, so callers can probe a line without clamping it
    // first.
    bool wet(QPointF p) const {
        const int x = static_cast<int>(p.x());
        const int y = static_cast<int>(p.y());
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return false;
        }
        return water[index(x, y)] != 0;
    }
    // Points outside the picture are out of town, so a true answer also means that the point can
    // be handed to index().
    bool inTown(QPointF p) const {
        const int x = static_cast<int>(p.x());
        const int y = static_cast<int>(p.y());
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return false;
        }
        return inside[index(x, y)] != 0;
    }
};

// Leaves the geometry to Qt: paint fills shapes white on black, and a pixel becomes 1 where red
// exceeds 127. paint should keep the pen and brush set here, since an outline would widen the
// shape. The result has width * height entries in the order Masks::index expects.
std::vector<std::uint8_t> rasterise(int width, int height,
                                    const std::function<void(QPainter&)>& paint) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        paint(p);
    }
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)] = qRed(line[x]) > 127 ? 1 : 0;
        }
    }
    return mask;
}

// Uniting the shapes gives a single shore, with no line left where a river runs into other water.
QPainterPath waterPath(const CityPlan& plan) {
    QPainterPath all;
    for (const Outline& o : plan.water) {
        all = all.united(curvePath(o, true));
    }
    for (const Way& river : plan.rivers) {
        QPainterPathStroker stroker;
        stroker.setWidth(river.width);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        QPainterPath band = stroker.createStroke(curvePath(river.path, false));
        // Bends make the stroked band overlap itself. Winding fill counts the overlap as water,
        // and simplified() then reduces the band to outlines that do not cross.
        band.setFillRule(Qt::WindingFill);
        all = all.united(band.simplified());
    }
    // Islands come last; if they were cut earlier, a river united afterwards could cover them
    // again.
    for (const Outline& o : plan.islands) {
        all = all.subtracted(curvePath(o, true));
    }
    return all;
}

// The wall polygon is closed here even if the plan leaves the wall open at its ends, because the
// mask needs an inside. Suburbs then widen it with smoothed outlines.
QPainterPath townPath(const CityPlan& plan) {
    QPolygonF wall(QList<QPointF>(plan.wall.begin(), plan.wall.end()));
    QPainterPath path;
    path.addPolygon(wall);
    path.closeSubpath();
    for (const Outline& suburb : plan.suburbs) {
        path = path.united(curvePath(suburb, true));
    }
    return path;
}

// Derives the distance fields from the two masks. land is the inverse of water, so toLand serves
// as depth within water and toWater as distance from the shore on land.
Masks buildMasks(const CityPlan& plan, int width, int height) {
    Masks m{waterPath(plan), width, height, {}, {}, {}, {}, {}};
    // The lambda reads m.waterShape, so the path must be in place before the mask is drawn.
    m.water = rasterise(width, height, [&](QPainter& p) { p.drawPath(m.waterShape); });
    const QPainterPath town = townPath(plan);
    m.inside = rasterise(width, height, [&](QPainter& p) { p.drawPath(town); });
    std::vector<std::uint8_t> land(m.water.size());
    for (std::size_t i = 0; i < land.size(); ++i) {
        land[i] = m.water[i] ? 0 : 1;
    }
    const int hw = (width + 1) / 2;
    const int hh = (height + 1) / 2;
    std::vector<std::uint8_t> halfTown(static_cast<std::size_t>(hw) * static_cast<std::size_t>(hh));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A half cell counts as town as soon as one of its pixels does, so thin parts survive
            // the reduction.
            if (m.inside[m.index(x, y)]) {
                halfTown[static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(hw) +
                         static_cast<std::size_t>(x / 2)] = 1;
            }
        }
    }
    m.toWater = distanceToSeeds(m.water, width, height).distance;
    m.toLand = distanceToSeeds(land, width, height).distance;
    m.toTownHalf = distanceToSeeds(halfTown, hw, hh).distance;
    return m;
}

// Since t is clamped, callers can pass raw ramps such as b * 1.4 - 0.35 and get pure a below 0 and
// pure b above 1. Adding 0.5 rounds to the nearest value: from 100 to 200 at 0.25 the result is
// 125.
QRgb blend(QRgb a, QRgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mixc = [t](int x, int y) {
        return static_cast<int>(static_cast<float>(x) + (static_cast<float>(y - x)) * t + 0.5f);
    };
    return qRgb(mixc(qRed(a), qRed(b)), mixc(qGreen(a), qGreen(b)), mixc(qBlue(a), qBlue(b)));
}

// Factors above 1 brighten. The clamp holds a channel at 255, as qRgb keeps just the low eight
// bits and a larger value would wrap around to a dark one: 200 * 1.5 = 300 becomes 255.
QRgb shade(QRgb c, float f) {
    auto s = [f](int v) { return std::clamp(static_cast<int>(static_cast<float>(v) * f), 0, 255); };
    return qRgb(s(qRed(c)), s(qGreen(c)), s(qBlue(c)));
}

// Colours of the ground outside the town. Noise mixes landAlt into land, shore takes over near
// water, and farmland switches the field pattern on.
struct GroundColours {
    QRgb land;
    QRgb landAlt;
    QRgb shore;
    bool farmland;
};

GroundColours groundOf(Countryside c) {
    switch (c) {
    case Countryside::Marsh:
        return {qRgb(184, 190, 148), qRgb(158, 172, 136), qRgb(172, 160, 118), false};
    case Countryside::Coast:
        return {qRgb(206, 202, 152), qRgb(190, 194, 140), qRgb(232, 216, 166), true};
    case Countryside::Vineyards:
        return {qRgb(208, 198, 148), qRgb(186, 184, 128), qRgb(196, 186, 140), true};
    case Countryside::Forest:
        return {qRgb(184, 192, 136), qRgb(162, 178, 122), qRgb(190, 182, 136), true};
    case Countryside::Valley:
        return {qRgb(200, 200, 148), qRgb(180, 190, 136), qRgb(196, 188, 142), true};
    case Countryside::Snow:
        return {qRgb(236, 238, 238), qRgb(212, 220, 228), qRgb(214, 214, 206), false};
    case Countryside::Lakeshore:
        return {qRgb(198, 202, 150), qRgb(178, 192, 138), qRgb(226, 212, 168), false};
    }
    // Reached for a value outside the listed cases; it gives plain land without fields.
    return {qRgb(200, 200, 150), qRgb(180, 190, 140), qRgb(200, 190, 150), false};
}

// The per-pixel ground: parchment, countryside, fields, town ground, shores and water lines.
void paintGround(QImage& image, const CityPlan& plan, const Masks& masks, std::uint32_t seed) {
    const int w = image.width();
    const int h = image.height();
    const GroundColours g = groundOf(plan.countryside);
    // Separate seeds keep the two noises from lining up. broad changes slowly across the map and
    // gets by with a step of 8, while patches is finer and uses 4.
    const CoarseNoise broad(w, h, 8, 260, 4, seed);
    const CoarseNoise patches(w, h, 4, 70, 3, seed + 17);
    const bool snowy = plan.countryside == Countryside::Snow;
    const QRgb townGround = snowy ? qRgb(226, 224, 218) : qRgb(222, 206, 172);
    const QRgb deep = qRgb(112, 150, 166);
    const QRgb shallow = qRgb(160, 192, 192);
    const QRgb paper = Paper.rgb();
    constexpr float Cell = 84.0f;
    auto paintRow = [&](int y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = masks.index(x, y);
            const float b = broad.at(x, y);
            const float grain = unitOf(hash3(x, y, seed + 3)) - 0.5f;
            QRgb c;
            if (masks.water[i]) {
                const float depth = masks.toLand[i];
                // At depth 30 and b = 0.5 the mix is half shallow and half deep. From depth 60 on
                // it is fully deep, unless low noise pulls it back.
                c = blend(shallow, deep, depth / 60.0f + (b - 0.5f) * 0.6f);
                // Draws lines that echo the shore: ring is 1 at depths 8, 17, 26, 35 and 44, where
                // line peaks at 1. They fade with depth and end at 46.
                const float ring = std::fmod(depth + 2.0f, 9.0f);
                const float line = std::max(0.0f, 1.0f - std::abs(ring - 1.0f) / 1.1f);
                if (depth < 46) {
                    c = blend(c, WaterInk.rgb(), 0.4f * line * (1.0f - depth / 46.0f));
                }
            } else if (masks.inside[i]) {
                // The ramp reaches 0 at b = 0.25, so lower noise leaves the plain town colour.
                c = blend(townGround, shade(townGround, 0.92f), b * 1.4f - 0.35f);
                const float garden = patches.at(x, y);
                // Gardens fade in from the threshold: noise of 0.68 gives a mix of 0.6, which
                // keeps their borders soft.
                if (!snowy && garden > 0.58f) {
                    c = blend(c, qRgb(196, 198, 146), (garden - 0.58f) * 6.0f);
                }
            } else {
                c = blend(g.land, g.landAlt, patches.at(x, y) * 1.6f - 0.45f);
                const float out = masks.awayFromTown(x, y);
                // Fields form a ring around the town. The first 14 pixels stay bare, so the town's
                // outline remains readable.
                if (g.farmland && out > 14 && out < 330) {
                    const float fx = static_cast<float>(x) / Cell;
                    const float fy = static_cast<float>(y) / Cell;
                    const int cx = static_cast<int>(std::floor(fx));
                    const int cy = static_cast<int>(std::floor(fy));
                    float best = 1e9f;
                    float second = 1e9f;
                    std::uint32_t id = 0;
                    // Finds the nearest and second nearest of the jittered centres in the
                    // surrounding 3 by 3 cells. The nearest one decides the field, so its hash id
                    // gives the whole field one colour and one furrow direction. Distances stay
                    // squared until the edge test.
                    for (int oy = -1; oy <= 1; ++oy) {
                        for (int ox = -1; ox <= 1; ++ox) {
                            const std::uint32_t hc = hash3(cx + ox, cy + oy, seed + 29);
                            const float px = static_cast<float>(cx + ox) + unitOf(hc);
                            const float py = static_cast<float>(cy + oy) +
                                             unitOf(hash3(cx + ox, cy + oy, seed + 31));
                            const float d = (px - fx) * (px - fx) + (py - fy) * (py - fy);
                            if (d < best) {
                                // The former nearest centre becomes the second one; without this
                                // the edge test would work with a stale distance.
                                second = best;
                                best = d;
                                id = hc;
                            } else if (d < second) {
                                second = d;
                            }
                        }
                    }
                    // Fields have full strength up to 210 pixels from town, half at 270 and none
                    // at 330, so they end without a hard rim.
                    const float fade = std::clamp((330.0f - out) / 120.0f, 0.0f, 1.0f);
                    // Multiplying scrambles id, so the furrow direction does not simply follow the
                    // crop colour, which is picked from id directly.
                    const float tone = unitOf(id * 2654435761u);
                    static const std::array<QRgb, 5> crops{qRgb(214, 200, 140), qRgb(190, 196, 132),
                                                           qRgb(200, 186, 126), qRgb(176, 186, 124),
                                                           qRgb(222, 208, 158)};
                    QRgb field = crops[id % crops.size()];
                    const float a = tone * static_cast<float>(Pi);
                    // Projecting the pixel on direction a gives parallel stripes. Their period is
                    // 2 pi / 0.55, about 11.4 pixels, or about 7 in vineyards, and the sine stays
                    // above 0.55 for nearly a third of it.
                    const float stripe =
                        std::sin((static_cast<float>(x) * std::cos(a) +
                                  static_cast<float>(y) * std::sin(a)) *
                                 (plan.countryside == Countryside::Vineyards ? 0.9f : 0.55f));
                    if (stripe > 0.55f) {
                        field =
                            shade(field, plan.countryside == Countryside::Vineyards ? 0.8f : 0.93f);
                    }
                    c = blend(c, field, 0.75f * fade);
                    // The difference between the two distances shrinks to zero on the border of
                    // two fields. Scaled by Cell it is in pixels, and below 1.6 a green line is
                    // mixed in.
                    const float edge = (std::sqrt(second) - std::sqrt(best)) * Cell;
                    if (edge < 1.6f) {
                        c = blend(c, qRgb(120, 130, 86), 0.45f * fade);
                    }
                }
                // The shore colour is full at distance 0 and gone at 9; at 3 pixels the mix is two
                // thirds.
                if (masks.toWater[i] < 9) {
                    c = blend(c, g.shore, 1.0f - masks.toWater[i] / 9.0f);
                }
                if (snowy) {
                    c = blend(c, qRgb(196, 206, 220), (b - 0.45f) * 1.2f);
                }
            }
            // Applied after the three branches, so that water, town and land share one paper tone.
            // Grain and the darker rim follow, and so are not diluted by it.
            c = blend(c, paper, 0.22f);
            c = shade(c, 1.0f + grain * 0.05f + (b - 0.5f) * 0.06f);
            const float ex = std::min(x, w - 1 - x);
            const float ey = std::min(y, h - 1 - y);
            const float edge = std::min(ex, ey);
            if (edge < 60) {
                // Darkens toward the rim: the factor is 0.86 at the border, 0.93 at 30 pixels and
                // 1 from 60 on.
                c = shade(c, 0.86f + 0.14f * edge / 60.0f);
            }
            line[x] = c;
        }
    };
    // Bands may run side by side because paintRow writes to its own row and otherwise reads data
    // that does not change. State shared between rows would break this.
    parallelBands(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            paintRow(y);
        }
    });
}

// Little tree, reed and mountain glyphs scattered over the countryside by a fixed-seed grid.
void paintCountryside(QPainter& p, const CityPlan& plan, const Masks& masks,
                      const SegmentIndex& ways, const std::vector<Marker>& markers,
                      std::uint32_t seed) {
    const int w = masks.width;
    const int h = masks.height;
    // Tells whether a glyph may stand at q. The border test comes first because it guarantees that
    // the index below lies inside the masks, and its 18 pixels also keep glyphs within the lines
    // of paintFrame. The loop over the markers, the longest test, comes last.
    auto clearOf = [&](QPointF q, double margin) {
        if (q.x() < 18 || q.y() < 18 || q.x() > w - 18 || q.y() > h - 18) {
            return false;
        }
        if (masks.inTown(q)) {
            return false;
        }
        const std::size_t i = masks.index(static_cast<int>(q.x()), static_cast<int>(q.y()));
        if (masks.water[i] || masks.toWater[i] < margin * 0.6 ||
            masks.awayFromTown(static_cast<int>(q.x()), static_cast<int>(q.y())) < 16) {
            return false;
        }
        if (ways.near(q, margin)) {
            return false;
        }
        for (const Marker& m : markers) {
            if (length(m.centre - q) < 26 + margin) {
                return false;
            }
        }
        return true;
    };
    const Countryside c = plan.countryside;
    // There is one candidate per grid square, so a smaller step means denser glyphs: 15 gives
    // about three times as many candidates per area as 26.
    const int step = c == Countryside::Forest ? 15 : c == Countryside::Snow ? 22 : 26;
    // Rows run from top to bottom, so glyphs lower on the map overlap those behind them. In the
    // switch below, continue goes on to the next candidate, while break leaves the switch.
    for (int gy = 0; gy * step < h; ++gy) {
        for (int gx = 0; gx * step < w; ++gx) {
            const std::uint32_t hc = hash3(gx, gy, seed + 101);
            const QPointF q(gx * step + unitOf(hc) * step,
                            gy * step + unitOf(hash3(gx, gy, seed + 103)) * step);
            const float density = fractalNoise(static_cast<float>(q.x()), static_cast<float>(q.y()),
                                               180, 3, seed + 107);
            const float roll = unitOf(hash3(gx, gy, seed + 109));
            // After the jitter q may lie past the right or lower edge, and awayFromTown does not
            // check its range, hence the clamp.
            const float out = masks.awayFromTown(std::clamp(static_cast<int>(q.x()), 0, w - 1),
                                                 std::clamp(static_cast<int>(q.y()), 0, h - 1));
            switch (c) {
            case Countryside::Forest: {
                const bool forest = out > 150 || density > 0.62f;
                // The cheap roll is tested before clearOf, which may walk through the markers. The
                // limit is 0.9 in woods, and 0.06 on open ground near the town.
                if (!(forest ? roll < 0.9f : roll < 0.06f) || !clearOf(q, 7)) {
                    continue;
                }
                const double r = 5.5 + unitOf(hc * 7u) * 3.5;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(70, 80, 50, 70));
                p.drawEllipse(q + QPointF(2, 2.5), r, r * 0.9);
                p.setPen(QPen(QColor(58, 78, 44), 0.9));
                p.setBrush(QColor(112 + static_cast<int>(roll * 30), 140, 82));
                p.drawEllipse(q, r, r * 0.92);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(160, 184, 116, 150));
                p.drawEllipse(q + QPointF(-r * 0.3, -r * 0.35), r * 0.4, r * 0.35);
                break;
            }
            case Countryside::Valley:
            case Countryside::Coast:
            case Countryside::Lakeshore:
            case Countryside::Vineyards: {
                const float chance = c == Countryside::Vineyards ? 0.1f : 0.22f;
                // Denser noise raises the limit: at density 0.65 it is 0.22 + 0.10 = 0.32, or 0.20
                // in vineyards. At 0.55 or below nothing is drawn.
                if (!(density > 0.55f && roll < chance + (density - 0.55f)) || !clearOf(q, 6)) {
                    continue;
                }
                const double r = 4.5 + unitOf(hc * 7u) * 2.5;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(70, 80, 50, 60));
                p.drawEllipse(q + QPointF(1.8, 2), r, r * 0.9);
                p.setPen(QPen(QColor(60, 82, 46), 0.8));
                p.setBrush(QColor(122, 148, 86));
                p.drawEllipse(q, r, r * 0.92);
                break;
            }
            case Countryside::Marsh: {
                if (roll > 0.55f || !clearOf(q, 5)) {
                    continue;
                }
                p.setPen(QPen(QColor(84, 104, 70), 1.0, Qt::SolidLine, Qt::RoundCap));
                for (int k = -2; k <= 2; ++k) {
                    // The random part comes from hc and not from k, so a tuft leans as one while k
                    // fans its blades out. The middle blade is 8.6 high and the outer two are 5.
                    const double lean = k * 1.6 + (unitOf(hc * 3u) - 0.5) * 2;
                    p.drawLine(q + QPointF(k * 1.6, 0),
                               q + QPointF(k * 1.6 + lean, -5 - (2 - std::abs(k)) * 1.8));
                }
                p.setPen(QPen(QColor(84, 104, 70, 140), 0.8));
                p.drawLine(q + QPointF(-6, 0.5), q + QPointF(6, 0.5));
                break;
            }
            case Countryside::Snow: {
                if (!clearOf(q, 9)) {
                    continue;
                }
                // Trees get the first chance where the noise is dense. A candidate they pass over
                // can still become a hill if it lies more than 90 pixels from town.
                if (density > 0.58f && roll < 0.75f) {
                    const double s = 6 + unitOf(hc * 5u) * 4;
                    QPolygonF tree;
                    tree << q + QPointF(0, -s * 1.5) << q + QPointF(s * 0.7, s * 0.4)
                         << q + QPointF(-s * 0.7, s * 0.4);
                    p.setPen(QPen(QColor(36, 58, 48), 0.8));
                    p.setBrush(QColor(58, 88, 70));
                    p.drawPolygon(tree);
                } else if (out > 90 && roll < 0.14f + (q.y() < 300 ? 0.45f : 0.0f)) {
                    // Hills are larger and more frequent in the top 300 rows: the limit for roll
                    // rises there from 0.14 to 0.59, and s gains 10.
                    const double s = 18 + unitOf(hc * 5u) * 16 + (q.y() < 300 ? 10 : 0);
                    const QPointF peak = q + QPointF((unitOf(hc * 9u) - 0.5) * s * 0.4, -s * 0.9);
                    QPolygonF hill;
                    hill << q + QPointF(-s, s * 0.45) << peak << q + QPointF(s, s * 0.45);
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(244, 246, 248));
                    p.drawPolygon(hill);
                    p.setBrush(QColor(162, 172, 190));
                    // The shaded face reuses the peak and the right foot, so it stays within the
                    // hill. The outline follows as an open line, which leaves the base without an
                    // edge.
                    p.drawPolygon(QPolygonF() << peak << q + QPointF(s, s * 0.45)
                                              << q + QPointF(s * 0.05, s * 0.45));
                    p.setPen(QPen(QColor(74, 80, 96), 1.1));
                    p.setBrush(Qt::NoBrush);
                    p.drawPolyline(hill);
                    p.setPen(QPen(QColor(110, 118, 136), 0.8));
                    p.drawLine(peak, peak + QPointF(s * 0.12, s * 0.5));
                }
                break;
            }
            }
        }
    }
}

// The wider edge lies under the fill and shows 1.5 pixels on each side. Round caps reach past the
// ends by half the pen width, so ways that meet at a point join without a notch.
void strokeWay(QPainter& p, const QPainterPath& path, double width, const QColor& edge,
               const QColor& fill) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void paintWall(QPainter& p, const Outline& points, bool closed, double width,
               const std::vector<Marker>& markers) {
    QPolygonF line(QList<QPointF>(points.begin(), points.end()));
    if (closed) {
        line << line.front();
    }
    QPainterPath path;
    path.addPolygon(line);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 50, 40, 60), width + 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(2, 3));
    p.setPen(QPen(Ink, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Stone, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    QPen crenel(StoneDark, width * 0.35, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // Measured in pen widths: at width 9 the pen is 3.15, so a dash is about 3.8 pixels and a gap
    // 4.4. Flat caps keep the dashes from growing into the gaps.
    crenel.setDashPattern({1.2, 1.4});
    p.setPen(crenel);
    p.drawPath(path);
    // In a closed line the last point repeats the first, so the count drops by one and that corner
    // gets a single turret.
    for (qsizetype i = 0; i < line.size() - (closed ? 1 : 0); ++i) {
        const QPointF c = line[i];
        // A corner with a marker nearer than 30 gets no turret, which leaves room for the gate or
        // building that is drawn there later.
        const bool crowded = std::any_of(markers.begin(), markers.end(), [&](const Marker& m) {
            return length(m.centre - c) < 30;
        });
        if (crowded) {
            continue;
        }
        // Turrets stand out from the wall: at width 9 the radius is 10.1, against half a wall
        // width of 4.5.
        const double r = width * 0.9 + 2;
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(Stone);
        p.drawEllipse(c, r, r);
        p.setPen(QPen(StoneDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }
}

// Hashing the position gives a house the same roof on each run, whatever the order of the markers.
// Kinds without a roof colour of their own get stone.
QColor roofOf(const Marker& m) {
    const std::uint32_t h =
        hash3(static_cast<int>(m.centre.x()), static_cast<int>(m.centre.y()), 5);
    switch (m.kind) {
    case Kind::AbandonedHouse:
        return QColor(150, 142, 132);
    case Kind::House: {
        static const std::array<QColor, 4> roofs{QColor(176, 86, 58), QColor(160, 96, 64),
                                                 QColor(186, 106, 70), QColor(150, 78, 60)};
        return roofs[h % roofs.size()];
    }
    case Kind::Shop:
        return QColor(196, 142, 62);
    case Kind::Inn:
        return QColor(186, 64, 44);
    case Kind::Hall:
        return QColor(128, 96, 132);
    case Kind::Chapel:
        return QColor(92, 118, 150);
    default:
        return Stone;
    }
}

// m.shape is already in map coordinates and is drawn as it is. Details are given around the origin
// and go through t, the same move and turn that layoutMarkers applied to the footprint.
void paintMarker(QPainter& p, const Marker& m) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 36, 24, 70));
    // The shadow goes down first, so the shape covers all but its offset rim. The ring and star
    // symbols go without one.
    if (m.kind != Kind::Land && m.kind != Kind::Spot && m.kind != Kind::Arena &&
        m.kind != Kind::District) {
        p.drawPath(m.shape.translated(2.5, 3));
    }
    QTransform t;
    t.translate(m.centre.x(), m.centre.y());
    t.rotate(m.angle);
    auto local = [&](QPointF q) { return t.map(q); };
    switch (m.kind) {
    case Kind::House:
    case Kind::AbandonedHouse:
    case Kind::Shop:
    case Kind::Inn:
    case Kind::Hall: {
        const QColor roof = roofOf(m);
        p.setPen(Qt::NoPen);
        p.setBrush(roof);
        p.drawPath(m.shape);
        // Rebuilds the unturned footprint to get its local size, because m.bounds is the upright
        // box around the turned shape. The hash must equal the one in layoutMarkers; the cast
        // removes the added half for coordinates from 0 up.
        const QRectF r = footprint(m.kind, hash3(static_cast<int>(m.centre.x()),
                                                 static_cast<int>(m.centre.y()), 11))
                             .boundingRect();
        QPainterPath lower;
        // The half from the ridge at local y = 0 to the bottom is darkened, which makes the roof
        // look pitched. It goes through t and so turns with the house.
        lower.addRect(QRectF(r.left(), 0, r.width(), r.bottom()));
        p.setBrush(roof.darker(125));
        p.drawPath(t.map(lower));
        p.setPen(QPen(Ink, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m.shape);
        p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(local(QPointF(r.left() + 2.5, 0)), local(QPointF(r.right() - 2.5, 0)));
        if (m.kind == Kind::Inn) {
            p.setPen(QPen(QColor(240, 214, 120), 1.2));
            p.setBrush(QColor(120, 40, 30));
            p.drawEllipse(local(QPointF(r.right() - 4, r.top() + 3.5)), 2.2, 2.2);
        }
        if (m.kind == Kind::Hall) {
            p.setPen(QPen(Ink, 1.0));
            p.drawLine(local(QPointF(r.left() + 6, -r.height() / 2)),
                       local(QPointF(r.left() + 6, r.height() / 2)));
            p.drawLine(local(QPointF(r.right() - 6, -r.height() / 2)),
                       local(QPointF(r.right() - 6, r.height() / 2)));
        }
        break;
    }
    case Kind::Chapel: {
        p.setPen(QPen(Ink, 1.3));
        p.setBrush(roofOf(m));
        p.drawPath(m.shape);
        p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(local(QPointF(-12.5, 0)), local(QPointF(12.5, 0)));
        p.drawLine(local(QPointF(0, -8.5)), local(QPointF(0, 8.5)));
        p.setPen(QPen(QColor(236, 220, 150), 1.2));
        p.setBrush(QColor(200, 170, 80));
        p.drawEllipse(local(QPointF(-11, 0)), 2.4, 2.4);
        break;
    }
    case Kind::Castle: {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Stone);
        p.drawPath(m.shape);
        QPainterPath yard;
        // Yard and keep are drawn over the body, from large to small. The angle of a castle stays
        // 0 in layoutMarkers, so t moves them without turning them.
        yard.addRect(QRectF(-10, -10, 20, 20));
        p.setBrush(QColor(214, 200, 168));
        p.setPen(QPen(StoneDark, 1));
        p.drawPath(t.map(yard));
        QPainterPath keep;
        keep.addRect(QRectF(-5.5, -5.5, 11, 11));
        p.setBrush(QColor(150, 70, 54));
        p.setPen(QPen(Ink, 1.2));
        p.drawPath(t.map(keep));
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2, 2);
        // These are the corner points used in footprint, so the small rings sit in the four round
        // towers. Both lists have to change together.
        for (const QPointF c :
             {QPointF(-16, -16), QPointF(16, -16), QPointF(-16, 16), QPointF(16, 16)}) {
            p.setPen(QPen(StoneDark, 0.9));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(local(c), 3.2, 3.2);
        }
        break;
    }
    case Kind::Tower:
    case Kind::GreatTower: {
        // The radii repeat those in footprint and have to stay equal, since bounds, and with them
        // the placing of names, come from there.
        const double r = m.kind == Kind::Tower ? 9 : 24;
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Stone);
        p.drawEllipse(m.centre, r, r);
        if (m.kind == Kind::Tower) {
            p.setPen(QPen(Ink, 1.0));
            p.setBrush(QColor(168, 74, 52));
            p.drawEllipse(m.centre, r * 0.66, r * 0.66);
            p.setPen(QPen(QColor(110, 44, 32), 0.9));
            for (int k = 0; k < 4; ++k) {
                // Starting at 45 degrees makes the four roof lines form an X.
                const double a = k * Pi / 2 + Pi / 4;
                p.drawLine(m.centre, m.centre + QPointF(std::cos(a), std::sin(a)) * r * 0.62);
            }
        } else {
            p.setPen(QPen(StoneDark, 1.1));
            p.setBrush(QColor(206, 194, 170));
            p.drawEllipse(m.centre, r * 0.62, r * 0.62);
            p.setPen(QPen(Ink, 1.0));
            p.setBrush(QColor(226, 216, 196));
            p.drawEllipse(m.centre, r * 0.34, r * 0.34);
            for (int k = 0; k < 12; ++k) {
                const double a = k * Pi / 6;
                p.drawLine(m.centre + QPointF(std::cos(a), std::sin(a)) * r * 0.66,
                           m.centre + QPointF(std::cos(a), std::sin(a)) * r * 0.94);
            }
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2.2, 2.2);
        break;
    }
    case Kind::Gate: {
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(Stone);
        p.drawPath(m.shape);
        p.setPen(QPen(StoneDark, 1));
        p.setBrush(QColor(206, 194, 170));
        p.drawEllipse(local(QPointF(-13, 0)), 3.5, 3.5);
        p.drawEllipse(local(QPointF(13, 0)), 3.5, 3.5);
        p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(local(QPointF(0, -6)), local(QPointF(0, 6)));
        break;
    }
    case Kind::Spot:
    case Kind::Arena:
    case Kind::District: {
        // Same radii as in footprint. Drawing the ring at r - 1 leaves room for the pen: the red
        // stroke of 2.2 reaches r + 0.1 and the pale one of 4 reaches r + 1.
        const double r = m.kind == Kind::District ? 9 : 7.5;
        p.setPen(QPen(QColor(250, 240, 214), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m.centre, r - 1, r - 1);
        p.setPen(QPen(QColor(150, 40, 32), 2.2));
        p.drawEllipse(m.centre, r - 1, r - 1);
        if (m.kind == Kind::District) {
            p.setPen(QPen(QColor(150, 40, 32), 1));
            p.drawEllipse(m.centre, r - 4.5, r - 4.5);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2, 2);
        break;
    }
    case Kind::Land: {
        // The pale outline goes under the star to set it off from the ground.
        p.setPen(QPen(QColor(250, 240, 214), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m.shape);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(150, 40, 32));
        p.drawPath(m.shape);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2, 2);
        break;
    }
    }
}

// Paints one common ground beneath a group of at least two markers, so it has to run before their
// symbols are drawn. The kind of the first member decides the form: an ellipse for Arena, a
// smoothed hull for the others that get one.
void paintPrecinct(QPainter& p, const std::vector<Marker>& markers,
                   const std::vector<std::size_t>& group) {
    const Marker& first = markers[group.front()];
    if (group.size() < 2 || first.kind == Kind::Land || first.kind == Kind::Tower ||
        first.kind == Kind::Gate) {
        return;
    }
    const bool holy = first.kind == Kind::Chapel;
    QPainterPath shape;
    if (first.kind == Kind::Arena) {
        QRectF box;
        for (std::size_t i : group) {
            // Uniting a null box with another returns the other, so the first round needs no
            // special case.
            box = box.united(markers[i].bounds);
        }
        // The margin also guarantees a size of at least 120 by 140, so the inner ellipse, whose
        // radii are 22 smaller, cannot vanish.
        box = box.adjusted(-60, -70, 60, 70);
        shape.addEllipse(box);
        p.setPen(QPen(Ink, 1.6));
        p.setBrush(QColor(190, 168, 128));
        p.drawPath(shape);
        p.setPen(QPen(StoneDark, 1));
        p.setBrush(QColor(226, 206, 160));
        p.drawEllipse(box.center(), box.width() / 2 - 22, box.height() / 2 - 22);
        // One tick per 10 degrees, running from 86 to 99 percent of the way to the rim, so the
        // ticks stretch with the ellipse.
        for (int k = 0; k < 36; ++k) {
            const double a = k * Pi / 18;
            const QPointF u(std::cos(a) * box.width() / 2, std::sin(a) * box.height() / 2);
            p.drawLine(box.center() + u * 0.86, box.center() + u * 0.99);
        }
        return;
    }
    QPolygonF corners;
    for (std::size_t i : group) {
        // Box corners are collected instead of centres, so that the hull goes around whole
        // buildings, with a wider margin for chapels.
        const double margin = holy ? 18 : 8;
        const QRectF b = markers[i].bounds.adjusted(-margin, -margin, margin, margin);
        corners << b.topLeft() << b.topRight() << b.bottomRight() << b.bottomLeft();
    }
    std::vector<QPointF> pts(corners.begin(), corners.end());
    // The hull scan below needs the points sorted by x, with ties broken by y.
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // The sign tells the direction of the turn from o over a to b, and 0 means a straight run:
    // (0,0), (1,0), (1,1) gives 1.
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull;
    // The first pass builds one side of the convex hull and the second, over the reversed points,
    // the other. start keeps the second pass from popping points of the first. Popping at 0 as
    // well removes duplicates and points on a straight edge.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const QPointF q : pts) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), q) <= 0) {
                hull.pop_back();
            }
            hull.push_back(q);
        }
        // The last point of the first pass opens the second, and the second ends where the first
        // began, so it is dropped to avoid a double entry.
        hull.pop_back();
        std::reverse(pts.begin(), pts.end());
    }
    shape = curvePath(Outline(hull.begin(), hull.end()), true);
    p.setPen(QPen(InkSoft, 1.1, Qt::DashLine));
    p.setBrush(holy ? QColor(176, 190, 130) : QColor(206, 204, 152));
    p.drawPath(shape);
}

// Every name of a city map is written on the same pale halo.
const QColor Halo(244, 234, 208, 235);
constexpr double HaloWidth = 3.2;
// Names keep this far inside the picture's edges, clear of the frame.
constexpr double NameMargin = 22;

// Keeps the halo colour in one place. The cartouche passes a tiny width instead of the default,
// since its text stands on a plain panel.
void drawHaloText(QPainter& p, const QRectF& box, const QFont& font, const QStringList& lines,
                  const QColor& ink, Qt::Alignment align, double halo = HaloWidth) {
    drawLabel(p, box, {font, ink, Halo, halo}, lines, align);
}

// Splits at the space nearest to the middle; on a tie the earlier one wins. In "Old Mill Road" mid
// is 6 and the spaces are at 3 and 8, which gives "Old Mill" and "Road". Text without a space
// comes back as one entry, which tells paintLabels that there is nothing to split.
QStringList splitInTwo(const QString& text) {
    const qsizetype mid = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - mid) < std::abs(best - mid))) {
            best = i;
        }
    }
    if (best < 0) {
        return {text};
    }
    return {text.left(best), text.mid(best + 1)};
}

// A name that fits nowhere beside its marker is split in two lines, then smaller, then left out.
void paintLabels(QPainter& p, const std::vector<Marker>& markers,
                 const std::vector<std::vector<std::size_t>>& groups, LabelBoard& board) {
    // Lower numbers are placed first and so find more free room. District and Land would fall
    // under 4, but they are skipped below.
    auto priority = [&](const std::vector<std::size_t>& g) {
        switch (markers[g.front()].kind) {
        case Kind::Castle:
        case Kind::GreatTower:
            return 0;
        case Kind::Chapel:
        case Kind::Gate:
            return 1;
        case Kind::Hall:
        case Kind::Inn:
        case Kind::Tower:
            return 2;
        case Kind::Spot:
        case Kind::Arena:
            return 3;
        default:
            return 4;
        }
    };
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Sorting positions leaves groups as it is, and the stable sort keeps the order of the
    // directory among equal priorities.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return priority(groups[a]) < priority(groups[b]);
    });
    for (std::size_t gi : order) {
        const auto& g = groups[gi];
        const Marker& first = markers[g.front()];
        // These kinds get large lettering from paintAreaName, so a name here would be a second
        // one.
        if (first.kind == Kind::District || first.kind == Kind::Land) {
            continue;
        }
        QRectF anchor;
        for (std::size_t i : g) {
            anchor = anchor.united(markers[i].bounds);
        }
        const QString text =
            QString::fromLatin1(first.name.data(), static_cast<qsizetype>(first.name.size()));
        const bool major = priority(g) <= 1;
        bool placed = false;
        // Attempt 0 sets one line at size 12, attempt 1 two lines at 12 and attempt 2 two lines at
        // 11. A name without a space is tried once, as the later attempts need a second line.
        for (int attempt = 0; attempt < 3 && !placed; ++attempt) {
            const QFont font = labelFont(attempt < 2 ? 12 : 11, major, false);
            const QFontMetricsF fm(font);
            const QStringList lines = attempt == 0 ? QStringList{text} : splitInTwo(text);
            if (attempt > 0 && lines.size() == 1) {
                continue;
            }
            double width = 0;
            for (const QString& l : lines) {
                width = std::max(width, fm.horizontalAdvance(l));
            }
            const double height = fm.height() * static_cast<double>(lines.size()) - 1;
            const QPointF c = anchor.center();
            struct Candidate {
                QRectF box;
                Qt::Alignment align;
            };
            std::vector<Candidate> candidates;
            // Each gap adds eight places: right, left, above, below and the four corners. The list
            // runs from the nearest gap outward, so its order is the order of preference.
            for (const double gap : {4.0, 14.0, 26.0}) {
                // Corner places sit 2 closer sideways than the straight ones and are shifted 4
                // back toward the anchor, so that a diagonal name does not look detached.
                const double d = gap - 2;
                candidates.insert(
                    candidates.end(),
                    {
                        {QRectF(anchor.right() + gap, c.y() - height / 2, width, height),
                         Qt::AlignLeft},
                        {QRectF(anchor.left() - gap - width, c.y() - height / 2, width, height),
                         Qt::AlignRight},
                        {QRectF(c.x() - width / 2, anchor.top() - gap - height, width, height),
                         Qt::AlignHCenter},
                        {QRectF(c.x() - width / 2, anchor.bottom() + gap, width, height),
                         Qt::AlignHCenter},
                        {QRectF(anchor.right() + d, anchor.top() - height - d + 4, width, height),
                         Qt::AlignLeft},
                        {QRectF(anchor.right() + d, anchor.bottom() + d - 4, width, height),
                         Qt::AlignLeft},
                        {QRectF(anchor.left() - d - width, anchor.top() - height - d + 4, width,
                                height),
                         Qt::AlignRight},
                        {QRectF(anchor.left() - d - width, anchor.bottom() + d - 4, width, height),
                         Qt::AlignRight},
                    });
            }
            std::vector<QRectF> padded;
            for (const Candidate& cand : candidates) {
                // padded keeps the order of candidates, so an index found in one picks the box and
                // alignment in the other. The padded box is also the one that gets blocked, which
                // leaves a small gap between names.
                padded.push_back(cand.box.adjusted(-2, -1, 2, 1));
            }
            if (const std::optional<std::size_t> k = board.firstFree(padded)) {
                drawHaloText(p, candidates[*k].box, font, lines, Ink, candidates[*k].align);
                board.block(padded[*k]);
                placed = true;
            }
        }
    }
}

// Puts a thin space between the capitals but none after the last, where it would push centred text
// off the middle. A name of three letters becomes five characters.
QString spaced(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i].toUpper();
        if (i + 1 < text.size()) {
            out += QChar(0x2009);
        }
    }
    return out;
}

// Big lettering for districts, lands and waters, placed before the building names.
void paintAreaName(QPainter& p, const QString& text, QPointF at, double angle, int size, bool water,
                   LabelBoard& board, bool mustFit) {
    const QFont font = labelFont(size, false, true);
    const QString shown = spaced(text);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(shown);
    const double h = fm.height() - 2;
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotate(angle);
    const QRectF local(-w / 2, -h / 2, w, h);
    // The board works with upright boxes, so a turned name is booked by the box around it, which
    // at slanted angles is larger than the text itself.
    const QRectF box = t.mapRect(local);
    // Without mustFit the name is drawn even on taken space, yet it is still booked below so that
    // later names can avoid it.
    if (mustFit && !board.isFree(box)) {
        return;
    }
    p.save();
    // The second argument combines t with the painter's transform instead of replacing it. save
    // and restore keep the turn from affecting later drawing.
    p.setTransform(t, true);
    drawHaloText(p, local, font, {shown}, water ? WaterInk : InkSoft, Qt::AlignHCenter,
                 water ? 2.5 : 3.0);
    p.restore();
    board.block(box);
}

// Land names run across above or below their spot, or upright where the walls leave no room.
void paintLandName(QPainter& p, const Marker& m, LabelBoard& board, int width) {
    const QString text = QString::fromLatin1(m.name.data(), static_cast<qsizetype>(m.name.size()));
    // Tries the eight places at size 19 and then again at 16. If none is free, the name is left
    // out.
    for (const int size : {19, 16}) {
        const QFont font = labelFont(size, false, true);
        const QFontMetricsF fm(font);
        // The width has to be taken from the spaced text, because that is what paintAreaName
        // draws.
        const double tw = fm.horizontalAdvance(spaced(text));
        const double th = fm.height();
        struct Place {
            QPointF at;
            double angle;
        };
        const std::array<Place, 8> places{{
            {m.centre + QPointF(0, -26), 0},
            {m.centre + QPointF(0, 26), 0},
            {m.centre + QPointF(0, -40), 0},
            {m.centre + QPointF(0, 40), 0},
            {m.centre + QPointF(-22, 0), -90},
            {m.centre + QPointF(22, 0), 90},
            {m.centre + QPointF(-22, 0), 90},
            {m.centre + QPointF(22, 0), -90},
        }};
        for (Place place : places) {
            if (place.angle == 0) {
                // Keeps level names 30 pixels from the sides: with tw = 200 and a width of 1000,
                // the centre may lie between 130 and 870.
                place.at.setX(std::clamp(place.at.x(), 30 + tw / 2, width - 30 - tw / 2));
            }
            // An upright name swaps width and height. This box is 2 larger across the letters than
            // the one paintAreaName tests again, so it contains that one.
            const QRectF box = place.angle == 0
                                   ? QRectF(place.at.x() - tw / 2, place.at.y() - th / 2, tw, th)
                                   : QRectF(place.at.x() - th / 2, place.at.y() - tw / 2, th, tw);
            if (board.isFree(box)) {
                paintAreaName(p, text, place.at, place.angle, size, false, board, true);
                return;
            }
        }
    }
}

// The panel takes its width from the wider line plus 56 and its height from both lines plus 30,
// which is 12 above the title, 2 between the lines and 16 below.
void paintCartouche(QPainter& p, const QString& title, QPointF centre, LabelBoard& board) {
    const QFont big = labelFont(34, true, false);
    const QFont small = labelFont(13, false, true);
    const QString shown = spaced(title);
    const QString sub = QStringLiteral("in the province of Velmora");
    const QFontMetricsF fb(big);
    const QFontMetricsF fs(small);
    const double w = std::max(fb.horizontalAdvance(shown), fs.horizontalAdvance(sub)) + 56;
    const double h = fb.height() + fs.height() + 30;
    const QRectF box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 36, 24, 60));
    p.drawRoundedRect(box.translated(4, 5), 10, 10);
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(242, 232, 204));
    p.drawRoundedRect(box, 10, 10);
    p.setPen(QPen(InkSoft, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(6, 6, -6, -6), 6, 6);
    const QRectF titleBox(box.left(), box.top() + 12, w, fb.height());
    drawHaloText(p, titleBox, big, {shown}, QColor(110, 34, 26), Qt::AlignHCenter, 0.1);
    const QRectF subBox(box.left(), titleBox.bottom() + 2, w, fs.height());
    drawHaloText(p, subBox, small, {sub}, InkSoft, Qt::AlignHCenter, 0.1);
    board.block(box.adjusted(-4, -4, 4, 4));
}

void paintCompass(QPainter& p, QPointF c, LabelBoard& board) {
    const double r = 46;
    p.setPen(QPen(InkSoft, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.72, r * 0.72);
    p.drawEllipse(c, r * 0.64, r * 0.64);
    for (int k = 0; k < 8; ++k) {
        // With sin and -cos, k = 0 points up and k = 2 to the right. Even k gives the long points
        // of 46, odd k the short ones of about 25.
        const double a = k * Pi / 4;
        const double len = k % 2 == 0 ? r : r * 0.55;
        const QPointF tip = c + QPointF(std::sin(a), -std::cos(a)) * len;
        // left and right lie a quarter turn to either side of the tip, at 16 percent of its
        // length. The two triangles share the line from centre to tip, one pale and one dark, with
        // red for the dark half of north.
        const QPointF left =
            c + QPointF(std::sin(a - Pi / 2), -std::cos(a - Pi / 2)) * (len * 0.16);
        const QPointF right =
            c + QPointF(std::sin(a + Pi / 2), -std::cos(a + Pi / 2)) * (len * 0.16);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(242, 232, 204));
        p.drawPolygon(QPolygonF() << c << tip << left);
        p.setBrush(k == 0 ? QColor(150, 40, 32) : InkSoft);
        p.drawPolygon(QPolygonF() << c << tip << right);
    }
    const QFont f = labelFont(15, true, false);
    const QFontMetricsF fm(f);
    const QRectF n(c.x() - 10, c.y() - r - fm.height() - 1, 20, fm.height());
    drawHaloText(p, n, f, {QStringLiteral("N")}, Ink, Qt::AlignHCenter);
    // The booked box takes in the letter above the rose as well; it is 2 * 46 + 8 = 100 wide.
    board.block(
        QRectF(c.x() - r - 4, c.y() - r - fm.height() - 4, 2 * r + 8, 2 * r + fm.height() + 8));
}

// A pen of 12 centred 6 pixels inside covers the outer 12. The two ink lines follow at 12.5 and
// 17.5.
void paintFrame(QPainter& p, int w, int h) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 212, 178), 12));
    p.drawRect(QRectF(6, 6, w - 12, h - 12));
    p.setPen(QPen(Ink, 2.2));
    p.drawRect(QRectF(12.5, 12.5, w - 25, h - 25));
    p.setPen(QPen(Ink, 1));
    p.drawRect(QRectF(17.5, 17.5, w - 35, h - 35));
}

// Unnamed houses along the streets, so that the town reads as built up around the named ones.
void paintTownFabric(QPainter& p, const CityPlan& plan, const Masks& masks,
                     const std::vector<Segment>& streets, const std::vector<Segment>& wall,
                     const std::vector<Marker>& markers, std::uint32_t seed) {
    std::vector<QPolygonF> blocked;
    for (const Outline& o : plan.greens) {
        blocked.push_back(QPolygonF(QList<QPointF>(o.begin(), o.end())));
    }
    for (const Outline& o : plan.plazas) {
        blocked.push_back(QPolygonF(QList<QPointF>(o.begin(), o.end())));
    }
    const SegmentIndex streetIndex(streets, masks.width, masks.height);
    const SegmentIndex wallIndex(wall, masks.width, masks.height);
    std::vector<QPointF> houses;
    const double cell = 16;
    // Houses placed so far are sorted into cells of 16 pixels, stored as positions in houses.
    // Looking two cells around covers at least 32 pixels, more than the spacing of 11.5 that is
    // asked for.
    std::vector<std::vector<std::size_t>> grid(
        static_cast<std::size_t>((masks.width / cell + 2) * (masks.height / cell + 2)));
    const int columns = static_cast<int>(masks.width / cell) + 2;
    auto crowded = [&](QPointF q, double spacing) {
        const int gx = static_cast<int>(q.x() / cell);
        const int gy = static_cast<int>(q.y() / cell);
        for (int oy = -2; oy <= 2; ++oy) {
            for (int ox = -2; ox <= 2; ++ox) {
                const int cx = gx + ox;
                const int cy = gy + oy;
                // A cx past the last column would wrap into the next row, so it is refused here.
                // Rows beyond the end are caught by the size test that follows.
                if (cx < 0 || cy < 0 || cx >= columns) {
                    continue;
                }
                const auto idx = static_cast<std::size_t>(cy * columns + cx);
                if (idx >= grid.size()) {
                    continue;
                }
                for (std::size_t k : grid[idx]) {
                    if (length(houses[k] - q) < spacing) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // Houses stand every HouseSpacing pixels along a street, counted over the whole street and
    // not per segment, so that a finely drawn curve is built up like a straight one.
    constexpr double FirstHouse = 6;
    constexpr double HouseSpacing = 15;
    std::uint32_t serial = 0;
    // Distance into the coming segment at which the next house is due. With three pieces of length
    // 10, houses fall at 6 in the first, nowhere in the second and at 1 in the third, which is 21
    // along the street and 15 after the first.
    double carried = FirstHouse;
    const Segment* previous = nullptr;
    for (const Segment& s : streets) {
        // A segment belongs to the same street if it starts where the last one ended and has the
        // same half width. Otherwise the count restarts at FirstHouse.
        const bool continues =
            previous != nullptr && previous->b == s.a && previous->halfWidth == s.halfWidth;
        previous = &s;
        const double start = continues ? carried : FirstHouse;
        const QPointF d = s.b - s.a;
        const double len = length(d);
        // A piece without length passes the count on unchanged and is left before the division by
        // len.
        if (len <= 0) {
            carried = start;
            continue;
        }
        const QPointF u = d / len;
        const QPointF n(-u.y(), u.x());
        const double angle = std::atan2(u.y(), u.x()) * DegreesPerRadian;
        double t = start;
        for (; t < len; t += HouseSpacing) {
            for (int side = -1; side <= 1; side += 2) {
                for (int depth = 0; depth < 2; ++depth) {
                    // Counted before the first rejection, so a house's look depends on its place
                    // in the sequence and not on which others were accepted. An added street
                    // shifts the numbers of those after it.
                    ++serial;
                    const std::uint32_t hc = hash3(static_cast<int>(serial), 7, seed + 211);
                    if (depth == 1 && unitOf(hc) < 0.45f) {
                        continue;
                    }
                    const double hw = 5.5 + unitOf(hc * 3u) * 2.5;
                    const double hh = 3.8 + unitOf(hc * 5u) * 1.2;
                    // With half width 5 and hh 4, a front house stands 5 + 3 + 4 = 12 from the
                    // centre line and one in the second row 23.
                    const QPointF q =
                        s.a + u * t + n * (side * (s.halfWidth + 3 + hh + depth * 11));
                    // inTown also proves that q lies inside the picture, on which the mask index
                    // and the grid index below rely.
                    if (!masks.inTown(q) || masks.wet(q)) {
                        continue;
                    }
                    const std::size_t i =
                        masks.index(static_cast<int>(q.x()), static_cast<int>(q.y()));
                    if (masks.toWater[i] < 8) {
                        continue;
                    }
                    // A front house stands half width + 3 + hh from its own street, and near()
                    // rejects below half width + hh + 2.5. The spare 0.5 lets it stay; raising 2.5
                    // above 3 would have each front house rejected by its own street.
                    bool ok = !streetIndex.near(q, hh + 2.5) && !wallIndex.near(q, 12);
                    for (const Marker& m : markers) {
                        // The clearance grows with the building: a marker 24 wide keeps the
                        // centres of these houses 12 + 14 = 26 away.
                        if (ok && length(m.centre - q) <
                                      std::max(m.bounds.width(), m.bounds.height()) / 2 + 14) {
                            ok = false;
                        }
                    }
                    for (const QPolygonF& b : blocked) {
                        if (ok && b.containsPoint(q, Qt::OddEvenFill)) {
                            ok = false;
                        }
                    }
                    // Houses along a straight street are 15 apart and pass. One straight behind a
                    // front house is 11 away plus the difference of their hh, so it passes if its
                    // hh is at least 0.5 larger or if the front place stayed empty.
                    if (!ok || crowded(q, 11.5)) {
                        continue;
                    }
                    const int gx = static_cast<int>(q.x() / cell);
                    const int gy = static_cast<int>(q.y() / cell);
                    grid[static_cast<std::size_t>(gy * columns + gx)].push_back(houses.size());
                    houses.push_back(q);
                    QTransform tr;
                    tr.translate(q.x(), q.y());
                    tr.rotate(angle);
                    QPainterPath body;
                    body.addRect(QRectF(-hw, -hh, 2 * hw, 2 * hh));
                    const QPainterPath shape = tr.map(body);
                    static const std::array<QColor, 4> roofs{
                        QColor(214, 184, 150), QColor(204, 176, 146), QColor(218, 194, 160),
                        QColor(200, 184, 162)};
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(60, 44, 30, 45));
                    p.drawPath(shape.translated(1.5, 2));
                    p.setPen(QPen(QColor(138, 114, 90), 0.7));
                    p.setBrush(roofs[hc % roofs.size()]);
                    p.drawPath(shape);
                }
            }
        }
        // t now stands at or past the end of the segment, and the excess is where the next house
        // falls in the one that follows.
        carried = t - len;
    }
}

// Short lanes from each named building to the nearest street, unless they would cross water.
std::vector<Segment> lanesOf(const std::vector<Marker>& markers,
                             const std::vector<Segment>& streets, const Masks& masks) {
    std::vector<Segment> lanes;
    for (const Marker& m : markers) {
        if (m.kind == Kind::Land || m.kind == Kind::District || m.kind == Kind::Gate) {
            continue;
        }
        // The strict comparison below keeps the first of equally near segments. Without streets
        // best stays at 1e9, and the distance test then skips the marker.
        double best = 1e9;
        QPointF to;
        double hw = 0;
        for (const Segment& s : streets) {
            const QPointF q = nearestOn(m.centre, s.a, s.b);
            const double d = length(q - m.centre);
            if (d < best) {
                best = d;
                to = q;
                hw = s.halfWidth;
            }
        }
        const double reach = std::max(m.bounds.width(), m.bounds.height()) / 2;
        // No lane is needed where the street already reaches the building: reach 10 and half width
        // 5 give a limit of 11. Beyond 260 the street is too far.
        if (best <= hw + reach * 0.6 || best > 260) {
            continue;
        }
        bool dry = true;
        // Probes 23 points between the ends and leaves out the ends themselves. On a lane of 240
        // pixels they stand 10 apart.
        for (int k = 1; k < 24; ++k) {
            if (masks.wet(m.centre + (to - m.centre) * (k / 24.0))) {
                dry = false;
            }
        }
        if (dry) {
            lanes.push_back({m.centre, to, 3.5});
        }
    }
    return lanes;
}

// What both public functions share. plan is a reference, so the object that cityPlan hands back
// must outlive the scene, while network and markers belong to it.
struct Scene {
    const CityPlan& plan;
    Network network;
    std::vector<Marker> markers;
};

// The network comes first because layoutMarkers turns buildings by it.
Scene sceneOf(const catalogue::CityDirectory& city) {
    const CityPlan& plan = cityPlan(city);
    Network network = networkOf(plan);
    std::vector<Marker> markers = layoutMarkers(city, cityDrawing(city).kinds, network);
    return {plan, std::move(network), std::move(markers)};
}

// Folds the caption into 32 bits; unsigned overflow wraps by definition. The cast gives the same
// seed whether or not char is signed. A changed caption thus changes the noise, trees and unnamed
// houses of its map.
std::uint32_t seedOf(std::string_view caption) {
    std::uint32_t h = 2166136261u;
    for (char c : caption) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h;
}

} // namespace

QImage renderCityMap(const catalogue::CityDirectory& city) {
    const Scene scene = sceneOf(city);
    const CityPlan& plan = scene.plan;
    const int w = city.size.width;
    const int h = city.size.height;
    const std::uint32_t seed = seedOf(city.caption);

    // The pixels start out uninitialised. paintGround sets each of them and writes to the scan
    // lines directly, so it runs before a painter is opened on the image.
    QImage image(w, h, QImage::Format_RGB32);
    const Masks masks = buildMasks(plan, w, h);
    paintGround(image, plan, masks, seed);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(Qt::NoPen);
    static const std::array<QColor, 2> tints{QColor(196, 150, 110, 34), QColor(150, 130, 170, 30)};
    // Alternating translucent tints set neighbours in the list apart and let the ground show
    // through.
    for (std::size_t i = 0; i < plan.districts.size(); ++i) {
        p.setBrush(tints[i % tints.size()]);
        p.drawPath(curvePath(plan.districts[i], true));
    }

    // Without a brush this strokes the shore; with one it would cover the painted water with a
    // flat fill.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(52, 88, 112, 200), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(masks.waterShape);

    const std::vector<Segment>& ways = scene.network.streets;
    // Holds a reference to ways, which lives in scene. It covers streets, roads and bridges but
    // not the lanes, which are found later.
    const SegmentIndex wayIndex(ways, w, h);
    paintCountryside(p, plan, masks, wayIndex, scene.markers, seed);

    for (const Outline& o : plan.greens) {
        const QPainterPath g = curvePath(o, true);
        p.setPen(QPen(QColor(96, 120, 70), 1.2));
        p.setBrush(QColor(170, 188, 122));
        p.drawPath(g);
        const QRectF b = g.boundingRect();
        // Scatters at most 400 trees by rejection: points are spread over the bounding box, and
        // those outside the green or too near a marker or way are dropped. Testing two points 8 to
        // either side diagonally helps to keep crowns off the border.
        for (int k = 0; k < 400; ++k) {
            // The left edge goes into the hash, so greens that start at different columns get
            // different patterns.
            const std::uint32_t hc = hash3(k, static_cast<int>(b.left()), seed + 401);
            const QPointF q(b.left() + unitOf(hc) * b.width(),
                            b.top() + unitOf(hc * 2654435761u) * b.height());
            if (!g.contains(q) || !g.contains(q + QPointF(8, 8)) ||
                !g.contains(q - QPointF(8, 8))) {
                continue;
            }
            if (std::any_of(scene.markers.begin(), scene.markers.end(),
                            [&](const Marker& m) { return length(m.centre - q) < 22; }) ||
                wayIndex.near(q, 7)) {
                continue;
            }
            p.setPen(QPen(QColor(60, 82, 46), 0.8));
            p.setBrush(QColor(118, 146, 84));
            p.drawEllipse(q, 5, 4.6);
        }
    }
    for (const Outline& o : plan.plazas) {
        p.setPen(QPen(StreetEdge, 1.4));
        p.setBrush(QColor(236, 224, 194));
        p.drawPath(curvePath(o, true));
    }

    // Roads, lanes, streets and bridges follow in this order, and the later cover the earlier. A
    // lane ends on a centre line, so where it meets a street, the street painted afterwards hides
    // its end.
    for (const Way& way : plan.roads) {
        strokeWay(p, curvePath(way.path, false), way.width, QColor(150, 124, 88), RoadFill);
    }
    const std::vector<Segment> lanes = lanesOf(scene.markers, ways, masks);
    for (const Segment& lane : lanes) {
        QPainterPath path;
        path.moveTo(lane.a);
        path.lineTo(lane.b);
        strokeWay(p, path, 2 * lane.halfWidth, StreetEdge, StreetFill);
    }
    for (const Way& way : plan.streets) {
        strokeWay(p, curvePath(way.path, false), way.width, StreetEdge, StreetFill);
    }
    for (const Way& way : plan.bridges) {
        QPainterPath path;
        // A bridge runs straight from point to point, as networkOf takes it, and needs at least
        // one point.
        path.moveTo(way.path.front());
        for (std::size_t i = 1; i < way.path.size(); ++i) {
            path.lineTo(way.path[i]);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(50, 40, 30, 60), way.width + 5, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(path.translated(2, 3));
        p.setPen(QPen(Ink, way.width + 3, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(path);
        p.setPen(QPen(QColor(176, 140, 98), way.width, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(path);
        QPen planks(QColor(120, 90, 60), way.width, Qt::CustomDashLine, Qt::FlatCap);
        // Counted in pen widths: a bridge 20 wide gets a mark of 2.4 pixels every 9.4.
        planks.setDashPattern({0.12, 0.35});
        p.setPen(planks);
        p.drawPath(path);
    }

    // The lanes are added to a copy of the streets, so that unnamed houses line the lanes as well
    // and keep off them.
    std::vector<Segment> built = scene.network.streets;
    built.insert(built.end(), lanes.begin(), lanes.end());
    paintTownFabric(p, plan, masks, built, scene.network.wall, scene.markers, seed);

    // Walls go over the houses, and the outer wall over the inner ones that meet it.
    for (const Outline& inner : plan.innerWalls) {
        paintWall(p, inner, false, 7, scene.markers);
    }
    paintWall(p, plan.wall, !plan.wallOpenAtEnds, 9, scene.markers);

    const auto groups = groupsOf(scene.markers);
    // Common grounds lie beneath the buildings, so this loop has to finish before the first marker
    // is painted.
    for (const auto& g : groups) {
        paintPrecinct(p, scene.markers, g);
    }
    for (const Marker& m : scene.markers) {
        paintMarker(p, m);
    }

    // From here on the order decides who gets room: markers and walls are booked first, then the
    // cartouche, the compass and the area names, and building names take what is left.
    LabelBoard board(QRectF(NameMargin, NameMargin, w - 2 * NameMargin, h - 2 * NameMargin));
    for (const Marker& m : scene.markers) {
        board.block(m.bounds.adjusted(-2, -2, 2, 2));
    }
    for (const Segment& s : scene.network.wall) {
        const double len = length(s.b - s.a);
        // Books the wall as a row of squares, 12 wide or 10 for inner walls, which overlap at
        // steps of 8. One box around a slanted wall would block far more than the wall. A segment
        // without length still books one square.
        for (double t = 0; t <= len; t += 8) {
            const QPointF q = s.a + (s.b - s.a) * (len > 0 ? t / len : 0);
            board.block(
                QRectF(q.x() - s.halfWidth, q.y() - s.halfWidth, 2 * s.halfWidth, 2 * s.halfWidth));
        }
    }
    paintCartouche(
        p, QString::fromLatin1(city.caption.data(), static_cast<qsizetype>(city.caption.size())),
        plan.cartouche, board);
    paintCompass(p, plan.compass, board);
    for (const Marker& m : scene.markers) {
        if (m.kind == Kind::District) {
            const QString text =
                QString::fromLatin1(m.name.data(), static_cast<qsizetype>(m.name.size()));
            // mustFit is false, so a district name is drawn in any case, 24 pixels above its
            // marker.
            paintAreaName(p, text, m.centre - QPointF(0, 24), 0, 17, false, board, false);
        }
    }
    for (const auto& g : groups) {
        const Marker& m = scene.markers[g.front()];
        if (m.kind == Kind::Land) {
            paintLandName(p, m, board, w);
        }
    }
    for (const AreaName& n : plan.names) {
        paintAreaName(p, n.text, n.at, n.angle, n.pixelSize, n.water, board, false);
    }
    paintLabels(p, scene.markers, groups, board);
    // The frame comes last, so that it covers whatever runs into the margin.
    paintFrame(p, w, h);
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// Uses the same layout as renderCityMap, so the centres match the drawn markers, one per place and
// in the same order. The middle of the bounds is floored, which turns 120.5 into pixel 120.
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
