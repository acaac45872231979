#pragma once

#include "tools/mapgen/layout.h"

#include <QPainter>
#include <string_view>
#include <vector>

namespace velmora::mapgen {

// The ground a city's walls enclose.
struct TownSite {
    std::string_view name;
    Point centre;
    double radius;
};

// Each walled town of the plan.
std::vector<TownSite> townSites();

// The walls, streets and roofs of every city, drawn only where the ground is dry.
void drawTowns(QPainter& painter, const ProvinceLayout& layout, const std::vector<TownSite>& towns);

} // namespace velmora::mapgen
