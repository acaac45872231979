#include "gui.h"
#include "tools/mapgen/province/land_plan.h"
#include "tools/mapgen/sheet.h"

#include <QImage>
#include <gtest/gtest.h>

namespace velmora::mapgen {
namespace {

// The sheet in docs/ sets a saved column of the province map beside today's; the saved one must
// still fit today's layout, or `velmora-mapgen --sheet` refuses it.
TEST(SheetTest, TheSavedBeforeColumnHasTheSizeOfTodaysColumn) {
    const QImage saved(QStringLiteral(VELMORA_SHEET_BEFORE_FILE));
    ASSERT_FALSE(saved.isNull()) << VELMORA_SHEET_BEFORE_FILE;
    QImage map(MapWidth, MapHeight, QImage::Format_RGB32);
    map.fill(Qt::white);
    EXPECT_EQ(saved.size(), sheetColumn(map).size());
}

TEST(SheetTest, EveryCropLiesInsideTheMapAndFillsTheColumn) {
    const QRect whole(0, 0, MapWidth, MapHeight);
    for (const SheetCrop& crop : sheetCrops()) {
        EXPECT_TRUE(whole.contains(crop.area)) << crop.caption.toStdString();
        EXPECT_EQ(crop.area.width(), SheetColumnWidth) << crop.caption.toStdString();
        EXPECT_EQ(crop.area.height(), SheetCropHeight) << crop.caption.toStdString();
    }
}

// The sheet of the zoomed-out views in docs/ is of today's layout, and its 1:4 part lies inside
// the 1:4 picture.
TEST(SheetTest, TheLevelSheetHasTodaysLayoutAndItsCropLiesInTheQuarterLevel) {
    const QImage saved(QStringLiteral(VELMORA_LEVEL_SHEET_FILE));
    ASSERT_FALSE(saved.isNull()) << VELMORA_LEVEL_SHEET_FILE;
    QImage map(MapWidth, MapHeight, QImage::Format_RGB32);
    map.fill(Qt::white);
    QImage quarter(MapWidth / 4, MapHeight / 4, QImage::Format_RGB32);
    quarter.fill(Qt::white);
    EXPECT_EQ(saved.size(), levelSheet(map, quarter).size());
    EXPECT_TRUE(quarter.rect().contains(LevelSheetCrop));
}

} // namespace
} // namespace velmora::mapgen
