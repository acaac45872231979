#pragma once

#include "catalogue/tables/camps.h"
#include "catalogue/tables/caves.h"
#include "catalogue/tables/cities.h"
#include "catalogue/tables/daedric_shrines.h"
#include "catalogue/tables/elven_ruins.h"
#include "catalogue/tables/fort_ruins.h"
#include "catalogue/tables/inns.h"
#include "catalogue/tables/landmarks.h"
#include "catalogue/tables/mines.h"
#include "catalogue/tables/settlements.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::catalogue {

// The ten categories of province places, in the order of CategoryTables.
enum class CategoryId : std::uint8_t {
    ElvenRuins,
    DaedricShrines,
    Landmarks,
    Settlements,
    FortRuins,
    Caves,
    Mines,
    Camps,
    Inns,
    Cities,
};
inline constexpr std::size_t CategoryCount = 10;

// The symbol that marks a place of a category on the province map.
enum class SymbolKind : std::uint8_t {
    ElvenRuin,
    DaedricShrine,
    Landmark,
    Settlement,
    FortRuin,
    Cave,
    Mine,
    Camp,
    Inn,
    City,
};

// Everything about one category: its key (the short name a record of found places keeps, which
// no later version changes), its caption (also its button's), the number of its choice button,
// its table of places, the symbol its places are drawn with and the word for one of them, as it
// reads inside a sentence ("cave").
struct CategoryTable {
    CategoryId id;
    std::string_view key;
    std::string_view caption;
    int button;
    std::span<const PlaceEntry> places;
    SymbolKind symbol;
    std::string_view kind;
};

// In the order in which HoverRegions joins them.
inline constexpr std::array<CategoryTable, CategoryCount> CategoryTables{{
    {.id = CategoryId::ElvenRuins,
     .key = "elven-ruins",
     .caption = "Elven Ruins",
     .button = 1,
     .places = ElvenRuins.rows(),
     .symbol = SymbolKind::ElvenRuin,
     .kind = "Elven ruin"},
    {.id = CategoryId::DaedricShrines,
     .key = "daedric-shrines",
     .caption = "Daedric Shrines",
     .button = 3,
     .places = DaedricShrines.rows(),
     .symbol = SymbolKind::DaedricShrine,
     .kind = "Daedric shrine"},
    {.id = CategoryId::Landmarks,
     .key = "landmarks",
     .caption = "Landmarks",
     .button = 2,
     .places = Landmarks.rows(),
     .symbol = SymbolKind::Landmark,
     .kind = "landmark"},
    {.id = CategoryId::Settlements,
     .key = "settlements",
     .caption = "Settlements",
     .button = 7,
     .places = Settlements.rows(),
     .symbol = SymbolKind::Settlement,
     .kind = "settlement"},
    {.id = CategoryId::FortRuins,
     .key = "fort-ruins",
     .caption = "Fort Ruins",
     .button = 4,
     .places = FortRuins.rows(),
     .symbol = SymbolKind::FortRuin,
     .kind = "fort ruin"},
    {.id = CategoryId::Caves,
     .key = "caves",
     .caption = "Caves",
     .button = 9,
     .places = Caves.rows(),
     .symbol = SymbolKind::Cave,
     .kind = "cave"},
    {.id = CategoryId::Mines,
     .key = "mines",
     .caption = "Mines",
     .button = 8,
     .places = Mines.rows(),
     .symbol = SymbolKind::Mine,
     .kind = "mine"},
    {.id = CategoryId::Camps,
     .key = "camps",
     .caption = "Camps",
     .button = 6,
     .places = Camps.rows(),
     .symbol = SymbolKind::Camp,
     .kind = "camp"},
    {.id = CategoryId::Inns,
     .key = "inns",
     .caption = "Inns",
     .button = 10,
     .places = Inns.rows(),
     .symbol = SymbolKind::Inn,
     .kind = "inn"},
    {.id = CategoryId::Cities,
     .key = "cities",
     .caption = "Cities",
     .button = 5,
     .places = Cities.rows(),
     .symbol = SymbolKind::City,
     .kind = "city landmark"},
}};

// The first and last category button.
inline constexpr int FirstCategoryButton = 1;
inline constexpr int LastCategoryButton = 10;

constexpr const CategoryTable& category(CategoryId id) {
    return CategoryTables[static_cast<std::size_t>(id)];
}

// The category whose choice button is `button` (FirstCategoryButton .. LastCategoryButton).
constexpr const CategoryTable& categoryOnButton(int button) {
    for (const CategoryTable& table : CategoryTables) {
        if (table.button == button) {
            return table;
        }
    }
    return CategoryTables.front();
}

namespace detail {
constexpr bool categoriesAreWellFormed() {
    std::array<bool, CategoryCount> buttonTaken{};
    for (std::size_t i = 0; i < CategoryTables.size(); ++i) {
        const CategoryTable& c = CategoryTables[i];
        for (std::size_t j = 0; j < i; ++j) {
            if (CategoryTables[j].symbol == c.symbol) {
                return false;
            }
        }
        if (static_cast<std::size_t>(c.id) != i || c.button < FirstCategoryButton ||
            c.button > LastCategoryButton ||
            buttonTaken[static_cast<std::size_t>(c.button - FirstCategoryButton)]) {
            return false;
        }
        buttonTaken[static_cast<std::size_t>(c.button - FirstCategoryButton)] = true;
    }
    return true;
}
} // namespace detail

static_assert(detail::categoriesAreWellFormed(),
              "every category needs its own id in table order, a button and a symbol of its own");

inline constexpr std::size_t ProvincePlaceCount = 350;

} // namespace velmora::catalogue
