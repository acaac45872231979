#pragma once

#include "tools/mapgen/province/surface.h"

#include <QPainter>
#include <QPoint>

namespace velmora::mapgen {

// Half the side of the square a place answers to under the pointer: its symbol stays inside.
inline constexpr int SymbolReach = 10;

// A place's symbol, centred on `centre`, with a pale halo so it reads on any ground.
void drawPlaceSymbol(QPainter& painter, Category category, QPoint centre);

// A doomstone's standing stone, centred on `centre`.
void drawStandingStone(QPainter& painter, QPoint centre);

} // namespace velmora::mapgen
