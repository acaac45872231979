#include "tools/mapgen/province/rivers.h"

#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/paths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::mapgen {

namespace {

// Meanders: bends about MeanderLength long, with a smaller wiggle on top.
constexpr double MeanderLength = 280;
constexpr double MeanderFrom = 10;
constexpr double WiggleLength = 70;
// The ends do not swing: the source stays at its spring, the mouth at the shore or the junction.
constexpr double SourceFade = 120;
constexpr double MouthFade = 50;
// Through a city the river keeps to its planned course, on which the city is drawn.
constexpr double CityStraightFrom = 60;
constexpr double CityStraightTo = 200;
// A river's middle keeps this far from every dry point, beyond a quarter of its width: the
// ground kept dry round a place may bite into its bank, but never cuts it.
constexpr double RiverKeepsClear = 18;
// How far along the river the swing is held down before and after a dry point it must miss.
constexpr int ClearHold = 60;
constexpr int ClearBlend = 30;
// A stream is born thin and reaches its width within its first stretch.
constexpr double BornShare = 0.3;
constexpr double BornLength = 90;

double nearestDry(const std::vector<Point>& dry, Point p) {
    double best = std::numeric_limits<double>::max();
    for (const Point& d : dry) {
        best = std::min(best, distance(d, p));
    }
    return best;
}

double fromCities(Point p) {
    double best = std::numeric_limits<double>::max();
    for (const City& city : Cities) {
        best = std::min(best, distance(city.centre, p));
    }
    return best;
}

double smoothstep(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::vector<RiverSample> layCourse(const River& river, std::vector<Point> course,
                                   const std::vector<Point>& dry, std::uint32_t seed) {
    const std::vector<Point> base = smoothPath(course, 1.0, PlannedWander, seed);
    const std::size_t n = base.size();
    std::vector<double> along(n, 0.0);
    for (std::size_t i = 1; i < n; ++i) {
        along[i] = along[i - 1] + distance(base[i - 1], base[i]);
    }
    const double length = std::max(1.0, along.back());
    std::vector<Point> normal(n);
    std::vector<double> swing(n);
    std::vector<double> width(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = base[i == 0 ? 0 : i - 1];
        const Point b = base[std::min(n - 1, i + 1)];
        const double d = std::max(1e-9, distance(a, b));
        normal[i] = {-(b.y - a.y) / d, (b.x - a.x) / d};
        const double t = along[i] / length;
        const double fade = smoothstep(0, SourceFade, along[i]) *
                            smoothstep(0, MouthFade, length - along[i]) *
                            smoothstep(CityStraightFrom, CityStraightTo, fromCities(base[i]));
        swing[i] =
            fade *
            ((MeanderFrom + (MeanderTo - MeanderFrom) * t) *
                 gradientNoise(static_cast<float>(along[i] / MeanderLength), 0.5f, seed) +
             Wiggle * gradientNoise(static_cast<float>(along[i] / WiggleLength), 7.5f, seed + 1));
        const double born = std::min(1.0, BornShare + (1 - BornShare) * along[i] / BornLength);
        width[i] = born * (river.sourceWidth + (river.mouthWidth - river.sourceWidth) * t);
    }
    // The share of its swing a sample may take and still miss every dry point, or where even its
    // planned line passes too near, the sideways push that misses it; each is held over a stretch
    // either side and blended, so that the river eases round a place.
    std::vector<double> allowed(n, 1.0);
    std::vector<double> push(n, 0.0);
    auto clear = [&](std::size_t i, double offset) {
        const Point p{base[i].x + normal[i].x * offset, base[i].y + normal[i].y * offset};
        return nearestDry(dry, p) > RiverKeepsClear + width[i] / 4;
    };
    for (std::size_t i = 0; i < n; ++i) {
        for (const double share : {1.0, 0.75, 0.5, 0.25, 0.0}) {
            allowed[i] = share;
            if (clear(i, swing[i] * share)) {
                break;
            }
        }
        for (double step = PushStep; !clear(i, push[i]) && step <= MostPush; step += PushStep) {
            push[i] = clear(i, step) ? step : -step;
        }
    }
    auto window = [n](std::size_t i, int reach, auto visit) {
        const std::size_t from = i > static_cast<std::size_t>(reach) ? i - reach : 0;
        const std::size_t to = std::min(n - 1, i + reach);
        for (std::size_t j = from; j <= to; ++j) {
            visit(j);
        }
        return static_cast<double>(to - from + 1);
    };
    std::vector<double> held(n);
    std::vector<double> heldPush(n);
    for (std::size_t i = 0; i < n; ++i) {
        held[i] = 1;
        heldPush[i] = 0;
        window(i, ClearHold, [&](std::size_t j) {
            held[i] = std::min(held[i], allowed[j]);
            if (std::fabs(push[j]) > std::fabs(heldPush[i])) {
                heldPush[i] = push[j];
            }
        });
    }
    std::vector<Point> bent(n);
    for (std::size_t i = 0; i < n; ++i) {
        double share = 0;
        double pushed = 0;
        const double count = window(i, ClearBlend, [&](std::size_t j) {
            share += held[j];
            pushed += heldPush[j];
        });
        const double s = (swing[i] * share + pushed) / count;
        bent[i] = {base[i].x + normal[i].x * s, base[i].y + normal[i].y * s};
    }
    // Laid again a pixel apart: the swings stretch the line on the outside of each bend.
    const std::vector<Point> line = smoothPath(bent, 1.0, 0.0, seed);
    std::vector<RiverSample> samples;
    samples.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t k = std::min(n - 1, i * n / line.size());
        samples.push_back({line[i], width[k]});
    }
    return samples;
}

} // namespace

std::vector<RiverCourse> riverNetwork(const std::vector<Point>& dry) {
    std::vector<RiverCourse> network;
    network.reserve(Rivers.size());
    for (const River& river : Rivers) {
        std::vector<Point> course(river.course.begin(), river.course.end());
        std::size_t joins = NoRiverJoined;
        for (std::size_t r = 0; r < network.size() && !river.joins.empty(); ++r) {
            if (network[r].plan->name != river.joins) {
                continue;
            }
            // A tributary ends on its river's line as laid, at the sample nearest its plan's end.
            joins = r;
            Point best = network[r].samples.front().at;
            for (const RiverSample& s : network[r].samples) {
                if (distance(s.at, course.back()) < distance(best, course.back())) {
                    best = s.at;
                }
            }
            course.back() = best;
        }
        const std::uint32_t seed = 100u + static_cast<std::uint32_t>(river.name.size()) * 7u +
                                   static_cast<std::uint32_t>(river.name.front());
        network.push_back({&river, layCourse(river, std::move(course), dry, seed), joins});
    }
    return network;
}

} // namespace velmora::mapgen
