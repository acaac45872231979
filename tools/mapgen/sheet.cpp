/*
 * Composes comparison sheets of the province map. sheetColumn stacks the reduced whole map over
 * full-size crops, and beforeAfterSheet takes two such columns apart again and sets them side by
 * side with a caption over each band. levelSheet instead compares the averaged map with a
 * separately drawn smaller level. All three share the gap and crop sizes, so a change to the
 * column's layout must be made in both sheetColumn and beforeAfterSheet.
 */
#include "tools/mapgen/sheet.h"

#include "tools/mapgen/drawing/labels.h"
#include "tools/mapgen/drawing/reduce.h"

#include <QPainter>

namespace velmora::mapgen {

namespace {

constexpr int Gap = 12;
constexpr int CaptionHeight = 30;
constexpr int TitleHeight = 44;
const QColor SheetPaper(244, 238, 224);
const QColor SheetInk(60, 44, 30);

// A sheet of two columns on paper, "before" on the left and "after" on the right, each under its
// title, with the painter set for the captions of the bands below.
struct TwoColumns {
    // A gap stands at each side and between the columns: were a column 100 wide, Right would be
    // 124 and Width 236.
    static constexpr int Left = Gap;
    static constexpr int Right = 2 * Gap + SheetColumnWidth;
    static constexpr int Width = 3 * Gap + 2 * SheetColumnWidth;

    TwoColumns(int height, const QString& before, const QString& after)
        : sheet(Width, height, QImage::Format_RGB32) {
        sheet.fill(SheetPaper);
        painter.begin(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(SheetInk);
        painter.setFont(labelFont(24, true, false));
        painter.drawText(QRect(Left, 0, SheetColumnWidth, TitleHeight), Qt::AlignCenter, before);
        painter.drawText(QRect(Right, 0, SheetColumnWidth, TitleHeight), Qt::AlignCenter, after);
        // Left set for caption(), which chooses no font of its own.
        painter.setFont(labelFont(16, false, true));
    }

    // A band's caption across both columns, at `y`.
    void caption(int y, const QString& text) {
        painter.drawText(QRect(Left, y, Width - 2 * Gap, CaptionHeight), Qt::AlignCenter, text);
    }

    // The sheet must be declared before the painter: members are destroyed in reverse order, so
    // the painter goes while its image still exists.
    QImage sheet;
    QPainter painter;
};

// Each crop brings the gap above it, so the column ends flush with its last crop.
int columnHeight(int wholeHeight) {
    return wholeHeight + static_cast<int>(sheetCrops().size()) * (Gap + SheetCropHeight);
}

} // namespace

// Areas are in pixels of the full map. Each has the same size, which the layout sums count on; a
// crop of another height would overlap its neighbour or leave a hole.
const std::array<SheetCrop, 4>& sheetCrops() {
    static const std::array<SheetCrop, 4> crops{{
        {QStringLiteral("The great lake"), QRect(1520, 640, SheetColumnWidth, SheetCropHeight)},
        {QStringLiteral("The Vinebrook's mouth"),
         QRect(450, 1640, SheetColumnWidth, SheetCropHeight)},
        {QStringLiteral("A plain: the Nibenay basin"),
         QRect(2000, 1380, SheetColumnWidth, SheetCropHeight)},
        {QStringLiteral("The south coast"), QRect(1100, 1940, SheetColumnWidth, SheetCropHeight)},
    }};
    return crops;
}

QImage sheetColumn(const QImage& provinceMap) {
    // Keeps the map's proportions, rounding down. The map must not be empty, or this divides by
    // zero.
    const int wholeHeight = provinceMap.height() * SheetColumnWidth / provinceMap.width();
    QImage column(SheetColumnWidth, columnHeight(wholeHeight), QImage::Format_RGB32);
    column.fill(SheetPaper);
    QPainter painter(&column);
    painter.drawImage(0, 0, reduceByArea(provinceMap, SheetColumnWidth, wholeHeight));
    int y = wholeHeight + Gap;
    for (const SheetCrop& crop : sheetCrops()) {
        painter.drawImage(QPoint(0, y), provinceMap.copy(crop.area));
        y += SheetCropHeight + Gap;
    }
    return column;
}

QImage levelSheet(const QImage& provinceMap, const QImage& quarterLevel) {
    const int wholeHeight = provinceMap.height() * SheetColumnWidth / provinceMap.width();
    // Brought to the level's own size, so that one crop rectangle shows the same ground in both
    // pictures.
    const QImage halved = reduceByArea(provinceMap, quarterLevel.width(), quarterLevel.height());
    TwoColumns page(TitleHeight + 2 * CaptionHeight + wholeHeight + Gap + SheetCropHeight + Gap,
                    QStringLiteral("Before: the map's pixels averaged"),
                    QStringLiteral("After: the level drawn"));
    int y = TitleHeight;
    page.caption(y, QStringLiteral("The whole province, %1 pixels across").arg(SheetColumnWidth));
    y += CaptionHeight;
    page.painter.drawImage(QPoint(TwoColumns::Left, y),
                           reduceByArea(provinceMap, SheetColumnWidth, wholeHeight));
    page.painter.drawImage(QPoint(TwoColumns::Right, y),
                           reduceByArea(quarterLevel, SheetColumnWidth, wholeHeight));
    y += wholeHeight + Gap;
    page.caption(y, QStringLiteral("At 1:4, as the view shows it (x %1, y %2 of the 1:4 picture)")
                        .arg(LevelSheetCrop.x())
                        .arg(LevelSheetCrop.y()));
    y += CaptionHeight;
    page.painter.drawImage(QPoint(TwoColumns::Left, y), halved.copy(LevelSheetCrop));
    page.painter.drawImage(QPoint(TwoColumns::Right, y), quarterLevel.copy(LevelSheetCrop));
    page.painter.end();
    return page.sheet;
}

QImage beforeAfterSheet(const QImage& before, const QImage& after) {
    // Undoes columnHeight to find where the whole map ends, so both images must be columns laid
    // out by sheetColumn, and of equal height.
    const int wholeHeight =
        after.height() - static_cast<int>(sheetCrops().size()) * (Gap + SheetCropHeight);
    // The column's height already holds the gaps between bands; added are the title, one caption
    // for each of the five bands and a bottom margin.
    TwoColumns page(TitleHeight + static_cast<int>(sheetCrops().size() + 1) * CaptionHeight +
                        after.height() + Gap,
                    QStringLiteral("Before"), QStringLiteral("After"));
    // Draws one captioned band from both columns and returns the y of its lower edge, from which
    // the next is placed.
    auto band = [&](int y, int h, const QString& caption, int sourceY) {
        page.caption(y, caption);
        page.painter.drawImage(QPoint(TwoColumns::Left, y + CaptionHeight),
                               before.copy(0, sourceY, before.width(), h));
        page.painter.drawImage(QPoint(TwoColumns::Right, y + CaptionHeight),
                               after.copy(0, sourceY, after.width(), h));
        return y + CaptionHeight + h;
    };
    int y = band(
        TitleHeight, wholeHeight,
        QStringLiteral("The whole province, reduced to %1 pixels across").arg(SheetColumnWidth), 0);
    // Two positions advance together: y down the page, which gains a caption per band, and sourceY
    // down the columns, which have none. The crop's area serves only the caption here, as its
    // pixels are already in the column.
    int sourceY = wholeHeight + Gap;
    for (const SheetCrop& crop : sheetCrops()) {
        y = band(y + Gap, SheetCropHeight,
                 QStringLiteral("%1, at full size (x %2, y %3)")
                     .arg(crop.caption)
                     .arg(crop.area.x())
                     .arg(crop.area.y()),
                 sourceY);
        sourceY += SheetCropHeight + Gap;
    }
    // Drawing has to be finished before the image is copied out of the page.
    page.painter.end();
    return page.sheet;
}

} // namespace velmora::mapgen
