#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::catalogue {

// A point of the province map, in its pixels.
struct MapPoint {
    int x = 0;
    int y = 0;
};

// A region of the province as the map names it. Its extent is given by anchor points: a point
// of the map lies in the region of the anchor nearest to it, so the regions cover the whole map
// without gaps or overlaps, and a border moves by moving an anchor.
struct Region {
    std::string_view name;          // as written on the map, "The West Weald"
    MapPoint centre;                // where the map writes its name
    bool water;                     // a lake's name, written over the water
    std::string_view about;         // what it is, in a few words
    std::span<const MapPoint> area; // its anchors
};

namespace detail {
inline constexpr std::array<MapPoint, 5> GoldCoast{
    {{560, 1700}, {300, 1500}, {180, 1250}, {850, 1880}, {1150, 2050}}};
inline constexpr std::array<MapPoint, 3> GreatForest{{{1330, 980}, {1250, 780}, {1450, 1180}}};
inline constexpr std::array<MapPoint, 7> JerallMountains{
    {{1300, 200}, {800, 200}, {1786, 180}, {2300, 200}, {2800, 220}, {1700, 520}, {2050, 480}}};
inline constexpr std::array<MapPoint, 6> WestWeald{
    {{880, 1230}, {1150, 1380}, {950, 1550}, {1350, 1650}, {1450, 1900}, {650, 1400}}};
inline constexpr std::array<MapPoint, 9> NibenayBasin{{{2260, 1320},
                                                       {2000, 1200},
                                                       {2050, 1700},
                                                       {1750, 1400},
                                                       {2150, 1000},
                                                       {1750, 1100},
                                                       {2200, 1950},
                                                       {1750, 2150},
                                                       {2150, 2300}}};
inline constexpr std::array<MapPoint, 5> GreyfellHighlands{
    {{640, 560}, {380, 850}, {250, 450}, {800, 900}, {950, 420}}};
inline constexpr std::array<MapPoint, 3> SallowFens{{{2620, 2330}, {2480, 2230}, {2850, 2200}}};
inline constexpr std::array<MapPoint, 6> AmberHeights{
    {{2720, 900}, {2450, 600}, {2800, 1400}, {3050, 700}, {3050, 1800}, {2700, 1800}}};
inline constexpr std::array<MapPoint, 1> Reedmere{{{1835, 861}}};
} // namespace detail

inline constexpr std::array<Region, 9> Regions{{
    {"The Gold Coast", {560, 1700}, false, "the west coast around Anvil", detail::GoldCoast},
    {"The Great Forest", {1330, 980}, false, "the forest west of the lake", detail::GreatForest},
    {"The Jerall Mountains", {1300, 200}, false, "the northern range", detail::JerallMountains},
    {"The West Weald", {880, 1230}, false, "around Skingrad", detail::WestWeald},
    {"The Nibenay Basin",
     {2260, 1320},
     false,
     "east of the lake and along the Silverrun",
     detail::NibenayBasin},
    {"The Greyfell Highlands", {640, 560}, false, "the western hills", detail::GreyfellHighlands},
    {"The Sallow Fens", {2620, 2330}, false, "the south-east marsh", detail::SallowFens},
    {"The Amber Heights", {2720, 900}, false, "the eastern uplands", detail::AmberHeights},
    {"The Reedmere", {1835, 700}, true, "the great lake", detail::Reedmere},
}};

// The region a point of the province map lies in: that of the nearest anchor; of two anchors
// equally near, the one of the region listed first.
constexpr const Region& regionAt(MapPoint p) {
    const Region* best = &Regions.front();
    std::int64_t bestDistance = -1;
    for (const Region& region : Regions) {
        for (const MapPoint& anchor : region.area) {
            const std::int64_t dx = anchor.x - p.x;
            const std::int64_t dy = anchor.y - p.y;
            const std::int64_t distance = dx * dx + dy * dy;
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = &region;
            }
        }
    }
    return *best;
}

namespace detail {
constexpr bool regionsAreWellFormed() {
    for (std::size_t i = 0; i < Regions.size(); ++i) {
        // Every region holds its own name's spot, so the name stands inside what it names.
        if (Regions[i].area.empty() || &regionAt(Regions[i].centre) != &Regions[i]) {
            return false;
        }
    }
    return true;
}
} // namespace detail

static_assert(detail::regionsAreWellFormed(),
              "every region needs anchors, and the spot of its name must lie inside it");

} // namespace velmora::catalogue
