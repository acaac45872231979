#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

namespace velmora::mapgen {

// The parts of the province map a before/after sheet shows at full size, beside the whole map
// reduced to SheetColumnWidth.
struct SheetCrop {
    QString caption;
    QRect area; // in province-map pixels, SheetColumnWidth wide
};
inline constexpr int SheetColumnWidth = 650;
inline constexpr int SheetCropHeight = 400;
const std::array<SheetCrop, 4>& sheetCrops();

// One column of the sheet: the whole map reduced, then each crop at 1:1, one under another.
QImage sheetColumn(const QImage& provinceMap);

// The sheet: the column of a saved earlier drawing on the left, today's on the right, captioned.
QImage beforeAfterSheet(const QImage& before, const QImage& after);

// The sheet of the zoomed-out views: the whole province as the designed window shows it and a
// part of the 1:4 view, on the left as the program drew them before it had levels (the map's
// own pixels averaged down), on the right from the 1:4 level the generator draws.
inline constexpr QRect LevelSheetCrop{130, 60, SheetColumnWidth, SheetCropHeight};
QImage levelSheet(const QImage& provinceMap, const QImage& quarterLevel);

} // namespace velmora::mapgen
