#include "tools/mapgen/province/layout.h"

namespace velmora::mapgen {

ProvinceLayout layOutProvince() {
    ProvinceLayout layout;
    layout.places = provincePlaces();
    layout.stones = doomstonePoints();
    const std::vector<Point> dry = dryPoints(layout.places, layout.stones);
    layout.shores = Shores(dry);
    // The rivers keep clear of the harbour and island places too, which stand by other water.
    std::vector<Point> riverDry = dry;
    for (const ProvincePlace& place : layout.places) {
        if (place.mayStandAtWater) {
            riverDry.push_back({static_cast<double>(place.x), static_cast<double>(place.y)});
        }
    }
    layout.rivers = riverNetwork(riverDry);
    layout.roads = provinceRoads(layout.places, layout.shores, layout.rivers);
    layout.mask = SurfaceMask::build(layout.places, layout.stones, layout.roads, layout.shores,
                                     layout.rivers);
    return layout;
}

} // namespace velmora::mapgen
