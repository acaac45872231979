/*
 * Divides the province map among named regions and finds the region of a given point. The anchor
 * arrays come first, the Regions table refers to them through spans, and regionAt scans that table
 * for the nearest anchor. All of it is constexpr, so the closing static_assert can run the lookup
 * on the table itself while compiling. An edit to an anchor, a name's spot or the order of the
 * table therefore changes lookups and is checked by the next build.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::catalogue {

// A point of the province map, in its pixels.
struct MapPoint {
    // Both coordinates default to 0, so an anchor array declared longer than its list of points
    // would silently gain anchors at (0, 0) and claim that corner of the map. Change the array
    // size together with the list.
    int x = 0;
    // Grows southward: the northern range has anchors at y 150 to 427, the south-east marsh at
    // 2200 and beyond.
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
    // A span owns nothing, so it must refer to an array that outlives the Region; the arrays in
    // detail have static storage.
    std::span<const MapPoint> area; // its anchors
};

namespace detail {
// The order of anchors within one array has no effect on a lookup, since only the smallest
// distance counts.
inline constexpr std::array<MapPoint, 13> GoldCoast{{{560, 1700},
                                                     {300, 1500},
                                                     {180, 1250},
                                                     {850, 1880},
                                                     {1150, 2050},
                                                     {764, 1602},
                                                     {615, 1377},
                                                     {722, 1479},
                                                     {685, 1568},
                                                     {585, 1490},
                                                     {674, 1446},
                                                     {662, 1372},
                                                     {376, 1445}}};
inline constexpr std::array<MapPoint, 5> GreatForest{
    {{1330, 980}, {1250, 780}, {1450, 1180}, {1215, 1205}, {1195, 1046}}};
inline constexpr std::array<MapPoint, 25> JerallMountains{
    {{1300, 200}, {800, 150},  {1786, 180}, {2300, 200}, {2800, 220}, {2619, 422}, {975, 345},
     {2544, 343}, {1779, 388}, {2568, 427}, {1809, 385}, {918, 359},  {1016, 337}, {1059, 258},
     {1002, 295}, {969, 290},  {867, 337},  {1059, 347}, {2499, 393}, {1102, 401}, {1867, 377},
     {694, 271},  {756, 249},  {2735, 407}, {2754, 325}}};
inline constexpr std::array<MapPoint, 11> WestWeald{{{880, 1230},
                                                     {1150, 1380},
                                                     {950, 1550},
                                                     {650, 1400},
                                                     {1090, 1151},
                                                     {771, 1445},
                                                     {1230, 1245},
                                                     {1240, 1300},
                                                     {1215, 1262},
                                                     {1192, 1292},
                                                     {1086, 1174}}};
inline constexpr std::array<MapPoint, 6> LarkmoorPlain{
    {{1800, 560}, {1600, 600}, {2050, 600}, {2276, 652}, {2171, 795}, {1920, 486}}};
inline constexpr std::array<MapPoint, 9> ThornbackDowns{{{1450, 1750},
                                                         {1250, 1700},
                                                         {1650, 1850},
                                                         {1717, 1592},
                                                         {1618, 1582},
                                                         {1791, 1619},
                                                         {1210, 1927},
                                                         {1664, 1588},
                                                         {1685, 1618}}};
inline constexpr std::array<MapPoint, 11> NibenayBasin{{{2260, 1320},
                                                        {2000, 1200},
                                                        {2050, 1700},
                                                        {1750, 1400},
                                                        {2150, 1000},
                                                        {1750, 1100},
                                                        {2200, 1950},
                                                        {1750, 2150},
                                                        {2150, 2300},
                                                        {2457, 1003},
                                                        {2318, 1672}}};
// Some of these points, such as {528, 1192} and {825, 1249}, are also rows of the Camps table. An
// anchor exactly on a point gives it distance 0, which fixes its region whatever the neighbouring
// anchors are.
inline constexpr std::array<MapPoint, 30> GreyfellHighlands{
    {{640, 560},  {380, 850},  {250, 450},  {800, 900},  {950, 420},  {513, 1317},
     {839, 1122}, {981, 1196}, {434, 1131}, {780, 1342}, {321, 1350}, {360, 1287},
     {926, 1085}, {640, 287},  {724, 337},  {540, 272},  {601, 265},  {849, 1316},
     {378, 1130}, {897, 1263}, {528, 1192}, {567, 1176}, {412, 1343}, {825, 1249},
     {354, 1375}, {682, 1163}, {869, 1187}, {1050, 440}, {804, 455},  {877, 381}}};
inline constexpr std::array<MapPoint, 3> SallowFens{{{2620, 2330}, {2480, 2230}, {2850, 2200}}};
inline constexpr std::array<MapPoint, 23> AmberHeights{
    {{2720, 900},  {2450, 600},  {2800, 1400}, {3050, 700},  {3050, 1800}, {2700, 1800},
     {2807, 393},  {2461, 1577}, {2450, 1200}, {2457, 1246}, {2524, 1300}, {2478, 1320},
     {2711, 472},  {2491, 1223}, {2850, 361},  {2425, 1236}, {2489, 888},  {2518, 947},
     {2530, 1001}, {2567, 997},  {2530, 1050}, {2534, 518},  {2369, 684}}};
// The second anchor keeps the lake's name on the lake. From the name's spot {1835, 700} it is 20
// pixels away, squared 400. With {1835, 861} alone the squared distance would be 25921, and the
// Larkmoor anchor {1800, 560} would win with 20825.
inline constexpr std::array<MapPoint, 2> Reedmere{{{1835, 861}, {1835, 720}}};
} // namespace detail

// The order of the rows decides ties in regionAt, so moving a row can move points that lie exactly
// on a border.
inline constexpr std::array<Region, 11> Regions{{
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
    {"The Larkmoor Plain",
     {1800, 560},
     false,
     "the open plain north of the lake",
     detail::LarkmoorPlain},
    {"The Thornback Downs", {1450, 1750}, false, "the southern hills", detail::ThornbackDowns},
}};

// The region a point of the province map lies in: that of the nearest anchor; of two anchors
// equally near, the one of the region listed first.
constexpr const Region& regionAt(MapPoint p) {
    const Region* best = &Regions.front();
    // Squared distances are never negative, so -1 marks that no anchor has been measured yet and
    // the first one is always taken.
    std::int64_t bestDistance = -1;
    for (const Region& region : Regions) {
        for (const MapPoint& anchor : region.area) {
            const std::int64_t dx = anchor.x - p.x;
            const std::int64_t dy = anchor.y - p.y;
            // Squares sort in the same order as the distances themselves, so no root is needed and
            // the comparison stays exact in integers. The 64-bit operands keep large products from
            // overflowing an int.
            const std::int64_t distance = dx * dx + dy * dy;
            // The strict comparison keeps the earlier region on a tie. For (365, 1410), the
            // anchors {376, 1445} of the Gold Coast and {354, 1375} of the Greyfell Highlands both
            // give 121 + 1225 = 1346, and the Gold Coast stays because it is listed first.
            if (bestDistance < 0 || distance < bestDistance) {
                bestDistance = distance;
                best = &region;
            }
        }
    }
    // Refers to the element of Regions itself, not a copy, which lets regionsAreWellFormed compare
    // addresses to tell regions apart.
    return *best;
}

namespace detail {
constexpr bool regionsAreWellFormed() {
    for (std::size_t i = 0; i < Regions.size(); ++i) {
        // Every region holds its own name's spot, so the name stands inside what it names.
        if (Regions[i].area.empty() || &regionAt(Regions[i].centre) != &Regions[i]) {
            // One bad row is enough to fail the whole table. An empty area needs its own test
            // because a region without anchors adds nothing to the search in regionAt.
            return false;
        }
    }
    return true;
}
} // namespace detail

// Evaluated wherever this header is included, so a misplaced anchor or name stops the build
// instead of giving wrong answers at run time.
static_assert(detail::regionsAreWellFormed(),
              "every region needs anchors, and the spot of its name must lie inside it");

} // namespace velmora::catalogue
