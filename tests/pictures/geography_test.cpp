#include "tools/mapgen/province/geography.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace velmora::mapgen {
namespace {

// The committed description of the land is what the generator writes from the plan it draws:
// a changed figure in the plan fails here until the document is written again.
TEST(GeographyTest, TheCommittedDocumentIsTheTextTheGeneratorWritesFromThePlan) {
    std::ifstream file(VELMORA_GEOGRAPHY_FILE, std::ios::binary);
    ASSERT_TRUE(file) << VELMORA_GEOGRAPHY_FILE;
    std::ostringstream committed;
    committed << file.rdbuf();
    EXPECT_EQ(committed.str(), geographyText())
        << "write it again: velmora-mapgen --geography docs/geography.md";
}

} // namespace
} // namespace velmora::mapgen
