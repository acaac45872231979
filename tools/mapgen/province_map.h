#pragma once

#include "tools/mapgen/layout.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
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
    QImage image; // MapWidth x MapHeight
    QImage marks; // the symbols and stones alone, on a clear sheet of the same size
    std::vector<DrawnSymbol> symbols;
    std::vector<DrawnStone> stones;
    std::vector<QRectF> names; // the box each written name takes
};

// The province map: terrain and water, roads, cities, the places' symbols, the doomstones and
// the names, in that order of layers.
ProvinceMap renderProvinceMap(const ProvinceLayout& layout);

} // namespace velmora::mapgen
