#pragma once

#include "tools/mapgen/drawing/colour.h"

namespace velmora::mapgen {

// The colours of the province map's water, pixel by pixel, from the distance to dry land.

// The sea (or the lake): shallows along the shore, deepening away from it; `wetness` is the
// broad noise that tints the land, which makes the deep uneven.
Rgb openWaterColour(bool sea, float toLand, float wetness, int x, int y);

// A river, darker in its middle, and a marsh pool, each inside its bank line.
Rgb riverColour(float toLand);
Rgb poolColour(float toLand);

} // namespace velmora::mapgen
