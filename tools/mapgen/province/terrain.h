#pragma once

#include "catalogue/regions.h"
#include "tools/mapgen/province/layout.h"
#include "tools/mapgen/province/towns.h"

#include <QImage>
#include <vector>

namespace velmora::mapgen {

// The painted ground of the province map, pixel by pixel: land coloured by height and moisture
// and shaded from the north-west, fields, forest canopy, marsh, the sea and the lake with their
// shore gradients and deeps, the rivers, the pools and the Imperial City's bridge.
QImage paintTerrain(const ProvinceLayout& layout, const std::vector<TownSite>& towns);

// The land's height at a pixel before the rivers carve their valleys, 0 at the shore and about
// 1 on the highest peaks.
float landHeight(double x, double y);

// The named region whose ground is painted at a pixel of the province map, read from the fields
// the painting blends: the lake and its island, the marsh, the northern range, the forest, the
// tinted hills, the southern downs, and the tints of the coast, the Weald and the basin, in that
// order where they overlap. Null where the land is painted as no region's own.
const catalogue::Region* paintedRegionAt(const Shores& shores, double x, double y);

} // namespace velmora::mapgen
