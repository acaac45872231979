#pragma once

#include "catalogue/city_places.h"
#include "catalogue/distance.h"
#include "catalogue/doomstones.h"
#include "catalogue/effects.h"
#include "catalogue/province_places.h"
#include "catalogue/regions.h"
#include "catalogue/strtoint.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::catalogue {

// Where a row is, in words, the way a person points at it on the map. `sentence` stands on its
// own ("Cave in the West Weald, 1.4 leagues north-west of Skingrad"); `brief` follows the row's
// name after a comma ("cave, West Weald, 1.4 leagues north-west of Skingrad").
struct Whereabouts {
    std::string sentence;
    std::string brief;
};

// The eight points of the compass, clockwise from north.
enum class Compass : std::uint8_t {
    North,
    NorthEast,
    East,
    SouthEast,
    South,
    SouthWest,
    West,
    NorthWest
};

constexpr std::string_view compassName(Compass c) {
    constexpr std::array<std::string_view, 8> names{"north", "north-east", "east", "south-east",
                                                    "south", "south-west", "west", "north-west"};
    return names[static_cast<std::size_t>(c)];
}

// The compass point nearest to the way from a point to one `dx` across and `dy` down (y grows
// southwards); each point takes the 45 degrees around it. No way at all counts as north.
constexpr Compass compassOf(int dx, int dy) {
    // tan(22.5 degrees) as 408 / 985, the border between a main and a diagonal point.
    constexpr std::int64_t Rise = 408;
    constexpr std::int64_t Run = 985;
    const std::int64_t ax = dx < 0 ? -std::int64_t{dx} : dx;
    const std::int64_t ay = dy < 0 ? -std::int64_t{dy} : dy;
    if (ay * Run <= ax * Rise && ax > 0) {
        return dx > 0 ? Compass::East : Compass::West;
    }
    if (ax * Run <= ay * Rise) {
        return dy > 0 ? Compass::South : Compass::North;
    }
    if (dy < 0) {
        return dx > 0 ? Compass::NorthEast : Compass::NorthWest;
    }
    return dx > 0 ? Compass::SouthEast : Compass::SouthWest;
}

// How far outside a city's wall line a point still stands on the walls: its gates are drawn
// there, and the line wobbles a little as it is drawn.
inline constexpr int OnTheWalls = 8;

// A city's middle on the province map: the middle of its walls.
constexpr MapPoint provinceCentre(const CityDirectory& city) {
    return {city.walls.x, city.walls.y};
}

namespace detail {

// Every coordinate of the tables converts; the checks of the tables prove it.
constexpr int coordinate(std::string_view text) { return StrToInt(text).value_or(0); }

inline std::string capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out.front() >= 'a' && out.front() <= 'z') {
        out.front() = static_cast<char>(out.front() - 'a' + 'A');
    }
    return out;
}

// "The West Weald" as it reads after "in": "the West Weald"; in a list: "West Weald".
inline std::string_view withoutArticle(std::string_view name) {
    constexpr std::string_view article = "The ";
    return name.starts_with(article) ? name.substr(article.size()) : name;
}

struct NearestCity {
    const CityDirectory* city = nullptr;
    int dx = 0;
    int dy = 0;
    std::int64_t distance = 0;
};

inline NearestCity nearestCity(MapPoint p) {
    NearestCity best;
    for (const CityDirectory& city : CityDirectories) {
        const MapPoint c = provinceCentre(city);
        const int dx = p.x - c.x;
        const int dy = p.y - c.y;
        const std::int64_t d = std::int64_t{dx} * dx + std::int64_t{dy} * dy;
        if (best.city == nullptr || d < best.distance) {
            best = {&city, dx, dy, d};
        }
    }
    return best;
}

} // namespace detail

// Where a point of the province map is, after "in" or "on": "the West Weald, 1.4 leagues
// north-west of Skingrad", "the Reedmere, in Imperial City".
struct PointInWords {
    const Region* region;
    std::string relation; // "1.4 leagues north-west of Skingrad" or "in Skingrad"
};

inline PointInWords pointInWords(MapPoint p) {
    const detail::NearestCity near = detail::nearestCity(p);
    std::string relation;
    // Inside the walls as drawn, or on them as the gates are, is in the city; outside them, how
    // far the middle of its walls is and which way.
    const std::int64_t radius = near.city->walls.radius + OnTheWalls;
    if (near.distance <= radius * radius) {
        relation = "in " + std::string(near.city->caption);
    } else {
        relation = distanceInWords(pacesBetween(near.dx, near.dy, PacesPerProvincePixel)) + " " +
                   std::string(compassName(compassOf(near.dx, near.dy))) + " of " +
                   std::string(near.city->caption);
    }
    return {&regionAt(p), std::move(relation)};
}

// A thing of kind `kind` ("cave") at a point of the province map.
inline Whereabouts provinceWhereabouts(std::string_view kind, MapPoint p) {
    const PointInWords words = pointInWords(p);
    const std::string_view region = detail::withoutArticle(words.region->name);
    const std::string_view preposition = words.region->water ? " on the " : " in the ";
    return {detail::capitalised(kind) + std::string(preposition) + std::string(region) + ", " +
                words.relation,
            std::string(kind) + ", " + std::string(region) + ", " + words.relation};
}

// Where the point is, as a sentence without a kind: "In the West Weald, 1.4 leagues north-west of
// Skingrad".
inline std::string pointSentence(MapPoint p) {
    const PointInWords words = pointInWords(p);
    return std::string(words.region->water ? "On the " : "In the ") +
           std::string(detail::withoutArticle(words.region->name)) + ", " + words.relation;
}

// A province place: row `row` (from 1) of a category's table.
inline Whereabouts placeWhereabouts(const CategoryTable& category, std::size_t row) {
    const PlaceEntry& place = category.places[row - 1];
    return provinceWhereabouts(category.kind,
                               {detail::coordinate(place.X), detail::coordinate(place.Y)});
}

// A doomstone: row `row` (from 1) of a kind's table.
inline Whereabouts doomstoneWhereabouts(const DoomstoneKind& kind, std::size_t row) {
    const PlaceEntry stone = stonePlace(kind, row);
    return provinceWhereabouts(kind.kind,
                               {detail::coordinate(stone.X), detail::coordinate(stone.Y)});
}

// The part of a picture a point lies in, by thirds across and down: "north-west", "centre".
inline std::string_view partOf(PictureSize size, int x, int y) {
    constexpr std::array<std::string_view, 9> parts{"north-west", "north",  "north-east",
                                                    "west",       "centre", "east",
                                                    "south-west", "south",  "south-east"};
    const int column = std::clamp(x * 3 / size.width, 0, 2);
    const int line = std::clamp(y * 3 / size.height, 0, 2);
    return parts[static_cast<std::size_t>(line * 3 + column)];
}

// A building: row `row` (from 1) of a city's directory. "Bravil, north-west"; where the
// directory marks one name at several spots, each says how many there are and which one of them
// it is ("Bravil, north-west, one of 3 marks of this name, the south one").
inline Whereabouts buildingWhereabouts(const CityDirectory& city, std::size_t row) {
    const PlaceEntry& entry = city.places[row - 1];
    const int x = detail::coordinate(entry.X);
    const int y = detail::coordinate(entry.Y);
    std::string text = std::string(city.caption) + ", " + std::string(partOf(city.size, x, y));
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    std::int64_t marks = 0;
    for (const PlaceEntry& other : city.places) {
        if (other.Name == entry.Name) {
            sumX += detail::coordinate(other.X);
            sumY += detail::coordinate(other.Y);
            ++marks;
        }
    }
    if (marks > 1) {
        // From the middle of its marks, scaled by their count to stay in whole pixels.
        const auto dx = static_cast<int>(x * marks - sumX);
        const auto dy = static_cast<int>(y * marks - sumY);
        text += ", one of " + std::to_string(marks) + " marks of this name, the " +
                std::string(compassName(compassOf(dx, dy))) + " one";
    }
    return {text, text};
}

// A stone's effects as one text: "Difference between Fame and Infame at least 20. Fortify
// Magicka 50, Resist Magic 20"; a line "Or" joins the two effects around it.
inline std::string effectsInWords(const EffectLines& lines) {
    std::string condition;
    std::string effects;
    constexpr std::size_t FirstEffect = 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) {
            continue;
        }
        std::string& text = i < FirstEffect ? condition : effects;
        if (i < FirstEffect) {
            text += text.empty() ? "" : " ";
        } else if (line == "Or") {
            text += " or";
            continue;
        } else if (!text.empty()) {
            text += text.ends_with(" or") ? " " : ", ";
        }
        text += line;
    }
    return condition.empty() ? effects : condition + ". " + effects;
}

// What a list entry tells besides its name, one text per row in stored order.
inline std::vector<std::string> placeDescriptions(const CategoryTable& category) {
    std::vector<std::string> out;
    out.reserve(category.places.size());
    for (std::size_t row = 1; row <= category.places.size(); ++row) {
        out.push_back(placeWhereabouts(category, row).sentence);
    }
    return out;
}

inline std::vector<std::string> buildingDescriptions(const CityDirectory& city) {
    std::vector<std::string> out;
    out.reserve(city.places.size());
    for (std::size_t row = 1; row <= city.places.size(); ++row) {
        out.push_back(buildingWhereabouts(city, row).sentence);
    }
    return out;
}

// A stone tells where it stands and then its effects.
inline std::string stoneDescription(const DoomstoneKind& kind, std::size_t row) {
    return doomstoneWhereabouts(kind, row).sentence + ". " +
           effectsInWords(stoneEffects(kind, row));
}

inline std::vector<std::string> stoneDescriptions(const DoomstoneKind& kind) {
    std::vector<std::string> out;
    out.reserve(stoneCount(kind));
    for (std::size_t row = 1; row <= stoneCount(kind); ++row) {
        out.push_back(stoneDescription(kind, row));
    }
    return out;
}

namespace detail {
inline std::string viewTail(std::string_view located) {
    return located.empty() ? std::string() : ". Located: " + std::string(located);
}
} // namespace detail

// What a view of the province map shows, in words, from the point in its middle: "In the West
// Weald, 1.4 leagues north-west of Skingrad. Located: Bleak Flats Cave". `located` is the place
// labelled in the view, or empty.
inline std::string provinceViewInWords(MapPoint middle, std::string_view located) {
    return pointSentence(middle) + detail::viewTail(located);
}

// The same for a city map, whose middle is told as a part of the city: "Bravil, north-west".
inline std::string cityViewInWords(const CityDirectory& city, MapPoint middle,
                                   std::string_view located) {
    return std::string(city.caption) + ", " + std::string(partOf(city.size, middle.x, middle.y)) +
           detail::viewTail(located);
}

} // namespace velmora::catalogue
