#pragma once

#include "tools/mapgen/province/roads.h"
#include "tools/mapgen/province/surface.h"

#include <vector>

namespace velmora::mapgen {

// Everything the province map is drawn from: the catalogue's places and stones, the roads
// the shores, the rivers, the roads and what covers each pixel.
struct ProvinceLayout {
    std::vector<ProvincePlace> places;
    std::vector<StonePoint> stones;
    Shores shores;
    std::vector<RiverCourse> rivers;
    std::vector<Road> roads;
    SurfaceMask mask;
};

ProvinceLayout layOutProvince();

} // namespace velmora::mapgen
