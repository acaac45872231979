/*
 * Paints the inner and outer walls as stacked strokes of one path, from shadow and ink edge to
 * stone and a dashed crest, then sets round turrets on the corners. Inner walls go first, so the
 * outer wall covers them where they meet.
 */
#include "tools/mapgen/city/city_scene.h"

#include <QList>

namespace velmora::mapgen::city {

namespace {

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
    // Dash lengths count in pen widths: at width 9 the pen is 3.15, giving dashes of about 3.8
    // pixels and gaps of 4.4.
    crenel.setDashPattern({1.2, 1.4});
    p.setPen(crenel);
    p.drawPath(path);
    // A closed line repeats its first point at the end, so the last entry is left out to avoid
    // drawing that turret twice.
    for (qsizetype i = 0; i < line.size() - (closed ? 1 : 0); ++i) {
        const QPointF c = line[i];
        const bool crowded = std::any_of(markers.begin(), markers.end(), [&](const Marker& m) {
            return length(m.centre - c) < 30;
        });
        if (crowded) {
            continue;
        }
        const double r = width * 0.9 + 2;
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(Stone);
        p.drawEllipse(c, r, r);
        p.setPen(QPen(StoneDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }
}

} // namespace

void paintWalls(QPainter& p, const CityPlan& plan, const std::vector<Marker>& markers) {
    for (const Outline& inner : plan.innerWalls) {
        paintWall(p, inner, false, 7, markers);
    }
    paintWall(p, plan.wall, !plan.wallOpenAtEnds, 9, markers);
}

} // namespace velmora::mapgen::city
