/*
 * Gathers the province's layout in order of need: roads use the places, and the mask uses all
 * three.
 */
#include "tools/mapgen/layout.h"

namespace velmora::mapgen {

ProvinceLayout layOutProvince() {
    ProvinceLayout layout;
    layout.places = provincePlaces();
    layout.stones = doomstonePoints();
    layout.roads = provinceRoads(layout.places);
    layout.mask = SurfaceMask::build(layout.places, layout.stones, layout.roads);
    return layout;
}

} // namespace velmora::mapgen
