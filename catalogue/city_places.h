#pragma once

#include "catalogue/pictures.h"
#include "catalogue/tables/anvil_places.h"
#include "catalogue/tables/bravil_places.h"
#include "catalogue/tables/bruma_places.h"
#include "catalogue/tables/cheydinhal_places.h"
#include "catalogue/tables/chorrol_places.h"
#include "catalogue/tables/imperial_city_places.h"
#include "catalogue/tables/leyawiin_places.h"
#include "catalogue/tables/skingrad_places.h"

#include <array>
#include <span>
#include <string_view>

namespace velmora::catalogue {

// A city map: the caption of its button, the name of the picture that shows it, the picture's
// size and the directory of its buildings, in pixels of that picture.
struct CityDirectory {
    std::string_view caption;
    std::string_view picture;
    PictureSize size;
    std::span<const PlaceEntry> places;
};

inline constexpr std::array<CityDirectory, 8> CityDirectories{{
    {"Bravil", "bravil", BravilMapSize, BravilPlaces.rows()},
    {"Anvil", "anvil", AnvilMapSize, AnvilPlaces.rows()},
    {"Skingrad", "skin", SkingradMapSize, SkingradPlaces.rows()},
    {"Chorrol", "chorrol", ChorrolMapSize, ChorrolPlaces.rows()},
    {"Cheydinhal", "chey", CheydinhalMapSize, CheydinhalPlaces.rows()},
    {"Leyawiin", "ley", LeyawiinMapSize, LeyawiinPlaces.rows()},
    {"Bruma", "bruma", BrumaMapSize, BrumaPlaces.rows()},
    {"Imperial City", "icmap", ImperialCityMapSize, ImperialCityPlaces.rows()},
}};

} // namespace velmora::catalogue
