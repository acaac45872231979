/*
 * Checks the words that the catalogue gives for where things stand on the province map and in its
 * cities. The table-driven suites each pair a case struct with a parameterised test: the case
 * holds a test name, the input and the expected text or compass point, and the test body calls the
 * catalogue once and compares. The plain tests walk the catalogue's own tables instead, or probe
 * chosen points, to check rules that hold across the data. Rows are counted from 1 throughout, so
 * a row is its table index plus one. Expected texts are compared whole, so any change to names,
 * map positions or wording shows up here.
 */
#include "catalogue/where.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

namespace cat = velmora::catalogue;

// A place as the catalogue's functions want it: its table and its row. A null category means that
// no table has the name, and row then stays 0, which no place uses because rows start at 1.
struct Found {
    const cat::CategoryTable* category = nullptr;
    std::size_t row = 0;
};

// Searches the tables in order and stops at the first exact, case-sensitive match, so if two
// tables held the same name, the earlier one would win. Cases name their place rather than give a
// row, and so keep working when rows are added or moved.
Found provincePlace(std::string_view name) {
    for (const cat::CategoryTable& category : cat::CategoryTables) {
        for (std::size_t i = 0; i < category.places.size(); ++i) {
            if (category.places[i].Name == name) {
                // The pointer refers to the element of CategoryTables itself, since the loop
                // variable is a reference, and so it outlives this function. Index 0 becomes row
                // 1.
                return {&category, i + 1};
            }
        }
    }
    return {};
}

// The name is the key for provincePlace; sentence and brief are the two wordings expected for that
// one place. The views point at string literals, which last for the whole run.
struct PlaceCase {
    const char* test;
    std::string_view name;
    std::string_view sentence;
    std::string_view brief;
    // PrintToStringParamName makes the test's name from what this prints. The text must therefore
    // be unique within the suite and made of letters, digits and underscores only, because
    // GoogleTest rejects other parameter names.
    friend std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.test; }
};

class PlaceWhereabouts : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWhereabouts, TellKindRegionAndNearestCity) {
    const PlaceCase& c = GetParam();
    const Found found = provincePlace(c.name);
    // Ends the test when the name is unknown, because the next line dereferences the pointer. The
    // message gives the name that was looked for.
    ASSERT_NE(found.category, nullptr) << c.name;
    const cat::Whereabouts where = cat::placeWhereabouts(*found.category, found.row);
    EXPECT_EQ(where.sentence, c.sentence);
    EXPECT_EQ(where.brief, c.brief);
}

// The sentence begins with a capital and joins kind and region with "in the", or "on the" for the
// Reedmere. The brief uses a comma instead and a small first letter, though "Elven ruin" keeps its
// capital. Distances appear in paces, such as 2500 for Hearthstone Inn, or in leagues with at most
// one decimal: Belanthir has 3, not 3.0. A place that counts as in a city has neither distance nor
// bearing, only "in Bravil" or the like.
INSTANTIATE_TEST_SUITE_P(
    OnePlaceInEachRegion, PlaceWhereabouts,
    testing::Values(PlaceCase{"BleakFlatsCaveInTheWestWealdNamesSkingrad", "Bleak Flats Cave",
                              "Cave in the West Weald, 1.4 leagues north-west of Skingrad",
                              "cave, West Weald, 1.4 leagues north-west of Skingrad"},
                    PlaceCase{"GoldCoast", "Xanthelis",
                              "Elven ruin in the Gold Coast, 4.7 leagues south-east of Anvil",
                              "Elven ruin, Gold Coast, 4.7 leagues south-east of Anvil"},
                    PlaceCase{"GreatForest", "Belanthir",
                              "Elven ruin in the Great Forest, 3 leagues north-east of Skingrad",
                              "Elven ruin, Great Forest, 3 leagues north-east of Skingrad"},
                    PlaceCase{"JerallMountains", "Duskhollow Tomb",
                              "Cave in the Jerall Mountains, 4.1 leagues north of Chorrol",
                              "cave, Jerall Mountains, 4.1 leagues north of Chorrol"},
                    PlaceCase{"LarkmoorPlainNorthOfTheLake", "Anga",
                              "Elven ruin in the Larkmoor Plain, 2.3 leagues south-east of Bruma",
                              "Elven ruin, Larkmoor Plain, 2.3 leagues south-east of Bruma"},
                    PlaceCase{"ThornbackDownsInTheSouth", "Dannomere",
                              "Elven ruin in the Thornback Downs, 3.2 leagues west of Bravil",
                              "Elven ruin, Thornback Downs, 3.2 leagues west of Bravil"},
                    PlaceCase{
                        "NibenayBasin", "Thalisse",
                        "Elven ruin in the Nibenay Basin, 3.6 leagues south-east of Imperial City",
                        "Elven ruin, Nibenay Basin, 3.6 leagues south-east of Imperial City"},
                    PlaceCase{"AmberHeightsHillsEastOfTheBasin", "Cairnstone Tomb",
                              "Cave in the Amber Heights, 4.9 leagues north-east of Bravil",
                              "cave, Amber Heights, 4.9 leagues north-east of Bravil"},
                    PlaceCase{"GreyfellHighlands", "Mistveil Grotto",
                              "Cave in the Greyfell Highlands, 7.2 leagues north-west of Chorrol",
                              "cave, Greyfell Highlands, 7.2 leagues north-west of Chorrol"},
                    PlaceCase{"SallowFens", "Faelinor",
                              "Elven ruin in the Sallow Fens, 2.9 leagues north-east of Leyawiin",
                              "Elven ruin, Sallow Fens, 2.9 leagues north-east of Leyawiin"},
                    PlaceCase{"AmberHeights", "Heledwyn",
                              "Elven ruin in the Amber Heights, 8.5 leagues east of Bravil",
                              "Elven ruin, Amber Heights, 8.5 leagues east of Bravil"},
                    PlaceCase{"TheLakeIsWaterAndTheIslandIsInTheCity", "Imperial City Moot Hall",
                              "City landmark on the Reedmere, in Imperial City",
                              "city landmark, Reedmere, in Imperial City"},
                    PlaceCase{"InsideTheWallsIsInTheCity", "Skingrad Market Square",
                              "City landmark in the West Weald, in Skingrad",
                              "city landmark, West Weald, in Skingrad"},
                    PlaceCase{"AGateOnTheWallsIsInTheCity", "Bravil North Gate",
                              "City landmark in the Nibenay Basin, in Bravil",
                              "city landmark, Nibenay Basin, in Bravil"},
                    PlaceCase{"ACastleOutsideTheWallsHasItsBearing", "Castle Skingrad",
                              "City landmark in the West Weald, 2200 paces south-east of Skingrad",
                              "city landmark, West Weald, 2200 paces south-east of Skingrad"},
                    PlaceCase{"AnInnOutsideTheWallsHasItsBearing", "Hearthstone Inn",
                              "Inn in the Jerall Mountains, 2500 paces west of Bruma",
                              "inn, Jerall Mountains, 2500 paces west of Bruma"}),
    testing::PrintToStringParamName());

// There is one expected text, not two, because a building's sentence and brief are the same. The
// row counts from 1 within the directory of the given city.
struct BuildingCase {
    const char* test;
    cat::CityId city;
    std::size_t row;
    std::string_view said;
    friend std::ostream& operator<<(std::ostream& out, const BuildingCase& c) {
        return out << c.test;
    }
};

class BuildingWhereabouts : public testing::TestWithParam<BuildingCase> {};

TEST_P(BuildingWhereabouts, TellCityAndPartOfIt) {
    const BuildingCase& c = GetParam();
    const cat::Whereabouts where = cat::buildingWhereabouts(cat::city(c.city), c.row);
    EXPECT_EQ(where.sentence, c.said);
    EXPECT_EQ(where.brief, c.said);
}

// The first two cases check the names of a city's parts: the middle is "centre", and the top is
// "north". Bravil's rows 9, 10 and 11 share both a name and the part "north-west", so the part
// alone could not separate them; the count of marks and a direction for each one do. These cases
// are tied to row numbers, so reordering a directory means changing them.
INSTANTIATE_TEST_SUITE_P(
    InTwoCities, BuildingWhereabouts,
    testing::Values(
        BuildingCase{"BravilMiddleThirdIsTheCentre", cat::CityId::Bravil, 1, "Bravil, centre"},
        BuildingCase{"SkingradTopThirdIsTheNorth", cat::CityId::Skingrad, 1, "Skingrad, north"},
        BuildingCase{"OneNameOnThreeRowsNorthMark", cat::CityId::Bravil, 9,
                     "Bravil, north-west, one of 3 marks of this name, the north one"},
        BuildingCase{"OneNameOnThreeRowsEastMark", cat::CityId::Bravil, 10,
                     "Bravil, north-west, one of 3 marks of this name, the east one"},
        BuildingCase{"OneNameOnThreeRowsSouthMark", cat::CityId::Bravil, 11,
                     "Bravil, north-west, one of 3 marks of this name, the south one"}),
    testing::PrintToStringParamName());

// A stone is given by its kind and its row within that kind, so no search by name is needed.
struct StoneCase {
    const char* test;
    cat::DoomstoneKindId kind;
    std::size_t row;
    std::string_view sentence;
    std::string_view brief;
    friend std::ostream& operator<<(std::ostream& out, const StoneCase& c) { return out << c.test; }
};

class DoomstoneWhereabouts : public testing::TestWithParam<StoneCase> {};

TEST_P(DoomstoneWhereabouts, TellTheStonesKindAndWhereItStands) {
    const StoneCase& c = GetParam();
    const cat::Whereabouts where = cat::doomstoneWhereabouts(cat::doomstoneKind(c.kind), c.row);
    EXPECT_EQ(where.sentence, c.sentence);
    EXPECT_EQ(where.brief, c.brief);
}

INSTANTIATE_TEST_SUITE_P(
    BothKinds, DoomstoneWhereabouts,
    testing::Values(
        StoneCase{"HeavenlyAetherius", cat::DoomstoneKindId::Heavenly, 1,
                  "Heavenly doomstone in the West Weald, 1.3 leagues north-west of Skingrad",
                  "Heavenly doomstone, West Weald, 1.3 leagues north-west of Skingrad"},
        StoneCase{"BirthsignLadyOutsideAnvilsWalls", cat::DoomstoneKindId::Birthsign, 3,
                  "Birthsign doomstone in the Gold Coast, 2600 paces west of Anvil",
                  "Birthsign doomstone, Gold Coast, 2600 paces west of Anvil"}),
    testing::PrintToStringParamName());

// Covers the longer text, which puts the stone's gifts after its whereabouts; the comparison is of
// the whole string.
struct EffectsCase {
    const char* test;
    cat::DoomstoneKindId kind;
    std::size_t row;
    std::string_view description;
    friend std::ostream& operator<<(std::ostream& out, const EffectsCase& c) {
        return out << c.test;
    }
};

class StoneDescriptions : public testing::TestWithParam<EffectsCase> {};

TEST_P(StoneDescriptions, TellWhereTheStoneStandsAndWhatItGives) {
    const EffectsCase& c = GetParam();
    EXPECT_EQ(cat::stoneDescription(cat::doomstoneKind(c.kind), c.row), c.description);
}

// The parts are joined with a full stop and a space: the whereabouts sentence, then a condition if
// the stone has one, then the effects, with no full stop at the end. Heavenly row 1 has all three
// parts, while Birthsign row 6 goes straight from the place to "Fortify Magicka 50". Effects that
// come together are separated by commas, alternatives by "or".
INSTANTIATE_TEST_SUITE_P(
    BothKinds, StoneDescriptions,
    testing::Values(
        EffectsCase{
            "HeavenlyWithItsFameCondition", cat::DoomstoneKindId::Heavenly, 1,
            "Heavenly doomstone in the West Weald, 1.3 leagues north-west of Skingrad. Difference "
            "between Fame and Infame at least 20. Fortify Magicka 50, Resist Magic 20"},
        EffectsCase{
            "BirthsignWithOneEffect", cat::DoomstoneKindId::Birthsign, 6,
            "Birthsign doomstone in the Amber Heights, 5.6 leagues south-east of Cheydinhal. "
            "Fortify Magicka 50"},
        EffectsCase{"OrJoinsTwoAlternatives", cat::DoomstoneKindId::Birthsign, 7,
                    "Birthsign doomstone in the Nibenay Basin, 2.7 leagues north of Leyawiin. "
                    "Restore Health "
                    "100 or Restore Health 150"}),
    testing::PrintToStringParamName());

// The step from one point to another, dx to the right and dy downwards, as on a picture. North is
// therefore a negative dy.
struct CompassCase {
    const char* test;
    int dx;
    int dy;
    cat::Compass expected;
    friend std::ostream& operator<<(std::ostream& out, const CompassCase& c) {
        return out << c.test;
    }
};

class CompassPoints : public testing::TestWithParam<CompassCase> {};

TEST_P(CompassPoints, TakeTheFortyFiveDegreesAroundEach) {
    const CompassCase& c = GetParam();
    EXPECT_EQ(cat::compassOf(c.dx, c.dy), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WithYGrowingSouthwards, CompassPoints,
    testing::Values(
        CompassCase{"UpIsNorth", 0, -10, cat::Compass::North},
        CompassCase{"DownIsSouth", 0, 10, cat::Compass::South},
        CompassCase{"RightIsEast", 10, 0, cat::Compass::East},
        CompassCase{"LeftIsWest", -10, 0, cat::Compass::West},
        CompassCase{"UpLeftIsNorthWest", -10, -10, cat::Compass::NorthWest},
        CompassCase{"DownRightIsSouthEast", 10, 10, cat::Compass::SouthEast},
        CompassCase{"JustUnderTwentyTwoDegreesIsStillEast", 100, -41, cat::Compass::East},
        CompassCase{"JustOverTwentyTwoDegreesIsNorthEast", 100, -42, cat::Compass::NorthEast},
        CompassCase{"SteepDownLeftIsSouth", -41, 100, cat::Compass::South},
        CompassCase{"LessSteepDownLeftIsSouthWest", -42, 100, cat::Compass::SouthWest},
        CompassCase{"NoWayAtAllIsNorth", 0, 0, cat::Compass::North}),
    testing::PrintToStringParamName());

// Rows of one directory that share a name are told apart by where they are.
TEST(BuildingWhereabouts, RowsSharingANameAreToldApart) {
    for (const cat::CityDirectory& city : cat::CityDirectories) {
        // The set keeps each wording once, while rows counts every row of the name. The two
        // numbers agree only if all wordings differ: three rows of which two read alike would give
        // 2 against 3.
        std::map<std::string_view, std::set<std::string>> told;
        std::map<std::string_view, std::size_t> rows;
        for (std::size_t row = 1; row <= city.places.size(); ++row) {
            const std::string_view name = city.places[row - 1].Name;
            told[name].insert(cat::buildingWhereabouts(city, row).brief);
            ++rows[name];
        }
        for (const auto& [name, count] : rows) {
            EXPECT_EQ(told[name].size(), count) << city.caption << ": " << name;
        }
    }
}

// The regions cover the map: each names its own spot, and the corners belong to one.
TEST(Regions, EveryRegionHoldsTheSpotItsNameIsWrittenAt) {
    for (const cat::Region& region : cat::Regions) {
        // Compares addresses, not contents: regionAt has to return a reference to the entry in
        // Regions itself, and a copy would fail even with equal fields.
        EXPECT_EQ(&cat::regionAt(region.centre), &region) << region.name;
    }
    EXPECT_EQ(cat::regionAt({0, 0}).name, "The Greyfell Highlands");
    EXPECT_EQ(cat::regionAt({3247, 2632}).name, "The Sallow Fens");
}

// A city's middle is the middle of its walls, and its overview marker lies over them.
TEST(CityCentres, AreTheMiddleOfTheirWallsUnderTheirOverviewMarkers) {
    const cat::MapPoint skingrad = cat::provinceCentre(cat::city(cat::CityId::Skingrad));
    EXPECT_EQ(skingrad.x, 1176);
    EXPECT_EQ(skingrad.y, 1264);
    for (const cat::CityDirectory& city : cat::CityDirectories) {
        const cat::MapPoint c = cat::provinceCentre(city);
        // Scales from province map pixels to overview pixels. The multiplication comes first
        // because these are integers: dividing a coordinate by the larger map width first would
        // give 0.
        const int x = c.x * cat::OverviewSize.width / cat::ProvinceMapSize.width;
        const int y = c.y * cat::OverviewSize.height / cat::ProvinceMapSize.height;
        // The marker's rectangle includes its left and top edges but not its right and bottom
        // ones.
        EXPECT_GE(x, city.marker.left) << city.caption;
        EXPECT_LT(x, city.marker.right) << city.caption;
        EXPECT_GE(y, city.marker.top) << city.caption;
        EXPECT_LT(y, city.marker.bottom) << city.caption;
    }
    // Asks about the very middle of a city, where no distance or bearing may appear.
    EXPECT_EQ(cat::pointSentence(skingrad), "In the West Weald, in Skingrad");
}

// What a view shows, in words; the window tells the scale after them, as it names it.
TEST(ViewInWords, TellsTheMiddleAndTheLocatedPlace) {
    // From Skingrad's middle at 1176, 1264 this point is 86 pixels left and 113 up. That is about
    // 142 pixels to the north-west, told as 1.4 leagues.
    EXPECT_EQ(cat::provinceViewInWords({1090, 1151}, "Bleak Flats Cave"),
              "In the West Weald, 1.4 leagues north-west of Skingrad. Located: Bleak Flats Cave");
    EXPECT_EQ(cat::provinceViewInWords({1835, 861}, ""), "On the Reedmere, in Imperial City");
    // A view of a city takes its point in that city's own map and names the part of the city, with
    // no region or distance.
    EXPECT_EQ(cat::cityViewInWords(cat::city(cat::CityId::Bravil), {1500, 1000}, ""),
              "Bravil, south-east");
    EXPECT_EQ(cat::cityViewInWords(cat::city(cat::CityId::Bravil), {100, 100}, "Lodge"),
              "Bravil, north-west. Located: Lodge");
}

} // namespace

// A city's reach ends on its walls: a point as far from its middle as the walls' radius and the
// breadth of the walls is in the city, one pixel further out has its bearing (after how far).
TEST(CityReach, EndsOnePixelPastTheWalls) {
    const cat::CityDirectory& skingrad = cat::city(cat::CityId::Skingrad);
    const cat::MapPoint middle = cat::provinceCentre(skingrad);
    // Skingrad's walls have a radius of 58 pixels, and the walls are 8 wide beyond it.
    const int reach = 58 + 8;
    // Ties the literal 66 to the catalogue's data. If the walls or their breadth change, the test
    // stops here instead of failing less clearly at the points below.
    ASSERT_EQ(skingrad.walls.radius + cat::OnTheWalls, reach);
    struct Case {
        const char* test;
        cat::MapPoint at;
        std::string_view bearing; // empty: in the city
    };
    // With the middle at 1176, 1264, the last point in the city to the east has x 1242 and the
    // first one outside has 1243; to the north the same step is from y 1198 to 1197.
    const Case cases[] = {
        {"on the walls to the east", {middle.x + reach, middle.y}, ""},
        {"a pixel past them to the east", {middle.x + reach + 1, middle.y}, "east"},
        {"on the walls to the north", {middle.x, middle.y - reach}, ""},
        {"a pixel past them to the north", {middle.x, middle.y - reach - 1}, "north"},
        {"on the walls to the west", {middle.x - reach, middle.y}, ""},
        {"on the walls to the south", {middle.x, middle.y + reach}, ""},
        {"a pixel past them to the south", {middle.x, middle.y + reach + 1}, "south"},
    };
    for (const Case& c : cases) {
        const std::string relation = cat::pointInWords(c.at).relation;
        if (c.bearing.empty()) {
            EXPECT_EQ(relation, "in Skingrad") << c.test;
        } else {
            // Only the end is checked, as the distance comes before it. The leading space matters:
            // without it "south-east of Skingrad" would also pass for "east".
            EXPECT_TRUE(relation.ends_with(" " + std::string(c.bearing) + " of Skingrad"))
                << c.test << ": " << relation;
        }
    }
}
