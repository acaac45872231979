/*
 * Checks the tables of city places against figures written down here: row counts, order, repeated
 * names, coordinates and picture sizes. One parameterized suite runs every rule on each city of
 * directories(), and a second compares single rows, text for text, with quoted ones. Two plain
 * tests add the sum over all cities and the last three Chorrol rows. Rows are numbered from 1 in
 * messages and quoted data, while spans and list positions count from 0, so the code shifts by one
 * between them.
 */
#include "catalogue/city_places.h"
#include "catalogue/ordering.h"
#include "catalogue/strtoint.h"
#include "catalogue/table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace cat = velmora::catalogue;
using cat::PlaceEntry;

// What one table is expected to hold. Apart from places, which refers to the table under test, the
// values are written by hand and must be changed together with the table.
struct Directory {
    std::string_view table;
    std::span<const PlaceEntry> places;
    cat::PictureSize picture;
    std::size_t rows;
    // Smallest and largest coordinates that really occur, both ends included, not mere limits.
    int minX, maxX, minY, maxY;
    std::size_t distinctNames;
    // Holds just the names that stand on more than one row, with their number of rows. It ties
    // rows to distinctNames: Bravil has 24 rows and one name on three of them, so 24 - 2 = 22
    // names.
    std::map<std::string_view, int> repeatedNames;
};

// Built on the first call and kept until the program ends. The values follow the order of
// Directory's fields, so the four numbers after the row count are minX, maxX, minY and maxY.
const std::vector<Directory>& directories() {
    // clang-format off
    static const std::vector<Directory> all{
        {"BravilPlaces", cat::BravilPlaces.rows(), {1554, 1076}, 24, 320, 1346, 61, 800, 22,
         {{"Great Chapel of Mara", 3}}},
        {"AnvilPlaces", cat::AnvilPlaces.rows(), {1488, 830}, 26, 123, 1261, 89, 775, 17,
         {{"Chapel of Dibella", 3}, {"The Gold Coast", 3}, {"Heinrich Oaken-Hull's House", 2},
          {"Jesan Sextius' House", 2}, {"Newheim the Portly's House", 2}, {"Pinarus Inventius House", 2},
          {"The Count's Arms", 2}}},
        {"SkingradPlaces", cat::SkingradPlaces.rows(), {1020, 1260}, 36, 70, 961, 253, 1098, 24,
         {{"Hammer and Tongs", 3}, {"Surilie Brothers' House", 3}, {"The Great Chapel of Julianos", 3},
          {"The West Weald", 3}, {"Nerstarel's House", 2}, {"Tamika's House", 2}, {"Two Sister Lodge", 2},
          {"West Weald Inn", 2}}},
        {"ChorrolPlaces", cat::ChorrolPlaces.rows(), {1844, 1176}, 42, 121, 1559, 59, 1055, 31,
         {{"Chapel of Stendarr", 3}, {"Fighters Guild", 3}, {"Vilena Donton's House", 3},
          {"Alberic Litte's House", 2}, {"Chorrol Castle Gate Tower", 2}, {"Modryn Oreyn's House", 2},
          {"Reynald Jemane's House", 2}, {"The Great Forest", 2}}},
        {"CheydinhalPlaces", cat::CheydinhalPlaces.rows(), {1304, 1592}, 30, 108, 1185, 153, 1375, 25,
         {{"The Great Chapel of Arkay", 3}, {"Cheydinhal Fighter's Guild", 2}, {"Riverview", 2},
          {"The Nibenay Basin", 2}}},
        {"LeyawiinPlaces", cat::LeyawiinPlaces.rows(), {1780, 1456}, 30, 201, 1457, 199, 1025, 26,
         {{"The Great Chapel of Zenithar", 3}, {"City Watch Barracks", 2}, {"Velmora", 2}}},
        {"BrumaPlaces", cat::BrumaPlaces.rows(), {1090, 1256}, 28, 205, 961, 161, 1090, 23,
         {{"Great Chapel of Talos", 3}, {"Baenlin's House", 2}, {"Istrius Brolus' House", 2},
          {"The Jerall Mountains", 2}}},
        {"ImperialCityPlaces", cat::ImperialCityPlaces.rows(), {2160, 2167}, 109, 74, 1937, 125, 2052, 98,
         {{"City Isle", 4}, {"Arena", 2}, {"North Watch Tower", 2}, {"Northeast Watch Tower", 2},
          {"Northwest Watch Tower", 2}, {"South Watch Tower", 2}, {"Southeast Watch Tower", 2},
          {"Southwest Watch Tower", 2}, {"The Temple of the One", 2}}},
    };
    // clang-format on
    return all;
}

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. A text that does not
// convert fails the test and yields -1, so the caller can go on with the remaining rows.
int number(std::string_view text) {
    const std::optional<std::int32_t> value = cat::StrToInt(text);
    EXPECT_TRUE(value.has_value()) << "'" << text << "' does not convert";
    return value.value_or(-1);
}

// Gives a row as it appears in failure messages, for example "A Warlock's Luck" 660 509.
std::string describe(const PlaceEntry& row) {
    return "\"" + std::string(row.Name) + "\" " + std::string(row.X) + " " + std::string(row.Y);
}

// GoogleTest finds this by argument-dependent lookup and prints the table's name for a failing
// parameter instead of the bytes of the struct. It has to stay in the namespace of Directory.
void PrintTo(const Directory& d, std::ostream* out) { *out << d.table; }

class CityDirectoryRules : public testing::TestWithParam<Directory> {};

TEST_P(CityDirectoryRules, HoldsItsRowCount) {
    EXPECT_EQ(GetParam().places.size(), GetParam().rows);
}

TEST_P(CityDirectoryRules, StandsInAlphabeticalOrderWithoutExceptions) {
    const auto places = GetParam().places;
    for (std::size_t i = 1; i < places.size(); ++i) {
        // Equal neighbours are allowed, as a name may stand on several rows. Index i - 1 is row i
        // in the message, and index i is row i + 1.
        EXPECT_LE(cat::compareNames(places[i - 1].Name, places[i].Name), 0)
            << "row " << i << " " << describe(places[i - 1]) << " stands before row " << i + 1
            << " " << describe(places[i]);
    }
}

TEST_P(CityDirectoryRules, RepeatsExactlyItsListedNamesAndNoOther) {
    std::map<std::string_view, int> count;
    for (const PlaceEntry& row : GetParam().places) {
        ++count[row.Name];
    }
    std::map<std::string_view, int> repeated;
    for (const auto& [name, rows] : count) {
        if (rows > 1) {
            repeated[name] = rows;
        }
    }
    EXPECT_EQ(count.size(), GetParam().distinctNames);
    // Comparing whole maps fails in both directions: for a repeated name that is not listed, and
    // for a listed name that is missing or has another count.
    EXPECT_EQ(repeated, GetParam().repeatedNames);
}

// Walks the rows once and closes a name when its run ends; meeting a closed name again means its
// rows are split. Leyawiin's "Velmora" is still open at row 11, because row 12 has the same name,
// and is closed at row 12.
TEST_P(CityDirectoryRules, KeepsTheRowsOfOneNameAdjacent) {
    const auto places = GetParam().places;
    std::set<std::string_view> finished;
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_FALSE(finished.contains(places[i].Name))
            << describe(places[i]) << " at row " << i + 1 << " is apart from its namesakes";
        // The test for the last row comes first, so that places[i + 1] is never read past the end.
        if (i + 1 == places.size() || places[i + 1].Name != places[i].Name) {
            finished.insert(places[i].Name);
        }
    }
}

TEST_P(CityDirectoryRules, GivesEveryRowItsOwnPointSoNoRowRepeatsAnother) {
    std::map<std::pair<int, int>, std::string> taken;
    for (const PlaceEntry& row : GetParam().places) {
        // emplace keeps the entry already there when the point is taken, so the message can name
        // the earlier row. As points are compared as numbers, rows of one name must differ in
        // their coordinates too.
        const auto [it, fresh] =
            taken.emplace(std::pair{number(row.X), number(row.Y)}, describe(row));
        EXPECT_TRUE(fresh) << describe(row) << " shares its point with " << it->second;
    }
}

TEST_P(CityDirectoryRules, KeepsNamesFourToThirtySixPlainCharactersLong) {
    for (const PlaceEntry& row : GetParam().places) {
        EXPECT_GE(row.Name.size(), 4u) << describe(row);
        EXPECT_LE(row.Name.size(), 36u) << describe(row);
        // Ranges are spelled out so that the result does not depend on the locale. The apostrophe
        // and the hyphen are needed for names such as "Bazur Gro-Gharz's House".
        const bool plain = std::all_of(row.Name.begin(), row.Name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == ' ' || c == '\'' || c == '-';
        });
        EXPECT_TRUE(plain) << describe(row);
    }
}

// One range serves all the cities. The lowest value, 59, occurs in Chorrol, while the largest
// coordinate in these tables is 2052, so the upper limit is not reached here.
TEST_P(CityDirectoryRules, WritesCoordinatesAsPlainDecimalsFrom59To2945) {
    for (const PlaceEntry& row : GetParam().places) {
        for (const std::string_view text : {row.X, row.Y}) {
            const bool digits =
                std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
            EXPECT_TRUE(digits) << describe(row);
            EXPECT_TRUE(text.size() >= 2 && text.size() <= 4) << describe(row);
            // No leading zero, so each number has a single spelling; a zero on its own is already
            // ruled out by the length of two to four.
            EXPECT_NE(text.front(), '0') << describe(row);
            const int value = number(text);
            EXPECT_TRUE(value >= 59 && value <= 2945) << describe(row);
        }
    }
}

TEST_P(CityDirectoryRules, PutsEveryPointInsideItsPicture) {
    const Directory& d = GetParam();
    for (const PlaceEntry& row : d.places) {
        const int x = number(row.X);
        const int y = number(row.Y);
        // Width and height are exclusive limits: in Bravil's picture of 1554 by 1076 the last
        // valid point is (1553, 1075).
        EXPECT_TRUE(x >= 0 && x < d.picture.width && y >= 0 && y < d.picture.height)
            << describe(row);
    }
}

TEST_P(CityDirectoryRules, ReachesExactlyItsCoordinateRanges) {
    const Directory& d = GetParam();
    std::vector<int> xs;
    std::vector<int> ys;
    for (const PlaceEntry& row : d.places) {
        xs.push_back(number(row.X));
        ys.push_back(number(row.Y));
    }
    // Must stop the test, because the minimum or maximum of an empty vector is its end iterator,
    // which may not be dereferenced.
    ASSERT_FALSE(xs.empty());
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), d.minX);
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), d.maxX);
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), d.minY);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), d.maxY);
}

TEST_P(CityDirectoryRules, BelongsToTheCityMapOfItsPictureSize) {
    const Directory& d = GetParam();
    // Finds the city by the address of its rows, not by equal content, so the entry in
    // CityDirectories has to refer to this very table.
    const auto city = std::find_if(
        cat::CityDirectories.begin(), cat::CityDirectories.end(),
        [&](const cat::CityDirectory& c) { return c.places.data() == d.places.data(); });
    // An ASSERT, since the lines below dereference the iterator.
    ASSERT_NE(city, cat::CityDirectories.end());
    EXPECT_EQ(city->size.width, d.picture.width);
    EXPECT_EQ(city->size.height, d.picture.height);
}

TEST_P(CityDirectoryRules, ListsItsNamesInStoredOrderWithTheLastEntryForTheLastRow) {
    const auto places = GetParam().places;
    const std::vector<std::string_view> list = cat::listContent(places);
    // Stops the test on a different length, as the loop uses one index for both sequences.
    ASSERT_EQ(list.size(), places.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i], places[i].Name) << "list position " << i;
    }
    // List positions count from 0 and rows from 1. With Bravil's 24 rows, position 0 gives row 1
    // and position 23 gives row 24, while 24 and -1 lie outside the list and give no row.
    const int last = static_cast<int>(places.size()) - 1;
    EXPECT_EQ(cat::rowForListPosition(0, places.size()), std::optional<std::size_t>{1});
    EXPECT_EQ(cat::rowForListPosition(last, places.size()), std::optional{places.size()});
    EXPECT_EQ(cat::rowForListPosition(last + 1, places.size()), std::nullopt);
    EXPECT_EQ(cat::rowForListPosition(-1, places.size()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(EveryCity, CityDirectoryRules, testing::ValuesIn(directories()),
                         [](const testing::TestParamInfo<Directory>& info) {
                             // The table's name becomes part of the test's name, so it may hold
                             // only letters, digits and underscores and must differ between the
                             // parameters.
                             return std::string(info.param.table);
                         });

// Goes through CityDirectories rather than the list above, so rows of a city added there alone
// would show. The sum is 24 + 26 + 36 + 42 + 30 + 30 + 28 + 109 = 325.
TEST(CityDirectories, HoldTogether325Rows) {
    std::size_t total = 0;
    for (const cat::CityDirectory& city : cat::CityDirectories) {
        total += city.places.size();
    }
    EXPECT_EQ(total, 325u);
}

struct QuotedRow {
    std::string_view table;
    std::span<const PlaceEntry> places;
    // Counts from 1, so 0 is not a valid value; the test reads places[row - 1].
    std::size_t row;
    PlaceEntry entry;
};

void PrintTo(const QuotedRow& q, std::ostream* out) { *out << q.table << " row " << q.row; }

// Takes one quoted row per test, so a wrong row is reported under its own name and does not hide
// the others.
class QuotedCityRows : public testing::TestWithParam<QuotedRow> {};

TEST_P(QuotedCityRows, StandsAtItsRowCharacterForCharacter) {
    const QuotedRow& q = GetParam();
    // Checked before the access, so a table that has become too short fails the test instead of
    // being read past its end.
    ASSERT_LE(q.row, q.places.size());
    const PlaceEntry& row = q.places[q.row - 1];
    // Coordinates are compared as text, like the name, so a different spelling of the same number
    // fails as well.
    EXPECT_EQ(row.Name, q.entry.Name);
    EXPECT_EQ(row.X, q.entry.X);
    EXPECT_EQ(row.Y, q.entry.Y);
}

// clang-format off
const QuotedRow quotedRows[] = {
    {"BravilPlaces",       cat::BravilPlaces.rows(),         1, {"A Warlock's Luck",                    "660",  "509"}},
    {"BravilPlaces",       cat::BravilPlaces.rows(),         2, {"Aleran Locke's House",                "528",  "394"}},
    {"BravilPlaces",       cat::BravilPlaces.rows(),         3, {"Andragil's House",                    "760",  "335"}},
    {"BravilPlaces",       cat::BravilPlaces.rows(),         9, {"Great Chapel of Mara",                "320",  "250"}},
    {"BravilPlaces",       cat::BravilPlaces.rows(),        10, {"Great Chapel of Mara",                "355",  "289"}},
    {"BravilPlaces",       cat::BravilPlaces.rows(),        11, {"Great Chapel of Mara",                "321",  "325"}},
    {"AnvilPlaces",        cat::AnvilPlaces.rows(),          1, {"Abandoned House",                     "613",  "415"}},
    {"AnvilPlaces",        cat::AnvilPlaces.rows(),          2, {"Anvil Mages Guild",                   "756",  "360"}},
    {"AnvilPlaces",        cat::AnvilPlaces.rows(),          3, {"Arvena Thelas' House",                "523",  "204"}},
    {"SkingradPlaces",     cat::SkingradPlaces.rows(),       1, {"All Things Alchemical",               "469",  "348"}},
    {"SkingradPlaces",     cat::SkingradPlaces.rows(),       2, {"Ambroise Canne's House",              "166",  "1003"}},
    {"SkingradPlaces",     cat::SkingradPlaces.rows(),       3, {"Bernadette Peneles' House",           "370",  "1065"}},
    {"ChorrolPlaces",      cat::ChorrolPlaces.rows(),        1, {"Alberic Litte's House",               "311",  "785"}},
    {"ChorrolPlaces",      cat::ChorrolPlaces.rows(),        2, {"Alberic Litte's House",               "357",  "711"}},
    {"ChorrolPlaces",      cat::ChorrolPlaces.rows(),        3, {"Arborwatch - My House",               "681",  "473"}},
    {"ChorrolPlaces",      cat::ChorrolPlaces.rows(),       42, {"Vilena Donton's House",               "989",  "407"}},
    {"CheydinhalPlaces",   cat::CheydinhalPlaces.rows(),     1, {"Abandoned House",                     "1094", "1004"}},
    {"CheydinhalPlaces",   cat::CheydinhalPlaces.rows(),     2, {"Aldos Othran's House",                "935",  "1152"}},
    {"CheydinhalPlaces",   cat::CheydinhalPlaces.rows(),     3, {"Bazur Gro-Gharz's House",             "1085", "769"}},
    {"LeyawiinPlaces",     cat::LeyawiinPlaces.rows(),       1, {"Ahdarji's House",                     "981",  "711"}},
    {"LeyawiinPlaces",     cat::LeyawiinPlaces.rows(),       2, {"Alval Uvani's House",                 "917",  "1025"}},
    {"LeyawiinPlaces",     cat::LeyawiinPlaces.rows(),       3, {"Best Goods and Guarantees",           "825",  "199"}},
    {"LeyawiinPlaces",     cat::LeyawiinPlaces.rows(),      11, {"Velmora",                             "1365", "287"}},
    {"LeyawiinPlaces",     cat::LeyawiinPlaces.rows(),      12, {"Velmora",                             "1437", "453"}},
    {"BrumaPlaces",        cat::BrumaPlaces.rows(),          1, {"Arnora's House",                      "676",  "1090"}},
    {"BrumaPlaces",        cat::BrumaPlaces.rows(),          2, {"Baenlin's House",                     "889",  "369"}},
    {"BrumaPlaces",        cat::BrumaPlaces.rows(),          3, {"Baenlin's House",                     "951",  "415"}},
    {"ImperialCityPlaces", cat::ImperialCityPlaces.rows(),   1, {"A Fighting Chance",                   "1580", "599"}},
    {"ImperialCityPlaces", cat::ImperialCityPlaces.rows(),   2, {"Adrain Decanius' House",              "365",  "565"}},
    {"ImperialCityPlaces", cat::ImperialCityPlaces.rows(),   3, {"Algot's House",                       "480",  "1607"}},
    {"ImperialCityPlaces", cat::ImperialCityPlaces.rows(),  42, {"Jensine's 'Good as New' Merchandise", "1692", "445"}},
    {"ImperialCityPlaces", cat::ImperialCityPlaces.rows(), 109, {"Wemeek's House",                      "587",  "594"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GivenRows, QuotedCityRows, testing::ValuesIn(quotedRows),
                         [](const testing::TestParamInfo<QuotedRow>& info) {
                             // The row number is needed because a table appears several times;
                             // table and row together, as in BravilPlacesRow1, must stay unique.
                             return std::string(info.param.table) + "Row" +
                                    std::to_string(info.param.row);
                         });

// Names the rows through row(), which counts from 1, so 42 is the last of the 42 rows. The size is
// asserted first because rows 40 to 42 must exist.
TEST(ChorrolPlaces, EndsWithVilenaDontonsHouseOnThreeRowsWithThreePoints) {
    const auto places = cat::ChorrolPlaces.rows();
    ASSERT_EQ(places.size(), 42u);
    std::set<std::pair<std::string_view, std::string_view>> points;
    for (std::size_t row = 40; row <= 42; ++row) {
        EXPECT_EQ(cat::ChorrolPlaces.row(row).Name, "Vilena Donton's House") << "row " << row;
        points.emplace(cat::ChorrolPlaces.row(row).X, cat::ChorrolPlaces.row(row).Y);
    }
    // The set drops equal pairs, so a size of 3 shows that no two of the three rows share a point.
    EXPECT_EQ(points.size(), 3u);
}

} // namespace
