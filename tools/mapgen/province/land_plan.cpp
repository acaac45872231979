/*
 * Interpolates the coast's y linearly between neighbouring CoastLine points, whose x must
 * increase, and holds the end values outside them: x 75 gives 1445.
 */
#include "tools/mapgen/province/land_plan.h"

namespace velmora::mapgen {

double coastLineY(double x) {
    if (x <= CoastLine.front().x) {
        return CoastLine.front().y;
    }
    for (std::size_t i = 1; i < CoastLine.size(); ++i) {
        const Point a = CoastLine[i - 1];
        const Point b = CoastLine[i];
        if (x <= b.x) {
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return CoastLine.back().y;
}

} // namespace velmora::mapgen
