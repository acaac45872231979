/*
 * Builds the lines of the map's key and draws them as a picture. The lines come first, because the
 * picture's size is worked out from how many there are and how wide the longest meaning is. They
 * are then set down in columns, each as a sign with its meaning beside it. Places, stones, roads
 * and tracks are drawn by shared drawing functions, while the river is stroked here in two of its
 * colours.
 */
#include "tools/mapgen/key.h"

#include "catalogue/province_places.h"
#include "tools/mapgen/drawing/colour.h"
#include "tools/mapgen/drawing/labels.h"
#include "tools/mapgen/province/province_map.h"
#include "tools/mapgen/province/symbols.h"
#include "tools/mapgen/province/water.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstddef>

namespace velmora::mapgen {

namespace {

// The key's names are drawn at the size of the window's own list entries, so that they read
// at every scale the map is shown at.
constexpr int NamePixels = 11;
constexpr int TitlePixels = 11;
constexpr int Columns = 2;
constexpr int RowHeight = 18;
// The sign stands in a square of this side at the start of its line; its name follows.
constexpr int SignSide = 2 * SymbolReach + 2;
constexpr int SignToName = 4;
constexpr int ColumnGap = 10;
constexpr int Margin = 7;
constexpr int TitleHeight = 15;
constexpr double Corner = 7;
// A stroke's length in its square.
constexpr double StrokeHalf = 9;

const QColor Parchment(242, 232, 204);
const QColor FrameInk(84, 62, 40);
const QColor NameInk(52, 40, 28);

// The length goes along because a string_view need not end in a null character.
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Draws one line's sign around `centre`; the entry's category is read for a place alone.
void drawSign(QPainter& painter, const KeyEntry& entry, QPointF centre) {
    // A shallow S for the line-like signs, from 9 pixels left and 3 below the centre to 9 right
    // and 3 above. It is symmetrical about the centre, so the sign sits in the middle of its
    // square.
    const QPainterPath stroke = [centre] {
        QPainterPath path;
        path.moveTo(centre.x() - StrokeHalf, centre.y() + 3);
        path.cubicTo(centre.x() - 3, centre.y() - 5, centre.x() + 3, centre.y() + 5,
                     centre.x() + StrokeHalf, centre.y() - 3);
        return path;
    }();
    switch (entry.sign) {
    case KeyEntry::Sign::Place:
        drawPlaceSymbol(painter,
                        catalogue::CategoryTables[static_cast<std::size_t>(entry.category)].symbol,
                        centre.toPoint());
        break;
    case KeyEntry::Sign::Stone:
        drawStandingStone(painter, centre.toPoint());
        break;
    case KeyEntry::Sign::Road:
        strokeRoad(painter, stroke, true);
        break;
    case KeyEntry::Sign::Track:
        strokeRoad(painter, stroke, false);
        break;
    case KeyEntry::Sign::River:
        // The wide stroke goes down first and the narrow one over it, which leaves (4.2 - 2.2) / 2
        // = 1 pixel of the first colour along each side.
        painter.strokePath(stroke, QPen(QColor(pack(riverColour(0))), 4.2, Qt::SolidLine,
                                        Qt::RoundCap, Qt::RoundJoin));
        painter.strokePath(stroke, QPen(QColor(pack(riverColour(3))), 2.2, Qt::SolidLine,
                                        Qt::RoundCap, Qt::RoundJoin));
        break;
    }
}

} // namespace

std::vector<KeyEntry> mapKeyEntries() {
    std::vector<KeyEntry> entries;
    for (std::size_t i = 0; i < catalogue::CategoryTables.size(); ++i) {
        // The index is kept as the category, and drawSign uses it to look up the symbol in the
        // same table.
        entries.push_back({KeyEntry::Sign::Place, static_cast<int>(i),
                           latin1(catalogue::CategoryTables[i].caption)});
    }
    entries.push_back({KeyEntry::Sign::Stone, 0, QStringLiteral("Doomstones")});
    entries.push_back({KeyEntry::Sign::Road, 0, QStringLiteral("Roads")});
    entries.push_back({KeyEntry::Sign::Track, 0, QStringLiteral("Tracks")});
    entries.push_back({KeyEntry::Sign::River, 0, QStringLiteral("Rivers")});
    return entries;
}

QImage drawMapKey() {
    const std::vector<KeyEntry> entries = mapKeyEntries();
    const QFont name = labelFont(NamePixels, false, false);
    const QFont title = labelFont(TitlePixels, true, false, 2);
    const QFontMetricsF names(name);
    double widest = 0;
    for (const KeyEntry& entry : entries) {
        widest = std::max(widest, names.horizontalAdvance(entry.meaning));
    }
    // Rounds up, so that an odd line still gets a row: 13 entries in two columns need 7 rows. The
    // four fixed lines keep this above zero, and the loop below divides by it.
    const int rows = static_cast<int>((entries.size() + Columns - 1) / Columns);
    // Adding 1 before the cast makes room for a fraction of a pixel: 60.4 becomes 61.
    const int column = SignSide + SignToName + static_cast<int>(widest + 1);
    const int width = 2 * Margin + Columns * column + (Columns - 1) * ColumnGap;
    const int height = 2 * Margin + TitleHeight + rows * RowHeight;

    QImage key(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the rounded frame are never
    // painted over.
    key.fill(Qt::transparent);
    QPainter painter(&key);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(FrameInk, 1.6));
    painter.setBrush(Parchment);
    // The inset is half the pen's 1.6, so the frame's outer edge lies on the picture's edge and is
    // not cut off.
    painter.drawRoundedRect(QRectF(0.8, 0.8, width - 1.6, height - 1.6), Corner, Corner);

    painter.setFont(title);
    painter.setPen(FrameInk);
    painter.drawText(QRectF(0, Margin - 2, width, TitleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("KEY"));
    painter.setFont(name);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The lines run down the first column and then the second: with 7 rows, entry 8 stands in
        // column 1, row 1.
        const int col = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        const double left = Margin + col * (column + ColumnGap);
        const double top = Margin + TitleHeight + row * RowHeight;
        drawSign(painter, entries[i], QPointF(left + SignSide / 2.0, top + RowHeight / 2.0));
        // Set anew for each line, so that the name's ink does not depend on the pen the sign left
        // behind.
        painter.setPen(NameInk);
        painter.drawText(QRectF(left + SignSide + SignToName, top, column, RowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, entries[i].meaning);
    }
    return key;
}

} // namespace velmora::mapgen
