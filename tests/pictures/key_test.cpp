#include "catalogue/province_places.h"
#include "gui.h"
#include "tools/mapgen/key.h"

#include <QImage>
#include <gtest/gtest.h>
#include <set>

namespace velmora::mapgen {
namespace {

// The key says what every sign of the map means: each category's symbol under its caption,
// once, then the stones, the roads, the tracks and the rivers.
TEST(MapKey, NamesEveryCategoryOnceAndTheOtherSigns) {
    const std::vector<KeyEntry> entries = mapKeyEntries();
    std::set<int> categories;
    for (const KeyEntry& entry : entries) {
        if (entry.sign == KeyEntry::Sign::Place) {
            EXPECT_TRUE(categories.insert(entry.category).second) << entry.category;
            const auto& table =
                catalogue::CategoryTables.at(static_cast<std::size_t>(entry.category));
            EXPECT_EQ(entry.meaning.toStdString(), table.caption);
        }
    }
    EXPECT_EQ(categories.size(), catalogue::CategoryTables.size());
    std::set<KeyEntry::Sign> others;
    for (const KeyEntry& entry : entries) {
        others.insert(entry.sign);
    }
    EXPECT_EQ(others.size(), 5U) << "places, stones, roads, tracks and rivers";
}

// The built key is a fresh drawing, and every line of it has room for its name.
TEST(MapKey, TheBuiltKeyIsAFreshDrawing) {
    const QImage built(QStringLiteral(VELMORA_PICTURE_DIR "/key.png"));
    ASSERT_FALSE(built.isNull());
    const QImage fresh = drawMapKey();
    EXPECT_EQ(built.convertToFormat(QImage::Format_ARGB32),
              fresh.convertToFormat(QImage::Format_ARGB32));
    EXPECT_LE(fresh.width(), 300) << "it must leave most of the view to the map";
    EXPECT_LE(fresh.height(), 180);
}

} // namespace
} // namespace velmora::mapgen
