#pragma once

#include "tools/mapgen/drawing/colour.h"

namespace velmora::mapgen {

// The farmland over the ground colour `c`: soft patches of crops, fallow and meadow blended from
// warped noise, so that no edge is drawn; near the towns (`nearTown` 1 at the walls) the
// patches are ploughed in strips and edged by hedgerows along the patches' contours. `farm`
// is how much of the ground is farmed, `vines` how much of it is vineyard.
Rgb withFields(Rgb c, int x, int y, float farm, float vines, float nearTown);

} // namespace velmora::mapgen
