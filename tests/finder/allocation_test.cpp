/*
 * Checks how much index searches add to the allocations counter, by reading it before and after a
 * run of queries: nothing when the result list has room, one when it starts empty.
 */
#include "finder/finder.h"
#include "tests/support/counting_new.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using velmora::testing::allocations;

namespace velmora::finder {
namespace {

constexpr std::size_t Limit = 20;

TEST(FinderSearch, AllocatesNothingOnceTheResultListHasItsRoom) {
    const Index index;
    // Both oversized queries, past the index's limits on characters and words, are built before
    // the counter is read.
    const std::string longQuery(3 * Index::MaxQueryChars, 'e');
    std::string manyWords;
    for (std::size_t i = 0; i < 2 * Index::MaxQueryWords; ++i) {
        manyWords += "ho ";
    }
    std::vector<Result> out;
    out.reserve(Limit);
    const std::size_t before = allocations;
    for (const std::string_view query :
         {std::string_view("b"), std::string_view("chapel mara"), std::string_view("wemek"),
          std::string_view("house abandoned"), std::string_view("e"), std::string_view("xyzzy"),
          std::string_view(longQuery), std::string_view(manyWords)}) {
        index.search(query, out, Limit);
    }
    EXPECT_EQ(allocations - before, 0U);
}

TEST(FinderSearch, TakesOnlyTheResultListsRoomWhenItHasNone) {
    const Index index;
    std::vector<Result> out;
    const std::size_t before = allocations;
    index.search("e", out, Limit);
    index.search("house", out, Limit);
    // The first search takes room for the whole list at once, and the second reuses it.
    EXPECT_EQ(allocations - before, 1U);
    EXPECT_EQ(out.size(), Limit);
}

} // namespace
} // namespace velmora::finder
