#pragma once

#include "catalogue/building_kinds.h"
#include "catalogue/pictures.h"
#include "catalogue/tables/anvil_kinds.h"
#include "catalogue/tables/anvil_places.h"
#include "catalogue/tables/bravil_kinds.h"
#include "catalogue/tables/bravil_places.h"
#include "catalogue/tables/bruma_kinds.h"
#include "catalogue/tables/bruma_places.h"
#include "catalogue/tables/cheydinhal_kinds.h"
#include "catalogue/tables/cheydinhal_places.h"
#include "catalogue/tables/chorrol_kinds.h"
#include "catalogue/tables/chorrol_places.h"
#include "catalogue/tables/imperial_city_kinds.h"
#include "catalogue/tables/imperial_city_places.h"
#include "catalogue/tables/leyawiin_kinds.h"
#include "catalogue/tables/leyawiin_places.h"
#include "catalogue/tables/skingrad_kinds.h"
#include "catalogue/tables/skingrad_places.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::catalogue {

// The eight cities with a map of their own, in the order of CityDirectories.
enum class CityId : std::uint8_t {
    Bravil,
    Anvil,
    Skingrad,
    Chorrol,
    Bruma,
    Leyawiin,
    Cheydinhal,
    ImperialCity,
};
inline constexpr std::size_t CityCount = 8;

// A city's mark on the overview, in overview pixels; right and bottom lie just outside it.
struct OverviewMarker {
    int left;
    int top;
    int right;
    int bottom;
};

// A city's walls on the province map, in its pixels: a circle about the city's middle. A point
// inside them is in the city; the generator draws the walls there.
struct ProvinceWalls {
    int x;
    int y;
    int radius;
};

// Everything about one city map: its key (the short name a record of found places keeps, which
// no later version changes), the caption of its button (also the status bar's name of the
// map), the number of that choice button, the picture that shows the city (its name, resource
// and size), the directory of its buildings in pixels of that picture, its overview marker and
// its walls on the province map.
struct CityDirectory {
    CityId id;
    std::string_view key;
    std::string_view caption;
    int button;
    std::string_view picture;
    std::string_view resource;
    PictureSize size;
    std::span<const PlaceEntry> places;
    std::span<const KindOfRow> kinds; // what each row of the directory is, row by row
    OverviewMarker marker;
    ProvinceWalls walls;
};

// In the order in which a directory click tests the city buttons.
inline constexpr std::array<CityDirectory, CityCount> CityDirectories{{
    {.id = CityId::Bravil,
     .key = "bravil",
     .caption = "Bravil",
     .button = 13,
     .picture = "bravil",
     .resource = ":/pictures/bravil.jpg",
     .size = {1554, 1076},
     .places = BravilPlaces.rows(),
     .kinds = BravilKinds,
     .marker = {120, 88, 130, 98},
     .walls = {2030, 1512, 50}},
    {.id = CityId::Anvil,
     .key = "anvil",
     .caption = "Anvil",
     .button = 18,
     .picture = "anvil",
     .resource = ":/pictures/anvil.jpg",
     .size = {1488, 830},
     .places = AnvilPlaces.rows(),
     .kinds = AnvilKinds,
     .marker = {14, 91, 24, 101},
     .walls = {320, 1526, 33}},
    {.id = CityId::Skingrad,
     .key = "skingrad",
     .caption = "Skingrad",
     .button = 19,
     .picture = "skin",
     .resource = ":/pictures/skin.jpg",
     .size = {1020, 1260},
     .places = SkingradPlaces.rows(),
     .kinds = SkingradKinds,
     .marker = {67, 73, 77, 83},
     .walls = {1176, 1264, 58}},
    {.id = CityId::Chorrol,
     .key = "chorrol",
     .caption = "Chorrol",
     .button = 16,
     .picture = "chorrol",
     .resource = ":/pictures/chorrol.jpg",
     .size = {1844, 1176},
     .places = ChorrolPlaces.rows(),
     .kinds = ChorrolKinds,
     .marker = {66, 35, 76, 45},
     .walls = {1158, 651, 39}},
    {.id = CityId::Bruma,
     .key = "bruma",
     .caption = "Bruma",
     .button = 14,
     .picture = "bruma",
     .resource = ":/pictures/bruma.jpg",
     .size = {1090, 1256},
     .places = BrumaPlaces.rows(),
     .kinds = BrumaKinds,
     .marker = {105, 13, 115, 23},
     .walls = {1783, 306, 27}},
    {.id = CityId::Leyawiin,
     .key = "leyawiin",
     .caption = "Leyawiin",
     .button = 20,
     .picture = "ley",
     .resource = ":/pictures/ley.jpg",
     .size = {1780, 1456},
     .places = LeyawiinPlaces.rows(),
     .kinds = LeyawiinKinds,
     .marker = {134, 134, 144, 144},
     .walls = {2258, 2252, 53}},
    {.id = CityId::Cheydinhal,
     .key = "cheydinhal",
     .caption = "Cheydinhal",
     .button = 15,
     .picture = "chey",
     .resource = ":/pictures/chey.jpg",
     .size = {1304, 1592},
     .places = CheydinhalPlaces.rows(),
     .kinds = CheydinhalKinds,
     .marker = {144, 35, 154, 45},
     .walls = {2412, 656, 62}},
    {.id = CityId::ImperialCity,
     .key = "imperial-city",
     .caption = "Imperial City",
     .button = 17,
     .picture = "icmap",
     .resource = ":/pictures/icmap.jpg",
     .size = {2160, 2167},
     .places = ImperialCityPlaces.rows(),
     .kinds = ImperialCityKinds,
     .marker = {108, 48, 118, 58},
     .walls = {1835, 861, 76}},
}};

// The first and last city button.
inline constexpr int FirstCityButton = 13;
inline constexpr int LastCityButton = 20;

constexpr const CityDirectory& city(CityId id) {
    return CityDirectories[static_cast<std::size_t>(id)];
}

// The city whose choice button is `button` (FirstCityButton .. LastCityButton).
constexpr const CityDirectory& cityOnButton(int button) {
    for (const CityDirectory& directory : CityDirectories) {
        if (directory.button == button) {
            return directory;
        }
    }
    return CityDirectories.front();
}

namespace detail {
constexpr bool citiesAreWellFormed() {
    constexpr std::string_view folder = ":/pictures/";
    constexpr std::string_view kind = ".jpg";
    std::array<bool, CityCount> buttonTaken{};
    for (std::size_t i = 0; i < CityDirectories.size(); ++i) {
        const CityDirectory& c = CityDirectories[i];
        if (static_cast<std::size_t>(c.id) != i) {
            return false;
        }
        if (c.button < FirstCityButton || c.button > LastCityButton ||
            buttonTaken[static_cast<std::size_t>(c.button - FirstCityButton)]) {
            return false;
        }
        buttonTaken[static_cast<std::size_t>(c.button - FirstCityButton)] = true;
        // The resource is the picture's own file as the generator names it.
        if (c.resource.size() != folder.size() + c.picture.size() + kind.size() ||
            !c.resource.starts_with(folder) || !c.resource.ends_with(kind) ||
            c.resource.substr(folder.size(), c.picture.size()) != c.picture) {
            return false;
        }
    }
    return true;
}
} // namespace detail

static_assert(detail::citiesAreWellFormed(),
              "every city needs its own id in table order, its own button and its picture's file");

} // namespace velmora::catalogue
