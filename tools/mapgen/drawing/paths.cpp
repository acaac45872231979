/*
 * Turns a few waypoints into smooth paths. curveThrough lays a Catmull-Rom curve through them as
 * closely spaced points; smoothPath walks an open curve of that kind, keeps a point about once per
 * step and pushes it sideways by noise. The noise depends only on the seed and the distance
 * travelled, so the same input gives the same path.
 */
#include "tools/mapgen/drawing/paths.h"

#include "tools/mapgen/drawing/noise.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {

// Runs from p1 at t = 0 to p2 at t = 1. p0 and p3 only set the slopes, (p2 - p0) / 2 at p1, so
// neighbouring spans meet without a kink.
Point catmullRom(Point p0, Point p1, Point p2, Point p3, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    auto axis = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

} // namespace

std::vector<Point> curveThrough(std::span<const Point> waypoints, double spacing, bool closed) {
    const auto n = static_cast<std::ptrdiff_t>(waypoints.size());
    if (n < 2) {
        return {waypoints.begin(), waypoints.end()};
    }
    auto at = [&](std::ptrdiff_t i) {
        // The spans ask for one point beyond each end. A closed curve wraps round, -1 of 5
        // becoming 4; an open one repeats its end point.
        const std::ptrdiff_t k =
            closed ? ((i % n) + n) % n : std::clamp<std::ptrdiff_t>(i, 0, n - 1);
        return waypoints[static_cast<std::size_t>(k)];
    };
    std::vector<Point> dense;
    const std::ptrdiff_t spans = closed ? n : n - 1;
    for (std::ptrdiff_t i = 0; i < spans; ++i) {
        const Point p1 = at(i);
        const Point p2 = at(i + 1);
        const int pieces = std::max(2, static_cast<int>(distance(p1, p2) / spacing));
        // Each span leaves out its end, which the next span starts with; the last point is added
        // after the loop.
        for (int k = 0; k < pieces; ++k) {
            dense.push_back(
                catmullRom(at(i - 1), p1, p2, at(i + 2), static_cast<double>(k) / pieces));
        }
    }
    dense.push_back(closed ? waypoints.front() : waypoints.back());
    return dense;
}

std::vector<Point> smoothPath(std::span<const Point> waypoints, double step, double wander,
                              std::uint32_t seed) {
    if (waypoints.size() < 2) {
        return {waypoints.begin(), waypoints.end()};
    }
    // Points at a quarter of the step let the walk below stop soon after each full step.
    const std::vector<Point> dense = curveThrough(waypoints, step * 0.25, false);

    double length = 0;
    for (std::size_t i = 1; i < dense.size(); ++i) {
        length += distance(dense[i - 1], dense[i]);
    }
    std::vector<Point> samples;
    samples.push_back(dense.front());
    double travelled = 0;
    double sinceLast = 0;
    for (std::size_t i = 1; i < dense.size(); ++i) {
        const double d = distance(dense[i - 1], dense[i]);
        travelled += d;
        sinceLast += d;
        // The last point is kept however near it is to the one before, so that the path reaches
        // its end.
        if (sinceLast < step && i + 1 < dense.size()) {
            continue;
        }
        sinceLast = 0;
        Point p = dense[i];
        if (wander > 0 && d > 0) {
            const double nx = -(dense[i].y - dense[i - 1].y) / d;
            const double ny = (dense[i].x - dense[i - 1].x) / d;
            // The ends stay put so that roads meet their cities and rivers their mouths.
            const double fade =
                std::clamp(std::min(travelled, length - travelled) / 80.0, 0.0, 1.0);
            // The noise is stretched from [0, 1] to [-1, 1]. With wander 6, 20 pixels from an end
            // (fade 0.25) and noise 0.75, the point moves 6 * 0.25 * 0.5 = 0.75 pixels.
            const double bend =
                wander * fade *
                (2.0 * fractalNoise(static_cast<float>(travelled), 0.5f, 90.0f, 3, seed) - 1.0);
            p.x += nx * bend;
            p.y += ny * bend;
        }
        samples.push_back(p);
    }
    return samples;
}

} // namespace velmora::mapgen
