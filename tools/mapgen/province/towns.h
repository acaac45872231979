#pragma once

#include "tools/mapgen/city/city_drawings.h"
#include "tools/mapgen/province/layout.h"

#include <QPainter>
#include <string_view>
#include <vector>

namespace velmora::mapgen {

// The ground a city's walls enclose, and how the city is drawn.
struct TownSite {
    std::string_view name;
    Point centre;
    double radius;
    const CityDrawing* drawing;
};

// Every city, in the catalogue's order.
std::vector<TownSite> townSites();

// The walls, streets and roofs of every city, drawn only where the ground is dry.
void drawTowns(QPainter& painter, const ProvinceLayout& layout, const std::vector<TownSite>& towns);

} // namespace velmora::mapgen
