#pragma once

#include "catalogue/pictures.h"

#include <array>
#include <span>
#include <string_view>

namespace velmora::mapgen {

// The land plan in numbers: everything the province map is drawn from besides the catalogue's
// places. docs/geography.md is written from it (velmora-mapgen --geography).
struct Point {
    double x = 0;
    double y = 0;
};

struct Area {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The province map's size is the catalogue's: its tables count pixels of that picture.
inline constexpr int MapWidth = catalogue::ProvinceMapSize.width;
inline constexpr int MapHeight = catalogue::ProvinceMapSize.height;

// Below this line, point by point from west to east, lies the sea.
inline constexpr std::array<Point, 14> CoastLine{{{0, 1420},
                                                  {150, 1470},
                                                  {215, 1545},
                                                  {262, 1572},
                                                  {300, 1590},
                                                  {420, 1650},
                                                  {700, 1820},
                                                  {1100, 2040},
                                                  {1500, 2230},
                                                  {1850, 2420},
                                                  {1990, 2480},
                                                  {2200, 2525},
                                                  {2600, 2545},
                                                  {3248, 2500}}};
// West of this x the sea reaches up to WestSeaTop.
inline constexpr double WestSeaRight = 90;
inline constexpr double WestSeaTop = 700;

// Anvil's harbour bay, an oval open to the sea at its bottom, and the inlet reaching the docks.
struct Oval {
    Point centre;
    double radiusX;
    double radiusY;
};
inline constexpr Oval AnvilHarbour{{307.5, 1568}, 22.5, 36};
inline constexpr Oval AnvilDockInlet{{295, 1537}, 8, 10};
inline constexpr Point AnvilDocks{291, 1523};
inline constexpr Point AnvilLighthouse{280, 1556};

inline constexpr Point LakeCentre{1835, 861};
inline constexpr double LakeRadiusX = 270;
inline constexpr double LakeRadiusY = 210;
// The lake reaches beyond its ellipse into bays: `reach` radii further at the bay's `angle`
// (degrees from east, growing southwards), over about `spread` degrees either side. So the
// island lies in the lake's north-west, not in its middle.
struct LakeBay {
    double angle;
    double reach;
    double spread;
};
inline constexpr std::array<LakeBay, 4> LakeBays{
    {{86, 0.5, 24}, {40, 0.24, 18}, {-84, 0.18, 20}, {-170, -0.05, 30}}};
// A few islands off the coast, roughened like it.
inline constexpr std::array<Oval, 5> SeaIslands{{{{1010, 2190}, 58, 26},
                                                 {{1092, 2222}, 20, 13},
                                                 {{1650, 2425}, 36, 19},
                                                 {{150, 1800}, 28, 46},
                                                 {{2860, 2598}, 40, 14}}};
inline constexpr double IslandRadius = 85;
inline constexpr Point BridgeWestEnd{1565, 880};
inline constexpr double BridgeHalfWidth = 6;

struct River {
    std::string_view name;
    std::span<const Point> course; // from source to mouth
    double sourceWidth;
    double mouthWidth;
    std::string_view about;
    std::string_view joins = {}; // the river a tributary flows into; empty for the sea or lake
};
inline constexpr std::array<Point, 10> SilverrunCourse{{{1880, 1068},
                                                        {1960, 1300},
                                                        {2030, 1510},
                                                        {2080, 1600},
                                                        {2108, 1690},
                                                        {2120, 1760},
                                                        {2160, 1950},
                                                        {2257, 2259},
                                                        {2240, 2525},
                                                        {2236, 2610}}};
inline constexpr std::array<Point, 4> ColdwaterCourse{
    {{1760, 420}, {1790, 560}, {1810, 655}, {1818, 700}}};
inline constexpr std::array<Point, 6> VinebrookCourse{
    {{1020, 980}, {1169, 1230}, {1060, 1520}, {900, 1700}, {760, 1855}, {720, 1935}}};
inline constexpr std::array<Point, 5> EastrillCourse{
    {{2600, 520}, {2420, 670}, {2250, 780}, {2120, 815}, {2030, 848}}};
inline constexpr std::array<Point, 4> BrackenrillCourse{
    {{640, 1080}, {780, 1240}, {900, 1420}, {990, 1580}}};
inline constexpr std::array<Point, 4> MillraceCourse{
    {{2520, 1330}, {2370, 1420}, {2220, 1530}, {2110, 1650}}};
inline constexpr std::array<Point, 4> ThornwaterCourse{
    {{1640, 1380}, {1790, 1600}, {1960, 1780}, {2150, 1910}}};
// Rivers come before the tributaries that join them.
inline constexpr std::array<River, 7> Rivers{{
    {"Silverrun", SilverrunCourse, 16, 24,
     "the lake's outflow, past Bravil and Leyawiin into the sea"},
    {"Coldwater", ColdwaterCourse, 10, 14, "from the northern range into the lake"},
    {"Vinebrook", VinebrookCourse, 10, 18, "from the western hills past Skingrad to the sea"},
    {"Eastrill", EastrillCourse, 10, 16, "from the eastern uplands past Cheydinhal into the lake"},
    {"Brackenrill", BrackenrillCourse, 5, 9, "from the western hills into the Vinebrook",
     "Vinebrook"},
    {"Millrace", MillraceCourse, 5, 9, "from the eastern uplands into the Silverrun", "Silverrun"},
    {"Thornwater", ThornwaterCourse, 5, 10, "from the southern hills into the Silverrun",
     "Silverrun"},
}};

inline constexpr Area Marsh{2300, 2100, 2900, 2460};
inline constexpr Area NorthernRange{650, 0, 2850, 430};
inline constexpr Point RangePeak{1786, 292};
inline constexpr double EasternRangeLeft = 2960;
inline constexpr std::array<Area, 3> Hills{
    {{300, 250, 1000, 1350}, {2450, 300, 2950, 1700}, {1100, 1500, 1800, 2000}}};
// The open grassland between the range's foot and the lake, which the map names but does not tint.
inline constexpr Area NorthernPlain{1450, 420, 2250, 720};
inline constexpr Area GreatForest{1100, 700, 1560, 1250};
inline constexpr Area SouthernWoods{1900, 1750, 2950, 2450};

struct City {
    std::string_view name;
    Point centre;
    std::string_view setting;
};
inline constexpr std::array<City, 8> Cities{
    {{"Anvil", {310, 1540}, "west coast harbour; its docks and lighthouse stand at the shore"},
     {"Bravil", {2030, 1510}, "on the Silverrun, south of the lake, half on the water"},
     {"Bruma", {1786, 292}, "high in the northern range"},
     {"Cheydinhal", {2420, 650}, "eastern uplands, on a stream"},
     {"Chorrol", {1153, 650}, "north-western hills, at the edge of the Great Forest"},
     {"Imperial City", {1835, 861}, "on an island in the north-west of the great lake"},
     {"Leyawiin", {2257, 2259}, "on the Silverrun near its mouth, south-east"},
     {"Skingrad", {1169, 1268}, "west-central vineyards (the West Weald)"}}};

// Roads as chains of waypoints; each joins two cities or a city and a shore.
inline constexpr std::array<Point, 6> RoadAnvilSkingrad{
    {{350, 1515}, {520, 1450}, {700, 1400}, {880, 1340}, {1030, 1300}, {1150, 1270}}};
inline constexpr std::array<Point, 5> RoadSkingradBridge{
    {{1169, 1268}, {1300, 1180}, {1420, 1040}, {1500, 930}, {1565, 880}}};
inline constexpr std::array<Point, 7> RoadAnvilChorrol{
    {{340, 1500}, {380, 1300}, {470, 1100}, {600, 930}, {780, 800}, {960, 700}, {1153, 650}}};
inline constexpr std::array<Point, 5> RoadChorrolBridge{
    {{1153, 650}, {1300, 700}, {1420, 760}, {1510, 840}, {1565, 880}}};
inline constexpr std::array<Point, 5> RoadBrumaNorthShore{
    {{1786, 292}, {1740, 400}, {1720, 500}, {1740, 590}, {1760, 640}}};
inline constexpr std::array<Point, 5> RoadCheydinhalEastShore{
    {{2420, 650}, {2330, 720}, {2240, 800}, {2160, 850}, {2110, 880}}};
inline constexpr std::array<Point, 10> RoadEastShoreLeyawiin{{{2110, 880},
                                                              {2080, 1050},
                                                              {2040, 1250},
                                                              {2062, 1480},
                                                              {2135, 1610},
                                                              {2168, 1740},
                                                              {2215, 1880},
                                                              {2235, 1980},
                                                              {2250, 2110},
                                                              {2257, 2259}}};
inline constexpr std::array<Point, 5> RoadSkingradChorrol{
    {{1169, 1268}, {1080, 1100}, {1050, 950}, {1090, 800}, {1153, 650}}};
struct PlannedRoad {
    std::string_view joins;
    std::span<const Point> waypoints;
};
inline constexpr std::array<PlannedRoad, 8> Roads{{
    {"Anvil - Skingrad", RoadAnvilSkingrad},
    {"Skingrad - the bridge of the Imperial City", RoadSkingradBridge},
    {"Anvil - Chorrol, along the west", RoadAnvilChorrol},
    {"Chorrol - the bridge", RoadChorrolBridge},
    {"Bruma - the north shore", RoadBrumaNorthShore},
    {"Cheydinhal - the east shore", RoadCheydinhalEastShore},
    {"the east shore - Bravil - Leyawiin, along the Silverrun", RoadEastShoreLeyawiin},
    {"Skingrad - Chorrol", RoadSkingradChorrol},
}};

// The y of the plan's coast line at x: the sea lies below it.
double coastLineY(double x);

} // namespace velmora::mapgen
