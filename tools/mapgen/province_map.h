#pragma once

#include "tools/mapgen/surface.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <string_view>
#include <vector>

namespace velmora::mapgen {

// Where a place's symbol was drawn: the centre of the symbol, for the row of its table.
struct DrawnSymbol {
    Category category;
    std::size_t row;
    QPoint centre;
};

struct DrawnStone {
    std::string_view name;
    QPoint centre;
};

struct ProvinceMap {
    QImage image; // MapWidth x MapHeight, RGB
    std::vector<DrawnSymbol> symbols;
    std::vector<DrawnStone> stones;
};

ProvinceMap renderProvinceMap(const SurfaceMask& mask);

// A place's symbol, centred on `centre` and kept inside the 21 x 21 hover square around it.
void drawPlaceSymbol(QPainter& painter, Category category, QPoint centre);

// A doomstone's standing stone, centred on `centre`.
void drawStandingStone(QPainter& painter, QPoint centre);

} // namespace velmora::mapgen
