/*
 * Checks the province place tables, the hover boxes around their points, the doomstone tables and
 * the coordinate parsing against fixed expected values. places() flattens the category tables into
 * one list whose index k matches HoverRegions row k + 1, and the overlap tests lean on that shared
 * order to find a region's table. Coordinates are stored as text, so the range and overlap tests
 * turn them into integers through number(). Table rows count from 1, vector and span indexes from
 * 0.
 */
#include "catalogue/checks.h"
#include "catalogue/doomstones.h"
#include "catalogue/hover_regions.h"
#include "catalogue/ordering.h"
#include "catalogue/pictures.h"
#include "catalogue/province_places.h"
#include "catalogue/strtoint.h"
#include "catalogue/table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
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
using cat::HoverRegion;
using cat::PlaceEntry;

// Records a failure for bad text and goes on with 0, since an ASSERT cannot be used in a function
// that returns a value. A range failure that follows may therefore stem from that 0 and not from
// the tables.
int number(std::string_view text) {
    const std::optional<std::int32_t> value = cat::StrToInt(text);
    EXPECT_TRUE(value.has_value()) << '"' << text << "\" is no decimal integer";
    return value.value_or(0);
}

// A province row together with where it stands: its table's caption and its row number there.
struct Place {
    std::string_view table;
    std::size_t row;
    const PlaceEntry* entry;
};

std::string describe(const Place& p) {
    return std::string(p.table) + " row " + std::to_string(p.row) + " \"" +
           std::string(p.entry->Name) + "\" (" + std::string(p.entry->X) + ", " +
           std::string(p.entry->Y) + ")";
}

// All 350 province rows in the order of HoverRegions.
const std::vector<Place>& places() {
    // Built once, on the first call, and shared after that. The entries point into the spans of
    // CategoryTables and hold no copies, so those tables have to outlive the list.
    static const std::vector<Place> all = [] {
        std::vector<Place> v;
        for (const cat::CategoryTable& table : cat::CategoryTables) {
            for (std::size_t i = 0; i < table.places.size(); ++i) {
                // Rows count from 1 within each table: the first Cities row is stored as row 1
                // although it is the 318th entry of the list.
                v.push_back({table.caption, i + 1, &table.places[i]});
            }
        }
        return v;
    }();
    return all;
}

// Expected size and coordinate extremes of one table. The limits are the outermost points
// themselves and not the borders of their hover boxes: Elven Ruins starts at x 175, while its
// leftmost box starts at 164.
struct TableRules {
    std::string_view caption;
    std::size_t rows;
    int minX, maxX, minY, maxY;
};

void PrintTo(const TableRules& t, std::ostream* out) { *out << t.caption; }

class ProvinceTableRules : public ::testing::TestWithParam<TableRules> {
protected:
    // Finds the table by caption, whatever its position. An unknown caption records a failure and
    // yields an empty span; the range test then stops at its ASSERT before it reads rows[0].
    std::span<const PlaceEntry> placesOfTable() const {
        for (const cat::CategoryTable& table : cat::CategoryTables) {
            if (table.caption == GetParam().caption) {
                return table.places;
            }
        }
        ADD_FAILURE() << "no table listed under " << GetParam().caption;
        return {};
    }
};

TEST_P(ProvinceTableRules, HoldsItsRowCount) { EXPECT_EQ(placesOfTable().size(), GetParam().rows); }

// The extremes must be hit exactly, so an outermost point moved inwards fails just as one moved
// outwards does. A change that stays between the extremes goes unnoticed here.
TEST_P(ProvinceTableRules, ReachesExactlyItsCoordinateRanges) {
    const std::span<const PlaceEntry> rows = placesOfTable();
    ASSERT_FALSE(rows.empty());
    int minX = number(rows[0].X), maxX = minX, minY = number(rows[0].Y), maxY = minY;
    for (const PlaceEntry& row : rows) {
        minX = std::min(minX, number(row.X));
        maxX = std::max(maxX, number(row.X));
        minY = std::min(minY, number(row.Y));
        maxY = std::max(maxY, number(row.Y));
    }
    EXPECT_EQ(minX, GetParam().minX);
    EXPECT_EQ(maxX, GetParam().maxX);
    EXPECT_EQ(minY, GetParam().minY);
    EXPECT_EQ(maxY, GetParam().maxY);
}

// In the order in which HoverRegions joins the tables.
INSTANTIATE_TEST_SUITE_P(Each, ProvinceTableRules,
                         ::testing::Values(TableRules{"Elven Ruins", 50, 175, 2891, 241, 2191},
                                           TableRules{"Daedric Shrines", 15, 246, 2671, 228, 2015},
                                           TableRules{"Landmarks", 9, 1050, 2559, 186, 1728},
                                           TableRules{"Settlements", 31, 295, 2457, 223, 2285},
                                           TableRules{"Fort Ruins", 50, 201, 2829, 384, 2359},
                                           TableRules{"Caves", 89, 294, 2817, 249, 2453},
                                           TableRules{"Mines", 25, 328, 2934, 295, 2345},
                                           TableRules{"Camps", 32, 268, 2836, 393, 2453},
                                           TableRules{"Inns", 16, 321, 2520, 300, 2238},
                                           TableRules{"Cities", 33, 280, 2444, 284, 2280}),
                         [](const ::testing::TestParamInfo<TableRules>& info) {
                             // Test names may not contain blanks, so Elven Ruins becomes
                             // ElvenRuins. std::remove moves the kept characters forward and
                             // returns their new end; erase then cuts off the leftover tail.
                             std::string name(info.param.caption);
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

// The order matters beyond this test, because HoverRegions numbers its rows through the joined
// tables. The nine tables before Cities hold 317 rows, so Cities row 7 is HoverRegions row 324.
// Reordering or resizing an earlier table shifts the row numbers written out in the tests below.
TEST(ProvinceTables, JoinTheHoverRegionsInTheGivenOrderWith350RowsInAll) {
    const std::array<std::string_view, 10> expected{
        "Elven Ruins", "Daedric Shrines", "Landmarks", "Settlements", "Fort Ruins",
        "Caves",       "Mines",           "Camps",     "Inns",        "Cities"};
    std::vector<std::string_view> captions;
    captions.reserve(cat::CategoryTables.size());
    for (const cat::CategoryTable& table : cat::CategoryTables) {
        captions.push_back(table.caption);
    }
    EXPECT_EQ(captions, std::vector<std::string_view>(expected.begin(), expected.end()));
    EXPECT_EQ(places().size(), 350u);
}

// The three neighbouring pairs that stand out of alphabetical order, as (table, earlier row).
const std::set<std::pair<std::string_view, std::size_t>> SwappedPairs{
    {"Caves", 52}, {"Caves", 78}, {"Mines", 16}};

// Compares the whole set of inversions, so a new disorder fails and so does a listed pair that has
// been put right. Equal neighbours are not counted here; the strict comparison in the next test
// catches them.
TEST(ProvinceTables, StandAlphabeticallyExceptForThreeNeighbouringPairs) {
    std::set<std::pair<std::string_view, std::size_t>> inversions;
    for (std::size_t k = 1; k < places().size(); ++k) {
        const Place& earlier = places()[k - 1];
        const Place& later = places()[k];
        // Neighbours in the joined list may belong to different tables, such as the last Elven
        // Ruins row and the first Daedric Shrines row. Order is required within a table alone.
        if (earlier.table == later.table &&
            cat::compareNames(earlier.entry->Name, later.entry->Name) > 0) {
            inversions.insert({earlier.table, earlier.row});
        }
    }
    EXPECT_EQ(inversions, SwappedPairs);
}

TEST(ProvinceTables, BecomeFullySortedOnceTheThreePairsAreSwappedBack) {
    for (const cat::CategoryTable& table : cat::CategoryTables) {
        std::vector<std::string_view> names;
        for (const PlaceEntry& row : table.places) {
            names.push_back(row.Name);
        }
        for (const auto& [caption, row] : SwappedPairs) {
            if (caption == table.caption) {
                // The set holds the earlier row counted from 1. For Caves 52 this swaps names[51]
                // and names[52], which are rows 52 and 53.
                std::swap(names[row - 1], names[row]);
            }
        }
        for (std::size_t i = 1; i < names.size(); ++i) {
            EXPECT_LT(cat::compareNames(names[i - 1], names[i]), 0)
                << table.caption << " rows " << i << " and " << i + 1 << ": \"" << names[i - 1]
                << "\", \"" << names[i] << '"';
        }
    }
}

// Uniqueness is required across the tables and not just within one. insert().second is false when
// the key is already there. Points are compared as integers, so 486 and 0486 would count as the
// same coordinate.
TEST(ProvinceTables, NeverRepeatANameOrAPoint) {
    std::set<std::string_view> names;
    std::set<std::pair<int, int>> points;
    for (const Place& p : places()) {
        EXPECT_TRUE(names.insert(p.entry->Name).second) << "name again at " << describe(p);
        EXPECT_TRUE(points.insert({number(p.entry->X), number(p.entry->Y)}).second)
            << "point again at " << describe(p);
    }
}

TEST(ProvinceTables, KeepNamesFourToThirtySixPlainCharactersLong) {
    for (const Place& p : places()) {
        const std::string_view name = p.entry->Name;
        EXPECT_TRUE(name.size() >= 4 && name.size() <= 36) << describe(p);
        // Spelled-out ASCII ranges keep the check independent of the locale. A blank is allowed at
        // any position, so the name at Mines row 21 passes with the blank at its end.
        const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == ' ' || c == '\'' || c == '-';
        });
        EXPECT_TRUE(plain) << describe(p);
    }
}

struct QuotedRow {
    const char* where;
    const PlaceEntry& row;
    std::string_view name;
    std::string_view x;
    std::string_view y;
};

// Names and coordinates are compared as stored text, including the blank at the end of Mines row
// 21, so any respelling in a table has to be matched here. Each table is sampled at its first
// three rows, and some at further rows.
TEST(ProvinceTables, HoldTheGivenRowsCharacterForCharacter) {
    const QuotedRow cases[] = {
        {"ElvenRuins 1", cat::ElvenRuins.row(1), "Anga", "1920", "486"},
        {"ElvenRuins 2", cat::ElvenRuins.row(2), "Anutwyll", "2006", "1488"},
        {"ElvenRuins 3", cat::ElvenRuins.row(3), "Arpenia", "2366", "1952"},
        {"DaedricShrines 1", cat::DaedricShrines.row(1), "Azura's Shrine", "2365", "373"},
        {"DaedricShrines 2", cat::DaedricShrines.row(2), "Boethia's Shrine", "2644", "990"},
        {"DaedricShrines 3", cat::DaedricShrines.row(3), "Clavicu's Viles Shrine", "1520", "1070"},
        {"Landmarks 1", cat::Landmarks.row(1), "Cloud Top", "1050", "440"},
        {"Landmarks 2", cat::Landmarks.row(2), "Dive Rock", "2544", "343"},
        {"Landmarks 3", cat::Landmarks.row(3), "Dragonclaws Rock", "1921", "186"},
        {"Settlements 1", cat::Settlements.row(1), "Aleswell", "1700", "609"},
        {"Settlements 2", cat::Settlements.row(2), "Applewatch", "1654", "290"},
        {"Settlements 3", cat::Settlements.row(3), "Blankenmarch", "2345", "2119"},
        {"FortRuins 1", cat::FortRuins.row(1), "Arkved's Tower", "2278", "971"},
        {"FortRuins 2", cat::FortRuins.row(2), "Crowhaven", "201", "1369"},
        {"FortRuins 3", cat::FortRuins.row(3), "Fathis Aren's Tower", "2074", "1683"},
        {"Caves 1", cat::Caves.row(1), "Amelion Tomb", "2275", "2175"},
        {"Caves 2", cat::Caves.row(2), "Arrowshaft Cavern", "2790", "1283"},
        {"Caves 3", cat::Caves.row(3), "Barren Cave", "2246", "710"},
        {"Caves 6", cat::Caves.row(6), "Bleak Flats Cave", "1090", "1151"},
        {"Mines 1", cat::Mines.row(1), "Abandoned Mine", "2934", "1411"},
        {"Mines 2", cat::Mines.row(2), "Barren Mine", "2407", "1875"},
        {"Mines 3", cat::Mines.row(3), "Belletors Folly", "585", "1490"},
        {"Mines 21", cat::Mines.row(21), "Pillaged Mine ", "1079", "710"},
        {"Camps 1", cat::Camps.row(1), "Aerins Camp", "2499", "393"},
        {"Camps 2", cat::Camps.row(2), "Atrene Camp", "268", "1348"},
        {"Camps 3", cat::Camps.row(3), "Bawnwatch Camp", "2174", "1621"},
        {"Inns 1", cat::Inns.row(1), "Bay Roan Stables", "2056", "1496"},
        {"Inns 2", cat::Inns.row(2), "Black Waterside Stables", "2369", "684"},
        {"Inns 3", cat::Inns.row(3), "Brina Cross Inn", "354", "1375"},
        {"Inns 9", cat::Inns.row(9), "Horse Whisperer Stables", "321", "1480"},
        {"Cities 1", cat::Cities.row(1), "Anvil Castle Gate", "354", "1539"},
        {"Cities 2", cat::Cities.row(2), "Anvil Dock Gate", "291", "1523"},
        {"Cities 3", cat::Cities.row(3), "Anvil Ligthouse", "280", "1556"},
        {"Cities 4", cat::Cities.row(4), "Anvil Main Gate", "328", "1499"},
        {"Cities 7", cat::Cities.row(7), "Bruma North Gate", "1771", "284"},
        {"Cities 10", cat::Cities.row(10), "Castle Bruma", "1760", "300"},
        {"Cities 33", cat::Cities.row(33), "Skingrad West Gate", "1124", "1288"},
    };
    for (const QuotedRow& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(c.row.Name, c.name);
        EXPECT_EQ(c.row.X, c.x);
        EXPECT_EQ(c.row.Y, c.y);
    }
}

// Pins the names behind SwappedPairs to their rows: Nonwyll Cavern stands at Caves row 52, before
// Newt Cave at row 53. Inserting a row above such a pair means new numbers both here and in the
// set.
TEST(ProvinceTables, HoldTheOutOfOrderPairsWhereTheyAreNamed) {
    const std::pair<const PlaceEntry&, std::string_view> cases[] = {
        {cat::Caves.row(52), "Nonwyll Cavern"},    {cat::Caves.row(53), "Newt Cave"},
        {cat::Caves.row(78), "Timberscar Hollow"}, {cat::Caves.row(79), "Tidewater Cave"},
        {cat::Mines.row(16), "Forsaken Mine"},     {cat::Mines.row(17), "Flooded Mine"},
    };
    for (const auto& [row, name] : cases) {
        EXPECT_EQ(row.Name, name);
    }
}

// A hover box as integers. The four values are border lines; the tests count the pixels strictly
// between them as inside.
struct Box {
    int left, right, top, bottom;
};

Box boxOf(const HoverRegion& r) {
    return {number(r.Left), number(r.Right), number(r.Top), number(r.Bottom)};
}

// The pixels two boxes have in common, bounds inclusive; empty when first > last on an axis.
struct Shared {
    int firstX, lastX, firstY, lastY;
    bool empty() const { return firstX > lastX || firstY > lastY; }
};

// Borders lie outside a box, hence one pixel in from the larger left and the smaller right. Boxes
// with borders 1760 to 1782 and 1749 to 1771 share columns 1761 to 1770. Boxes that merely touch
// share nothing: borders 0 to 22 and 22 to 44 give first 23 and last 21.
Shared sharedPixels(const Box& a, const Box& b) {
    return {std::max(a.left, b.left) + 1, std::min(a.right, b.right) - 1,
            std::max(a.top, b.top) + 1, std::min(a.bottom, b.bottom) - 1};
}

// Each border lies 11 pixels from the point: x 1920 gives 1909 and 1931, with 21 columns between
// them. Matching row k + 1 against places()[k] also confirms the shared order that the overlap
// tests rely on.
TEST(HoverRegions, GiveEveryProvincePlaceItsBoxInTheSameOrder) {
    ASSERT_EQ(cat::HoverRegions.count(), places().size());
    for (std::size_t k = 0; k < places().size(); ++k) {
        const PlaceEntry& place = *places()[k].entry;
        const HoverRegion& region = cat::HoverRegions.row(k + 1);
        SCOPED_TRACE(describe(places()[k]));
        EXPECT_EQ(region.Name, place.Name);
        // Compared as text, so the stored border must look just as std::to_string writes it,
        // without a leading zero, plus sign or blank.
        EXPECT_EQ(std::string(region.Left.view()), std::to_string(number(place.X) - 11));
        EXPECT_EQ(std::string(region.Right.view()), std::to_string(number(place.X) + 11));
        EXPECT_EQ(std::string(region.Top.view()), std::to_string(number(place.Y) - 11));
        EXPECT_EQ(std::string(region.Bottom.view()), std::to_string(number(place.Y) + 11));
    }
}

// The first and last rows fix both ends of the joined list. The rows checked by name at the end
// are the ones the overlap tests use by number: row 310 is Inns row 9, after the 301 rows of the
// eight tables before Inns.
TEST(HoverRegions, StartWithAngaAndEndWithSkingradWestGate) {
    struct Case {
        std::size_t row;
        std::string_view name, left, right, top, bottom;
    };
    const Case cases[] = {
        {1, "Anga", "1909", "1931", "475", "497"},
        {350, "Skingrad West Gate", "1113", "1135", "1277", "1299"},
    };
    for (const Case& c : cases) {
        const HoverRegion& r = cat::HoverRegions.row(c.row);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(r.Name, c.name);
        EXPECT_EQ(r.Left.view(), c.left);
        EXPECT_EQ(r.Right.view(), c.right);
        EXPECT_EQ(r.Top.view(), c.top);
        EXPECT_EQ(r.Bottom.view(), c.bottom);
    }
    EXPECT_EQ(cat::HoverRegions.row(310).Name, "Horse Whisperer Stables");
    EXPECT_EQ(cat::HoverRegions.row(321).Name, "Anvil Main Gate");
    EXPECT_EQ(cat::HoverRegions.row(324).Name, "Bruma North Gate");
    EXPECT_EQ(cat::HoverRegions.row(327).Name, "Castle Bruma");
}

// The edges follow from the table extremes: 175 - 11 = 164, 2934 + 11 = 2945, 186 - 11 = 175 and
// 2453 + 11 = 2464. Moving an outermost place therefore affects both this test and the parameters
// of ProvinceTableRules.
TEST(HoverRegions, ReachTheEdgesGivenForTheProvinceMapAndNoFurther) {
    int left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    for (const HoverRegion& r : cat::HoverRegions) {
        const Box b = boxOf(r);
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        top = std::min(top, b.top);
        bottom = std::max(bottom, b.bottom);
    }
    EXPECT_EQ(left, 164);
    EXPECT_EQ(right, 2945);
    EXPECT_EQ(top, 175);
    EXPECT_EQ(bottom, 2464);
    // Strictly less, because pixel columns count from 0 and the last one is width - 1.
    EXPECT_LT(right, cat::ProvinceMapSize.width);
    EXPECT_LT(bottom, cat::ProvinceMapSize.height);
}

struct Overlap {
    std::size_t earlier, later; // HoverRegions rows
    Shared pixels;
};

// Compares each region with those after it, so a pair is found once, lower row first, and no
// region meets itself. For 350 regions that makes 350 * 349 / 2 = 61075 comparisons.
std::vector<Overlap> overlaps() {
    std::vector<Overlap> found;
    for (std::size_t a = 1; a <= cat::HoverRegions.count(); ++a) {
        for (std::size_t b = a + 1; b <= cat::HoverRegions.count(); ++b) {
            const Shared s =
                sharedPixels(boxOf(cat::HoverRegions.row(a)), boxOf(cat::HoverRegions.row(b)));
            if (!s.empty()) {
                found.push_back({a, b, s});
            }
        }
    }
    return found;
}

TEST(HoverRegions, ShareMapPixelsInExactlyTenPairsNineOfThemAcrossTables) {
    const std::vector<Overlap> found = overlaps();
    std::vector<std::pair<std::size_t, std::size_t>> within;
    int innsWithCities = 0;
    for (const Overlap& o : found) {
        const Place& a = places()[o.earlier - 1];
        const Place& b = places()[o.later - 1];
        SCOPED_TRACE(describe(a) + " and " + describe(b));
        if (a.table == b.table) {
            within.push_back({o.earlier, o.later});
        }
        // The comparison adds 1 or 0. Testing one order is enough: Inns fill rows 302 to 317 and
        // Cities rows 318 to 350, and the lower row comes first in a pair.
        innsWithCities += a.table == "Inns" && b.table == "Cities";
    }
    EXPECT_EQ(found.size(), 10u);
    EXPECT_EQ(within, (std::vector<std::pair<std::size_t, std::size_t>>{{324, 327}}));
    EXPECT_EQ(innsWithCities, 6);
}

// For the second pair, the points (321, 1480) and (328, 1499) give columns 317 + 1 to 332 - 1 and
// rows 1488 + 1 to 1491 - 1, a strip two pixels high.
TEST(HoverRegions, ShareExactlyTheGivenPixelsInTheTwoNamedPairs) {
    struct Case {
        std::size_t earlier, later;
        Shared pixels;
    };
    const Case cases[] = {
        {324, 327, {1761, 1770, 290, 294}}, // Bruma North Gate, Castle Bruma
        {310, 321, {318, 331, 1489, 1490}}, // Horse Whisperer Stables, Anvil Main Gate
    };
    const std::vector<Overlap> found = overlaps();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(cat::HoverRegions.row(c.earlier).Name) + " and " +
                     std::string(cat::HoverRegions.row(c.later).Name));
        const auto it = std::find_if(found.begin(), found.end(), [&](const Overlap& o) {
            return o.earlier == c.earlier && o.later == c.later;
        });
        // Has to end the test, because the checks below would otherwise dereference end().
        ASSERT_NE(it, found.end());
        EXPECT_EQ(it->pixels.firstX, c.pixels.firstX);
        EXPECT_EQ(it->pixels.lastX, c.pixels.lastX);
        EXPECT_EQ(it->pixels.firstY, c.pixels.firstY);
        EXPECT_EQ(it->pixels.lastY, c.pixels.lastY);
    }
}

// A template because the two doomstone tables have different row types; Stone is deduced from the
// span that rows() returns. A stone exactly on a border passes, in line with the exclusive borders
// in sharedPixels().
template <class Stone> void expectNoStoneInsideABox(std::span<const Stone> stones) {
    for (const Stone& stone : stones) {
        const int x = number(stone.X);
        const int y = number(stone.Y);
        for (const HoverRegion& r : cat::HoverRegions) {
            const Box b = boxOf(r);
            EXPECT_FALSE(b.left < x && x < b.right && b.top < y && y < b.bottom)
                << stone.Name << " lies in the box of " << r.Name;
        }
    }
}

TEST(HoverRegions, LeaveEveryDoomstonePointUncovered) {
    expectNoStoneInsideABox(cat::HeavenlyDoomstones.rows());
    expectNoStoneInsideABox(cat::BirthsignDoomstones.rows());
}

// Cells must be filled without gaps, so nothing but empty cells may follow the first empty one. If
// no cell is empty, the search returns end() and the check over the empty remainder holds.
template <class Stone> void expectEffectsFilledFromTheFirstCell(std::span<const Stone> stones) {
    for (const Stone& stone : stones) {
        SCOPED_TRACE(stone.Name);
        const auto effects = stone.effects();
        const auto firstEmpty = std::find(effects.begin(), effects.end(), std::string_view{});
        EXPECT_NE(firstEmpty, effects.begin()) << "no effect at all";
        EXPECT_TRUE(std::all_of(firstEmpty, effects.end(), [](std::string_view e) {
            return e.empty();
        })) << "an empty cell between two effects";
        for (auto it = effects.begin(); it != effects.end(); ++it) {
            if (*it != "Or") {
                continue;
            }
            // The position tests come first so that no neighbour is read beyond either end. An Or
            // fails when it stands first or last, beside an empty cell or beside another Or.
            const bool between = it != effects.begin() && it + 1 != effects.end() &&
                                 !(it - 1)->empty() && !(it + 1)->empty() && *(it - 1) != "Or" &&
                                 *(it + 1) != "Or";
            EXPECT_TRUE(between) << "\"Or\" not between two effects";
        }
    }
}

TEST(Doomstones, FillTheirEffectCellsFromTheFirstOnWithOrOnlyBetweenTwoEffects) {
    expectEffectsFilledFromTheFirstCell(cat::HeavenlyDoomstones.rows());
    expectEffectsFilledFromTheFirstCell(cat::BirthsignDoomstones.rows());
}

// Names are collected in table order, so the expected list depends on that order as well. In the
// Heavenly table the search has to run to the end of each row's cells.
TEST(Doomstones, OfferAlternativesOnlyAtRitualSerpentAndTower) {
    std::vector<std::string_view> withOr;
    for (const cat::BirthsignDoomstone& stone : cat::BirthsignDoomstones) {
        const auto effects = stone.effects();
        if (std::find(effects.begin(), effects.end(), "Or") != effects.end()) {
            withOr.push_back(stone.Name);
        }
    }
    for (const cat::HeavenlyDoomstone& stone : cat::HeavenlyDoomstones) {
        const auto effects = stone.effects();
        EXPECT_EQ(std::find(effects.begin(), effects.end(), "Or"), effects.end()) << stone.Name;
    }
    EXPECT_EQ(withOr, (std::vector<std::string_view>{"Ritual", "Serpent", "Tower"}));
}

TEST(Doomstones, StateTheFameDifferenceInTwoDigits) {
    for (const cat::HeavenlyDoomstone& stone : cat::HeavenlyDoomstones) {
        const std::string_view fame = stone.FameDifference;
        EXPECT_TRUE(fame.size() == 2 && std::all_of(fame.begin(), fame.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; }))
            << stone.Name << ": \"" << fame << '"';
    }
}

// Checks size, extremes and strict alphabetical order in one pass. The ASSERT leaves just this
// helper, so the calling test still goes on to the next table.
template <class Stone>
void expectStoneTable(std::span<const Stone> stones, std::size_t rows, int minX, int maxX, int minY,
                      int maxY) {
    EXPECT_EQ(stones.size(), rows);
    ASSERT_FALSE(stones.empty());
    int loX = number(stones[0].X), hiX = loX, loY = number(stones[0].Y), hiY = loY;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        loX = std::min(loX, number(stones[i].X));
        hiX = std::max(hiX, number(stones[i].X));
        loY = std::min(loY, number(stones[i].Y));
        hiY = std::max(hiY, number(stones[i].Y));
        if (i > 0) {
            EXPECT_LT(cat::compareNames(stones[i - 1].Name, stones[i].Name), 0)
                << stones[i - 1].Name << " before " << stones[i].Name;
        }
    }
    EXPECT_EQ(loX, minX);
    EXPECT_EQ(hiX, maxX);
    EXPECT_EQ(loY, minY);
    EXPECT_EQ(hiY, maxY);
}

TEST(Doomstones, HoldTheirRowCountsAndRangesInAlphabeticalOrder) {
    {
        // Failures inside the helper carry the helper's own position, so the trace tells which
        // table is meant. The enclosing block ends it before the next table starts.
        SCOPED_TRACE("HeavenlyDoomstones");
        expectStoneTable(cat::HeavenlyDoomstones.rows(), 7, 571, 2555, 502, 2172);
    }
    {
        SCOPED_TRACE("BirthsignDoomstones");
        expectStoneTable(cat::BirthsignDoomstones.rows(), 13, 234, 2693, 555, 2443);
    }
}

// Probes both sides of the 32-bit limits. -2147483648 must be accepted although its magnitude is
// one more than INT32_MAX, and the twenty-digit case overflows 64 bits too, so a wider
// intermediate alone would not be enough. Leading zeros pass here, unlike in isCoordinateText().
TEST(StrToInt, AcceptsOnlyASignedDecimalThatFitsThirtyTwoBits) {
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"486", 486},
        {"2945", 2945},
        {"007", 7},
        {"+12", 12},
        {"-12", -12},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1a", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        EXPECT_EQ(cat::StrToInt(c.text), c.expected);
    }
}

// Stricter than StrToInt(): +486 and 059 are refused for their form although their values are in
// range. 58 and 2946 lie just outside the limits.
TEST(CoordinateText, AcceptsTwoToFourPlainDigitsFrom59To2945) {
    struct Case {
        std::string_view text;
        bool accepted;
    };
    const Case cases[] = {
        {"59", true},    {"486", true},    {"2945", true}, {"58", false},  {"2946", false},
        {"9", false},    {"10000", false}, {"059", false}, {"0", false},   {"+486", false},
        {"-486", false}, {"48 6", false},  {"", false},    {"4a6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        EXPECT_EQ(cat::isCoordinateText(c.text), c.accepted);
    }
}

// Coordinates count from 0, so a width of 1020 allows x up to 1019. The malformed row would lie on
// the picture as the number 600; its leading zero alone gets it refused.
TEST(CoordinateText, PutsAPointOnItsPictureOnlyInsideTheWidthAndHeight) {
    struct Case {
        const char* what;
        PlaceEntry row;
        bool onPicture;
    };
    constexpr cat::PictureSize picture{1020, 1260};
    const Case cases[] = {
        {"last column and row", {"Corner", "1019", "1259"}, true},
        {"one past the width", {"Corner", "1020", "600"}, false},
        {"one past the height", {"Corner", "600", "1260"}, false},
        {"malformed coordinate", {"Corner", "0600", "600"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cat::rowsLieOn(std::span<const PlaceEntry>(&c.row, 1), picture), c.onPicture);
    }
}

} // namespace
