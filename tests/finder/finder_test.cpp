/*
 * Runs searches over the real catalogue tables and checks what comes back, in what order, and
 * where each result points. The tests share one index, and each passes a result list that the
 * search fills up to a limit. Two parameterized tests take tables of queries, one with expected
 * first results and one with queries that must find nothing. The ranking tests compare the
 * closeness and order of results, and the location tests go back to the catalogue to confirm that
 * a result's row and caption belong to its name.
 */
#include "catalogue/catalogue.h"
#include "finder/finder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace velmora::finder {
namespace {

// Built on the first call and then shared by the tests in this process, so the tables are indexed
// once. It is handed out as const, so no test can change it for another.
const Index& index() {
    static const Index built;
    return built;
}

// A result as a reader checks it: "Bleak Flats Cave (Caves, row 6)".
std::string describe(const Result& result) {
    return std::string(result.name) + " (" + std::string(result.where.caption) + ", row " +
           std::to_string(result.where.row) + ")";
}

// Gives fewer than count entries when fewer names match, so a comparison with a longer expected
// list fails on size.
std::vector<std::string> firstResults(std::string_view query, std::size_t count) {
    std::vector<Result> out;
    index().search(query, out, count);
    std::vector<std::string> described;
    described.reserve(out.size());
    for (const Result& result : out) {
        described.push_back(describe(result));
    }
    return described;
}

// The total is fixed by hand, so adding or removing a catalogue row means changing it here too.
TEST(FinderIndex, HoldsEveryPlaceDirectoryRowAndDoomstone) { EXPECT_EQ(index().size(), 695U); }

// One query and the results it must begin with. The length of first is also the limit given to the
// search, so a case says nothing about results further down.
struct FirstResults {
    const char* proves;
    std::string_view query;
    std::vector<std::string> first;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FirstResults.
void PrintTo(const FirstResults& c, std::ostream* os) { *os << '"' << c.query << '"'; }

class QueryGives : public testing::TestWithParam<FirstResults> {};

TEST_P(QueryGives, ItsFirstResultsInOrder) {
    const FirstResults& c = GetParam();
    EXPECT_EQ(firstResults(c.query, c.first.size()), c.first) << c.proves;
}

// Expected rows count from 1 within their own list. The slip cases are one edit away from a word:
// wemek lacks an e of Wemeek, lbeak swaps two neighbours, rituel changes a letter and rittual adds
// one. The ark case spans two degrees of closeness: four names with a word that starts with ark,
// then Elderbark, which holds it inside. These are rows of the live tables, so a catalogue edit
// can change the expected results.
INSTANTIATE_TEST_SUITE_P(
    RealTables, QueryGives,
    testing::Values(
        FirstResults{"a word's start finds a cave", "bleak", {"Bleak Flats Cave (Caves, row 6)"}},
        FirstResults{"rows sharing a name come apart by row",
                     "chapel mara",
                     {"Great Chapel of Mara (Bravil, row 9)",
                      "Great Chapel of Mara (Bravil, row 10)",
                      "Great Chapel of Mara (Bravil, row 11)"}},
        FirstResults{
            "a left-out letter is forgiven", "wemek", {"Wemeek's House (Imperial City, row 109)"}},
        FirstResults{"doomstones are found", "ritual", {"Ritual (Birthsign Doomstones, row 7)"}},
        FirstResults{"one name in two cities comes apart by city",
                     "abandoned house",
                     {"Abandoned House (Anvil, row 1)", "Abandoned House (Cheydinhal, row 1)"}},
        FirstResults{"words in any order",
                     "house abandoned",
                     {"Abandoned House (Anvil, row 1)", "Abandoned House (Cheydinhal, row 1)"}},
        FirstResults{"letter case and repeated spaces do not count",
                     "  BLEAK   fLaTs  ",
                     {"Bleak Flats Cave (Caves, row 6)"}},
        FirstResults{"apostrophes vanish from the query",
                     "wemeeks",
                     {"Wemeek's House (Imperial City, row 109)"}},
        FirstResults{"apostrophes vanish from the name",
                     "'good' as new",
                     {"Jensine's 'Good as New' Merchandise (Imperial City, row 42)"}},
        FirstResults{"a hyphened name joined up",
                     "grogharz",
                     {"Bazur Gro-Gharz's House (Cheydinhal, row 3)"}},
        FirstResults{"a hyphened name's second part starts a word",
                     "gharz",
                     {"Bazur Gro-Gharz's House (Cheydinhal, row 3)"}},
        FirstResults{"a hyphen in the query joins too",
                     "gro-gharz",
                     {"Bazur Gro-Gharz's House (Cheydinhal, row 3)"}},
        FirstResults{
            "a swap of neighbours is forgiven", "lbeak", {"Bleak Flats Cave (Caves, row 6)"}},
        FirstResults{"a swap of neighbours inside the word is forgiven",
                     "rtiual",
                     {"Ritual (Birthsign Doomstones, row 7)"}},
        FirstResults{
            "a changed letter is forgiven", "rituel", {"Ritual (Birthsign Doomstones, row 7)"}},
        FirstResults{"a slip is forgiven in a word of four letters",
                     "lsdy",
                     {"Lady (Birthsign Doomstones, row 3)"}},
        FirstResults{
            "a letter too many is forgiven", "rittual", {"Ritual (Birthsign Doomstones, row 7)"}},
        FirstResults{"the whole name comes before a name that starts with it",
                     "arena",
                     {"Arena (Imperial City, row 6)", "Arena (Imperial City, row 7)"}},
        FirstResults{
            "a word at its start before a word found inside another",
            "ark",
            {"Arkved's Tower (Fort Ruins, row 1)", "The Great Chapel of Arkay (Cheydinhal, row 23)",
             "The Great Chapel of Arkay (Cheydinhal, row 24)",
             "The Great Chapel of Arkay (Cheydinhal, row 25)", "Elderbark Camp (Camps, row 12)"}},
        FirstResults{"Turkish capitals find as small letters do",
                     "\u0130MPER\u0130AL",
                     {"Imperial City Bridge Gate (Cities, row 20)"}},
        FirstResults{"a Turkish dotless i finds as an i does",
                     "imper\u0131al c\u0131ty",
                     {"Imperial City Bridge Gate (Cities, row 20)"}},
        FirstResults{"accented letters find the plain ones",
                     "Bl\u00C9\u00C4k Fl\u00E2ts",
                     {"Bleak Flats Cave (Caves, row 6)"}},
        FirstResults{"a typographic apostrophe vanishes as a plain one does",
                     "Wemeek\u2019s",
                     {"Wemeek's House (Imperial City, row 109)"}},
        FirstResults{"ties go by page, then by caption",
                     "house",
                     {"Abandoned House (Anvil, row 1)", "Andragil's House (Bravil, row 3)",
                      "Arnora's House (Bruma, row 1)"}}),
    [](const testing::TestParamInfo<FirstResults>& info) {
        // Numbered by position because a test name may not hold the spaces and punctuation of a
        // query; a case inserted in the middle renumbers those after it.
        return "Case" + std::to_string(info.index);
    });

struct NoResult {
    const char* proves;
    std::string_view query;
};

void PrintTo(const NoResult& c, std::ostream* os) { *os << '"' << c.query << '"'; }

class QueryFindsNothing : public testing::TestWithParam<NoResult> {};

TEST_P(QueryFindsNothing, AndSaysSoWithAnEmptyList) {
    // Starts with three blank results, so the test also proves that a search without matches
    // clears what the list held before.
    std::vector<Result> out(3);
    index().search(GetParam().query, out, 10);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(out.empty()) << GetParam().proves << ": first " << describe(out.front());
}

// The three-letter cases are each one slip from a word in the tables, as cve is from cave, and
// still find nothing, while lsdy with four letters finds Lady above. In blxxk two letters of bleak
// are wrong. For the last case, bleak and house each find names alone, but no name matches both.
INSTANTIATE_TEST_SUITE_P(RealTables, QueryFindsNothing,
                         testing::Values(NoResult{"a name that is nowhere", "xyzzy"},
                                         NoResult{"an empty query", ""},
                                         NoResult{"a query without a letter", " '- -' "},
                                         NoResult{"no slip forgiven in a three-letter word", "cve"},
                                         NoResult{"no slip forgiven in a three-letter word", "mra"},
                                         NoResult{"not even for a letter the names lack", "fxr"},
                                         NoResult{"two slips are not forgiven", "blxxk flats"},
                                         NoResult{"every word must match", "bleak house"}),
                         [](const testing::TestParamInfo<NoResult>& info) {
                             return "Case" + std::to_string(info.index);
                         });

// Relies on the Closeness values being declared from closest to loosest. Equal neighbours are
// allowed, since many names share a degree. The limit of 1000 is above the 695 rows of the index,
// so the lists are not cut short.
TEST(FinderRanking, ClosenessNeverLoosensBackAlongTheList) {
    for (const std::string_view query : {"ark", "mara", "cave", "house", "fort"}) {
        std::vector<Result> out;
        index().search(query, out, 1000);
        // An empty list would skip the loop below and pass without checking anything.
        ASSERT_FALSE(out.empty()) << query;
        for (std::size_t i = 1; i < out.size(); ++i) {
            EXPECT_LE(out[i - 1].closeness, out[i].closeness)
                << query << ": " << describe(out[i - 1]) << " before " << describe(out[i]);
        }
    }
}

TEST(FinderRanking, AShortListIsTheLongListsBeginning) {
    std::vector<Result> all;
    index().search("e", all, 1000);
    // Makes sure that limits up to 50 really cut the list.
    ASSERT_GT(all.size(), 100U);
    for (const std::size_t limit : {1U, 7U, 50U}) {
        std::vector<Result> some;
        index().search("e", some, limit);
        // Stops here on a wrong size, because the loop below indexes some up to limit.
        ASSERT_EQ(some.size(), limit);
        for (std::size_t i = 0; i < limit; ++i) {
            EXPECT_EQ(describe(some[i]), describe(all[i])) << "limit " << limit << ", result " << i;
        }
    }
}

// One name, Ritual, is reached in four ways: whole, by its start (ritu), from its middle (itua)
// and with a letter left out (rtual). at(0) throws on an empty list, so a search that finds
// nothing fails the test instead of reading past the end.
TEST(FinderRanking, TellsEachMatchHowCloseItIs) {
    std::vector<Result> out;
    index().search("ritual", out, 1);
    EXPECT_EQ(out.at(0).closeness, Closeness::ExactName);
    index().search("ritu", out, 1);
    EXPECT_EQ(out.at(0).closeness, Closeness::WordStarts);
    index().search("itua", out, 1);
    EXPECT_EQ(out.at(0).closeness, Closeness::InsideWords);
    index().search("rtual", out, 1);
    EXPECT_EQ(out.at(0).closeness, Closeness::Slips);
    // A hyphen starts a word of its own inside the name.
    index().search("gharz", out, 1);
    EXPECT_EQ(out.at(0).closeness, Closeness::WordStarts);
}

// The row a result names and the caption of its list, read back from the catalogue by the
// record its location names.
struct Row {
    std::string_view name;
    std::string_view caption;
};

// Expects a row of 1 or more: the place lists are indexed from 0, so 1 is taken off, and row 0
// would wrap round to a huge index. stonePlace takes the row as it is.
Row catalogueRow(const Location& where) {
    return std::visit(
        [&](auto id) -> Row {
            using Id = decltype(id);
            // The choice is made at compile time because each lookup accepts only its own kind of
            // id. Taking id by value keeps Id a plain type, which these comparisons need. A
            // further kind of group would fall into the last branch.
            if constexpr (std::is_same_v<Id, catalogue::CategoryId>) {
                const catalogue::CategoryTable& table = catalogue::category(id);
                return {table.places[where.row - 1].Name, table.caption};
            } else if constexpr (std::is_same_v<Id, catalogue::CityId>) {
                const catalogue::CityDirectory& city = catalogue::city(id);
                return {city.places[where.row - 1].Name, city.caption};
            } else {
                const catalogue::DoomstoneKind& kind = catalogue::doomstoneKind(id);
                return {catalogue::stonePlace(kind, where.row).Name, kind.caption};
            }
        },
        where.group);
}

TEST(FinderLocations, LeadBackToTheRowAndButtonOfTheName) {
    std::vector<Result> out;
    index().search("e", out, 1000);
    for (const Result& result : out) {
        // Must stop the test before catalogueRow, which subtracts 1 from the row.
        ASSERT_GE(result.where.row, 1U) << describe(result);
        EXPECT_EQ(catalogueRow(result.where).name, result.name) << describe(result);
        EXPECT_EQ(catalogueRow(result.where).caption, result.where.caption) << describe(result);
    }
}

// Every row, searched by its own name, is among the exact matches, so no name folds in a way
// that hides it.
TEST(FinderLocations, EveryRowIsFoundExactlyByItsOwnName) {
    std::vector<Result> out;
    std::size_t rows = 0;
    auto check = [&](std::string_view name, const Location& where) {
        ++rows;
        index().search(name, out, 1000);
        bool found = false;
        for (const Result& result : out) {
            // Exact matches come first in the ranking, so the first looser result ends the search
            // for this row.
            if (result.closeness != Closeness::ExactName) {
                break;
            }
            // Compares the location and not the name, since several rows can share one: Great
            // Chapel of Mara stands in Bravil rows 9, 10 and 11, and each must be found as itself.
            found = found || result.where == where;
        }
        EXPECT_TRUE(found) << name << " (" << where.caption << ", row " << where.row << ")";
    };
    // The three loops walk the same kinds of table that catalogueRow reads, building each location
    // with a row counted from 1.
    for (const catalogue::CategoryTable& table : catalogue::CategoryTables) {
        for (std::size_t r = 1; r <= table.places.size(); ++r) {
            check(table.places[r - 1].Name, {table.id, table.caption, r});
        }
    }
    for (const catalogue::CityDirectory& city : catalogue::CityDirectories) {
        for (std::size_t r = 1; r <= city.places.size(); ++r) {
            check(city.places[r - 1].Name, {city.id, city.caption, r});
        }
    }
    for (const catalogue::DoomstoneKind& kind : catalogue::DoomstoneKinds) {
        for (std::size_t r = 1; r <= catalogue::stoneCount(kind); ++r) {
            check(catalogue::stonePlace(kind, r).Name, {kind.id, kind.caption, r});
        }
    }
    // Ties the walk to the index: if a table were left out of either one, the counts would differ.
    EXPECT_EQ(rows, index().size());
}

} // namespace
} // namespace velmora::finder
