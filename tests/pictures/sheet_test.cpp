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

} // namespace
} // namespace velmora::mapgen
