#pragma once

#include "tools/mapgen/drawing/levels.h"
#include "tools/mapgen/province/layout.h"

#include <QImage>
#include <QPainterPath>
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

// The symbols and stones alone, on a clear sheet the size of the map, and where each was drawn.
struct PlaceMarks {
    QImage sheet;
    std::vector<DrawnSymbol> symbols;
    std::vector<DrawnStone> stones;
};

PlaceMarks drawPlaceMarks(const ProvinceLayout& layout);

// A road along `path` as the map draws it: a main road cased in brown, or a dashed track; on a
// level its lines `widen` times as wide.
void strokeRoad(QPainter& painter, const QPainterPath& path, bool main, double widen = 1.0);

// Writes the names of the cities, the settlements and the regions where they cover no symbol,
// stone or other name, and returns the box each name took.
std::vector<QRectF> writeNames(QPainter& painter, const ProvinceLayout& layout);

struct ProvinceMap {
    QImage image; // MapWidth x MapHeight
    PlaceMarks marks;
    std::vector<QRectF> names;
    // The terrain, water and reeds alone: what the levels reduce before drawing the rest.
    QImage ground;
};

// The province map: terrain and water, roads, cities, the places' symbols, the doomstones and
// the names, in that order of layers.
ProvinceMap renderProvinceMap(const ProvinceLayout& layout);

// The map drawn for each of its zoom levels (catalogue::MapLevels, in that order): its ground
// reduced by area, then the roads, the towns, the compass, the title, the symbols and the names
// drawn for the level, the roads' lines and the symbols wider than the map's reduced.
std::vector<LevelPicture> renderProvinceLevels(const ProvinceLayout& layout,
                                               const ProvinceMap& map);

} // namespace velmora::mapgen
