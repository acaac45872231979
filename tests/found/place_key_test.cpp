/*
 * Pins down how a place is identified in the record: that catalogue rows turn into distinct,
 * well-formed keys, that a key carries the right table, name and point, and which keys are
 * refused. The first two tests read the real catalogue, so an edit to its rows can call for new
 * values here. The last runs a table of hand-made keys through isWellFormed alone, each refused
 * key being wrong in one way.
 */
#include "catalogue/catalogue.h"
#include "found/place_key.h"
#include "support.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace velmora::found {
namespace {

TEST(PlaceKeys, EveryRowOfTheCatalogueHasAWellFormedKeyOfItsOwn) {
    const std::vector<PlaceKey> keys = everyPlaceKey();
    // 695 rows in all; adding or removing a catalogue row means changing this sum.
    constexpr std::size_t Rows = 350 + 325 + 20;
    EXPECT_EQ(keys.size(), Rows);
    for (const PlaceKey& key : keys) {
        EXPECT_TRUE(isWellFormed(key)) << testing::PrintToString(key);
    }
    // Equal keys collapse in the set, so a single repeated key among the 695 would leave 694 and
    // fail the comparison.
    const std::set<PlaceKey> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), keys.size()) << "two rows of one table share a name and a point";
}

TEST(PlaceKeys, NameTheTableByItsKeyAndThePlaceByNameAndPoint) {
    using catalogue::CategoryId;
    using catalogue::CityId;
    using catalogue::DoomstoneKindId;
    EXPECT_EQ(placeKey(CategoryId::Caves, 1), (PlaceKey{"caves", "Amelion Tomb", 2275, 2175}));
    EXPECT_EQ(placeKey(CategoryId::Caves, 2), (PlaceKey{"caves", "Arrowshaft Cavern", 2790, 1283}));
    EXPECT_EQ(placeKey(DoomstoneKindId::Birthsign, 1),
              (PlaceKey{"birthsign", "Apprentice", 1111, 1341}));
    EXPECT_EQ(placeKey(DoomstoneKindId::Heavenly, 7), (PlaceKey{"heavenly", "Sithian", 682, 1163}));
    const catalogue::CityDirectory& bravil = catalogue::city(CityId::Bravil);
    // Rows count from 1 while the directory's places count from 0, so row 1 is places[0]. The
    // coordinates there are text, hence the key's numbers are turned into text to compare.
    const PlaceKey first = placeKey(CityId::Bravil, 1);
    EXPECT_EQ(first.table, "bravil");
    EXPECT_EQ(first.name, bravil.places[0].Name);
    EXPECT_EQ(std::to_string(first.x), bravil.places[0].X);
    EXPECT_EQ(std::to_string(first.y), bravil.places[0].Y);
}

struct KeyCase {
    const char* what;
    PlaceKey key;
    bool wellFormed;
};

// Prints the description in place of the key, whose name may hold control bytes or broken UTF-8 in
// these cases.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class KeyIsWellFormed : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyIsWellFormed, OnlyWhenTheRecordCanKeepIt) {
    EXPECT_EQ(isWellFormed(GetParam().key), GetParam().wellFormed);
}

// ASCII only, so that a length in bytes is also a length in characters.
std::string repeated(std::size_t bytes) { return std::string(bytes, 'a'); }

// The accepted name with accents ends in U+00A0, the first character past the C1 controls, while
// \xC2\x85 (U+0085) lies among them and is refused. Others sit just over an edge of UTF-8:
// \xED\xA0\x80 would be U+D800, the first surrogate, and \xF4\x90\x80\x80 would be U+110000. The
// name with a NUL gives its length, 3, since a plain literal would end at the NUL and leave a
// well-formed "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyIsWellFormed,
    testing::Values(KeyCase{"a catalogue key", {"fort-ruins", "Fort Ash", 1, 2}, true},
                    KeyCase{"digits in a table key", {"caves2", "Cave", 1, 2}, true},
                    KeyCase{"accents, two- to four-byte characters",
                            {"caves", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x97\xBA \xC2\xA0", -5, 0},
                            true},
                    KeyCase{"the longest name", {"caves", repeated(LongestName), 0, 0}, true},
                    KeyCase{"a name too long", {"caves", repeated(LongestName + 1), 0, 0}, false},
                    KeyCase{"an empty name", {"caves", "", 0, 0}, false},
                    KeyCase{"a tab in the name", {"caves", "a\tb", 0, 0}, false},
                    KeyCase{"a line break in the name", {"caves", "a\nb", 0, 0}, false},
                    KeyCase{"a carriage return in the name", {"caves", "a\r", 0, 0}, false},
                    KeyCase{"NUL in the name", {"caves", std::string("a\0b", 3), 0, 0}, false},
                    KeyCase{"DEL in the name", {"caves", "a\x7F", 0, 0}, false},
                    KeyCase{"a C1 control (next line)", {"caves", "a\xC2\x85", 0, 0}, false},
                    KeyCase{"an overlong slash", {"caves", "a\xC0\xAF", 0, 0}, false},
                    KeyCase{"an overlong three-byte form", {"caves", "a\xE0\x80\xAF", 0, 0}, false},
                    KeyCase{"a surrogate", {"caves", "a\xED\xA0\x80", 0, 0}, false},
                    KeyCase{"past U+10FFFF", {"caves", "a\xF4\x90\x80\x80", 0, 0}, false},
                    KeyCase{"a cut sequence", {"caves", "a\xE2\x82", 0, 0}, false},
                    KeyCase{"a lone continuation byte", {"caves", "\x80", 0, 0}, false},
                    KeyCase{"a byte no UTF-8 has", {"caves", "a\xFF", 0, 0}, false},
                    KeyCase{"an empty table", {"", "Cave", 0, 0}, false},
                    KeyCase{"a caption for a table", {"Caves", "Cave", 0, 0}, false},
                    KeyCase{"a blank in the table", {"fort ruins", "Fort", 0, 0}, false},
                    KeyCase{"a hyphen leading the table", {"-caves", "Cave", 0, 0}, false},
                    KeyCase{"a table key too long", {repeated(33), "Cave", 0, 0}, false}));

} // namespace
} // namespace velmora::found
