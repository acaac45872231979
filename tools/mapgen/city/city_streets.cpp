/*
 * Turns a city plan's ways into line segments and paints them. networkOf flattens streets, roads,
 * bridges and walls into segments with half widths. lanesOf searches the street segments for the
 * point nearest to a marker, and paintWays draws the lanes it is given together with the plan's
 * own shapes. The network therefore has to exist before lanes are sought, and the lanes before
 * painting starts.
 */
#include "tools/mapgen/city/city_scene.h"

#include <QList>

namespace velmora::mapgen::city {

namespace {

void strokeWay(QPainter& p, const QPainterPath& path, double width, const QColor& edge,
               const QColor& fill) {
    p.setBrush(Qt::NoBrush);
    // The edge is stroked 3 wider than the fill and then covered by it, so 1.5 pixels show on each
    // side: a way of width 10 gets an edge of 13.
    p.setPen(QPen(edge, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Planks across a frame, straight from end to end.
void paintBridge(QPainter& p, const Way& way) {
    QPainterPath path;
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
    // Dash lengths count in pen widths, so a bridge 20 wide gets marks of 2.4 pixels and gaps of
    // 7.
    planks.setDashPattern({0.12, 0.35});
    p.setPen(planks);
    p.drawPath(path);
}

} // namespace

Network networkOf(const CityPlan& plan) {
    Network n;
    for (const Way& way : plan.streets) {
        addSegments(n.streets, flatten(curvePath(way.path, false)), way.width / 2);
    }
    for (const Way& way : plan.roads) {
        addSegments(n.streets, flatten(curvePath(way.path, false)), way.width / 2);
    }
    for (const Way& way : plan.bridges) {
        // Bridges stay straight here because paintBridge draws them from point to point, not along
        // the curve.
        addSegments(n.streets, QPolygonF(QList<QPointF>(way.path.begin(), way.path.end())),
                    way.width / 2);
    }
    QPolygonF wall(QList<QPointF>(plan.wall.begin(), plan.wall.end()));
    if (!plan.wallOpenAtEnds && !wall.isEmpty()) {
        wall << wall.front();
    }
    // Half the inked width of the outer wall, 9 + 3 = 12; inner walls take 5 from 7 + 3 = 10.
    addSegments(n.wall, wall, 6);
    for (const Outline& inner : plan.innerWalls) {
        addSegments(n.wall, QPolygonF(QList<QPointF>(inner.begin(), inner.end())), 5);
    }
    return n;
}

// Short lanes from each named building to the nearest street, unless they would cross water.
std::vector<Segment> lanesOf(const std::vector<Marker>& markers,
                             const std::vector<Segment>& streets, const Masks& masks) {
    std::vector<Segment> lanes;
    for (const Marker& m : markers) {
        if (m.kind == Kind::Land || m.kind == Kind::District || m.kind == Kind::Gate) {
            continue;
        }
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
        // Skips markers the street already reaches and those too far off. With reach 10 and half
        // width 5 the distance must exceed 11. Without streets best stays 1e9, so the marker is
        // skipped too.
        if (best <= hw + reach * 0.6 || best > 260) {
            continue;
        }
        bool dry = true;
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

void paintWays(QPainter& p, const CityPlan& plan, const std::vector<Segment>& lanes) {
    for (const Outline& o : plan.plazas) {
        p.setPen(QPen(StreetEdge, 1.4));
        p.setBrush(QColor(236, 224, 194));
        p.drawPath(curvePath(o, true));
    }
    for (const Way& way : plan.roads) {
        strokeWay(p, curvePath(way.path, false), way.width, QColor(150, 124, 88), RoadFill);
    }
    for (const Segment& lane : lanes) {
        QPainterPath path;
        path.moveTo(lane.a);
        path.lineTo(lane.b);
        strokeWay(p, path, 2 * lane.halfWidth, StreetEdge, StreetFill);
    }
    // Streets go over the lanes, whose ends lie on a centre line, so a lane's round end disappears
    // under the street it joins.
    for (const Way& way : plan.streets) {
        strokeWay(p, curvePath(way.path, false), way.width, StreetEdge, StreetFill);
    }
    for (const Way& way : plan.bridges) {
        paintBridge(p, way);
    }
}

} // namespace velmora::mapgen::city
