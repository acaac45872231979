/*
 * Supplies the geometry and colour helpers that the passes of a city map share. Hand-placed
 * outlines go through curvePath, flatten and addSegments to become the short straight pieces that
 * distances are measured against. The functions keep no state.
 */
#include "tools/mapgen/city/city_scene.h"

#include "tools/mapgen/drawing/paths.h"

#include <QList>

namespace velmora::mapgen::city {

double distanceTo(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // Clamping holds the nearest point between the two ends. A segment of no length counts as its
    // point a, which avoids dividing by zero.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

QPointF nearestOn(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return a + t * ab;
}

double length(QPointF v) { return std::hypot(v.x(), v.y()); }

// Hand-placed corners read as drawn streets and shores along the generator's smooth curve.
constexpr double CurveSpacing = 3;

// Fewer than two points give an empty path.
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

// Subpaths are strung into one polygon, so addSegments would bridge the gap between them; a path
// from curvePath has only one.
QPolygonF flatten(const QPainterPath& path) {
    QPolygonF all;
    for (const QPolygonF& part : path.toSubpathPolygons()) {
        all += part;
    }
    return all;
}

// Joins neighbouring points only: four points give three segments, and a ring is closed only if
// its last point repeats the first.
void addSegments(std::vector<Segment>& out, const QPolygonF& line, double halfWidth) {
    for (qsizetype i = 1; i < line.size(); ++i) {
        out.push_back({line[i - 1], line[i], halfWidth});
    }
}

// Adding 0.5 before the floor rounds to the nearest: 10 and 20 at 0.25 give 13. The result is
// opaque whatever the alpha of the inputs.
QRgb blend(QRgb a, QRgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mixc = [t](int x, int y) {
        return static_cast<int>(
            std::floor(static_cast<float>(x) + (static_cast<float>(y - x)) * t + 0.5f));
    };
    return qRgb(mixc(qRed(a), qRed(b)), mixc(qGreen(a), qGreen(b)), mixc(qBlue(a), qBlue(b)));
}

// Factors above 1 lighten and stop at full brightness: 200 at 1.5 would be 300 and becomes 255.
QRgb shade(QRgb c, float f) {
    auto s = [f](int v) { return std::clamp(static_cast<int>(static_cast<float>(v) * f), 0, 255); };
    return qRgb(s(qRed(c)), s(qGreen(c)), s(qBlue(c)));
}

} // namespace velmora::mapgen::city
