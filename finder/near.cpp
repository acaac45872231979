/*
 * Measures every row of the chosen lists from one point and keeps the closest few. Both searches
 * turn each row into a candidate carrying its squared pixel distance and its place in the lists,
 * then hand the whole set to one shared selection step that sorts only as far as the limit and
 * drops the sorting data. Wording a result is a separate step that needs nothing but the finished
 * record.
 */
#include "finder/near.h"

#include "catalogue/distance.h"

#include <algorithm>
#include <variant>

namespace velmora::finder {

namespace {

namespace cat = velmora::catalogue;

struct Candidate {
    Near near;
    std::int64_t squared = 0; // the distance squared in pixels, compared exactly
    std::size_t order = 0;    // the lists' order
};

Candidate candidate(std::string_view name, Location where, std::string_view kind,
                    const cat::PlaceEntry& row, cat::MapPoint middle, std::int64_t pacesPerPixel,
                    std::size_t order) {
    // A coordinate that does not parse counts as 0, so the row is still listed, measured from that
    // edge of the map. The 64-bit operand makes the subtraction and the squares below 64-bit too.
    const std::int64_t dx = cat::StrToInt(row.X).value_or(0) - std::int64_t{middle.x};
    const std::int64_t dy = cat::StrToInt(row.Y).value_or(0) - std::int64_t{middle.y};
    Near near{name, where, kind, cat::pacesBetween(dx, dy, pacesPerPixel),
              cat::compassOf(static_cast<int>(dx), static_cast<int>(dy))};
    return {near, dx * dx + dy * dy, order};
}

std::vector<Near> nearest(std::vector<Candidate> all, std::size_t limit) {
    const auto closer = [](const Candidate& a, const Candidate& b) {
        // Offsets (3, 4) and (5, 0) both square to 25, so the order decides. It differs for each
        // candidate of a search, which matters because partial_sort does not keep equal elements
        // in place.
        return a.squared != b.squared ? a.squared < b.squared : a.order < b.order;
    };
    // Keeps the middle iterator within the vector when fewer places exist than were asked for; a
    // limit of 0 gives an empty result.
    const std::size_t kept = std::min(limit, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept), all.end(),
                      closer);
    std::vector<Near> out;
    out.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        out.push_back(all[i].near);
    }
    return out;
}

} // namespace

std::vector<Near> nearOnProvince(cat::MapPoint middle, std::size_t limit) {
    std::vector<Candidate> all;
    std::size_t order = 0;
    for (const cat::CategoryTable& category : cat::CategoryTables) {
        for (std::size_t row = 1; row <= category.places.size(); ++row) {
            const cat::PlaceEntry& place = category.places[row - 1];
            all.push_back(candidate(place.Name, {category.id, category.caption, row}, category.kind,
                                    place, middle, cat::PacesPerProvincePixel, order++));
        }
    }
    // The count runs on from the categories, so a doomstone comes after a category place at the
    // same distance.
    for (const cat::DoomstoneKind& kind : cat::DoomstoneKinds) {
        for (std::size_t row = 1; row <= cat::stoneCount(kind); ++row) {
            const cat::PlaceEntry stone = cat::stonePlace(kind, row);
            all.push_back(candidate(stone.Name, {kind.id, kind.caption, row}, kind.kind, stone,
                                    middle, cat::PacesPerProvincePixel, order++));
        }
    }
    return nearest(std::move(all), limit);
}

std::vector<Near> nearInCity(const cat::CityDirectory& city, cat::MapPoint middle,
                             std::size_t limit) {
    std::vector<Candidate> all;
    for (std::size_t row = 1; row <= city.places.size(); ++row) {
        const cat::PlaceEntry& place = city.places[row - 1];
        // Kinds and places are parallel lists, read at the same index. The row itself serves as
        // the order, as there is only one list.
        all.push_back(candidate(place.Name, {city.id, city.caption, row},
                                cat::kindWord(city.kinds[row - 1].kind), place, middle,
                                cat::PacesPerCityPixel, row));
    }
    return nearest(std::move(all), limit);
}

std::string nearInWords(const Near& near) {
    std::string text = std::string(near.name) + ", " + std::string(near.kind) + ", ";
    // With a rounding step of 10, 4 paces would read "here" and 5 would get a distance and a
    // direction.
    if (near.paces < cat::PacesRoundedTo / 2) {
        return text + "here";
    }
    return text + cat::distanceInWords(near.paces) + " " +
           std::string(cat::compassName(near.bearing));
}

} // namespace velmora::finder
