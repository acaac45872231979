/*
 * Paints a plain province map from the surface mask, one image pixel for each mask pixel, then
 * draws the places and the standing stones over it. Each symbol's centre is recorded as it is
 * drawn, so the lists in the result match the picture. Stones come last and lie over any place
 * symbol they touch.
 */
#include "tools/mapgen/province_map.h"

#include <QPainterPath>

namespace velmora::mapgen {

namespace {

QRgb groundColour(Ground g, int x, int y) {
    switch (g) {
    case Ground::Sea:
        return qRgb(92, 140, 170);
    case Ground::Lake:
    case Ground::River:
        return qRgb(104, 152, 180);
    case Ground::Bridge:
        return qRgb(150, 140, 120);
    case Ground::Land:
        break;
    }
    // The first match wins: the ranges come before the hills, so a hill area that overlaps a range
    // shows only outside it. Bounds are exclusive.
    if (y < NorthernRange.bottom && x > NorthernRange.left && x < NorthernRange.right) {
        return qRgb(160, 146, 124);
    }
    if (x > EasternRangeLeft) {
        return qRgb(160, 146, 124);
    }
    for (const Area& a : Hills) {
        if (x > a.left && x < a.right && y > a.top && y < a.bottom) {
            return qRgb(184, 176, 128);
        }
    }
    return qRgb(200, 196, 140);
}

} // namespace

void drawPlaceSymbol(QPainter& painter, Category category, QPoint centre) {
    // Saving the painter keeps this pen and brush from leaking into the caller's later drawing.
    painter.save();
    painter.setPen(QPen(QColor(60, 36, 20), 1.5));
    painter.setBrush(category == Category::City ? QColor(190, 40, 30) : QColor(240, 230, 200));
    painter.drawEllipse(QPointF(centre), 6, 6);
    painter.restore();
}

void drawStandingStone(QPainter& painter, QPoint centre) {
    painter.save();
    painter.setPen(QPen(QColor(40, 40, 50), 1.2));
    painter.setBrush(QColor(130, 130, 140));
    painter.drawRect(QRectF(centre.x() - 2.5, centre.y() - 6, 5, 12));
    painter.restore();
}

ProvinceMap renderProvinceMap(const SurfaceMask& mask) {
    ProvinceMap map;
    map.image = QImage(mask.width(), mask.height(), QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y) {
        // Writing whole QRgb values into a scan line relies on the 32-bit format chosen above;
        // another format would need a different pixel type here.
        auto* line = reinterpret_cast<QRgb*>(map.image.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            line[x] = groundColour(mask.at(x, y), x, y);
        }
    }
    QPainter painter(&map.image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ProvincePlace& place : provincePlaces()) {
        const QPoint centre(place.x, place.y);
        drawPlaceSymbol(painter, place.category, centre);
        map.symbols.push_back({place.category, place.row, centre});
    }
    for (const StonePoint& stone : doomstonePoints()) {
        const QPoint centre(stone.x, stone.y);
        drawStandingStone(painter, centre);
        map.stones.push_back({stone.name, centre});
    }
    return map;
}

} // namespace velmora::mapgen
