#pragma once

#include "catalogue/city_places.h"
#include "tools/mapgen/drawing/levels.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace velmora::mapgen {

// Draws the map of one city at its picture size; every row of its directory gets a building or
// marked spot centred exactly on the row's point.
QImage renderCityMap(const catalogue::CityDirectory& city);

// The city's map, and the map drawn for each of its zoom levels (catalogue::MapLevels, in that
// order): its ground reduced by area, its names written for the level.
struct CityMapPictures {
    QImage map;
    std::vector<LevelPicture> levels;
};
CityMapPictures renderCityMapAndLevels(const catalogue::CityDirectory& city);

// The pixel at the centre of each row's drawn marker, in row order, as renderCityMap draws them.
std::vector<QPoint> cityMarkerCentres(const catalogue::CityDirectory& city);

} // namespace velmora::mapgen
