#pragma once

#include "catalogue/city_places.h"
#include "catalogue/regions.h"
#include "catalogue/where.h"
#include "finder/finder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::finder {

// A place near a point of the map in view: where it is in the lists, what it is, how far and
// which way from the point.
struct Near {
    std::string_view name;
    Location where;
    std::string_view kind; // "cave", "Birthsign doomstone", "shop"
    std::int64_t paces = 0;
    catalogue::Compass bearing = catalogue::Compass::North;
};

// The `limit` places nearest `middle`, a point of the province map: every place of every
// category and every doomstone; nearest first, and of two as near, in the lists' order (page,
// list, row).
std::vector<Near> nearOnProvince(catalogue::MapPoint middle, std::size_t limit);

// The same for a city map: the `limit` buildings of its directory nearest `middle`, a point of
// its picture.
std::vector<Near> nearInCity(const catalogue::CityDirectory& city, catalogue::MapPoint middle,
                             std::size_t limit);

// A near place in words: "Bleak Flats Cave, cave, 300 paces north-west"; at the point itself,
// "Bleak Flats Cave, cave, here".
std::string nearInWords(const Near& near);

} // namespace velmora::finder
