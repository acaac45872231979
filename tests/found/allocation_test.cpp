#include "found/record.h"
#include "tests/support/counting_new.h"

#include <gtest/gtest.h>
#include <string>

using velmora::testing::allocations;

namespace velmora::found {
namespace {

// A record of huge lines shaped as places (a garbled disk, a hostile file) is passed over line
// by line: none of its names is copied.
TEST(RecordReading, TakesNoMemoryForLinesPastTheBound) {
    constexpr int Lines = 100;
    constexpr std::size_t NameBytes = 64 * 1024;
    std::string text(RecordHeader);
    text += '\n';
    for (int i = 0; i < Lines; ++i) {
        text += "caves\t" + std::string(NameBytes, 'n') + "\t1\t2\n";
    }
    const std::size_t before = allocations;
    const RecordText read = readRecord(text);
    EXPECT_EQ(allocations - before, 0U);
    EXPECT_EQ(read.unreadableLines, static_cast<std::size_t>(Lines));
    EXPECT_TRUE(read.places.empty());
}

} // namespace
} // namespace velmora::found
