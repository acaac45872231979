#include "tools/mapgen/province/province_map.h"

#include "catalogue/regions.h"
#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/labels.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/province/symbols.h"
#include "tools/mapgen/province/terrain.h"
#include "tools/mapgen/province/towns.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace velmora::mapgen {

namespace {

bool riverAt(const SurfaceMask& mask, Point p) {
    const int x = static_cast<int>(std::lround(p.x));
    const int y = static_cast<int>(std::lround(p.y));
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
           mask.at(x, y) == Ground::River;
}

QPainterPath pathOf(const std::vector<Point>& points) {
    QPainterPath path;
    if (points.empty()) {
        return path;
    }
    path.moveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i].x, points[i].y);
    }
    return path;
}

void drawBridge(QPainter& painter, Point a, Point b, double width) {
    painter.setPen(QPen(QColor(74, 64, 54), width + 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    painter.setPen(QPen(QColor(198, 186, 162), width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

} // namespace

void strokeRoad(QPainter& painter, const QPainterPath& path, bool main) {
    if (main) {
        painter.strokePath(
            path, QPen(QColor(104, 70, 40), 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.strokePath(
            path, QPen(QColor(222, 194, 140), 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        QPen track(QColor(124, 88, 54), 1.9, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
        track.setDashPattern({3.2, 1.6});
        painter.strokePath(path, track);
    }
}

namespace {

void drawRoads(QPainter& painter, const ProvinceLayout& layout) {
    // Bridges where a road crosses a river, a little longer than the crossing.
    for (const Road& road : layout.roads) {
        const auto& path = road.path;
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (!riverAt(layout.mask, path[i]) || (i > 0 && riverAt(layout.mask, path[i - 1]))) {
                continue;
            }
            std::size_t j = i;
            while (j + 1 < path.size() && riverAt(layout.mask, path[j + 1])) {
                ++j;
            }
            const std::size_t from = i >= 3 ? i - 3 : 0;
            const std::size_t to = std::min(path.size() - 1, j + 3);
            drawBridge(painter, path[from], path[to], road.main ? 6.0 : 4.4);
        }
    }
    const Point islandEdge{LakeCentre.x - IslandRadius + 6, LakeCentre.y + 2.5};
    drawBridge(painter, {BridgeWestEnd.x - 4, BridgeWestEnd.y}, islandEdge,
               BridgeHalfWidth * 2 - 1);
    painter.setPen(QPen(QColor(120, 108, 92), 1.0));
    for (int k = 1; k < 12; ++k) {
        const double t = k / 12.0;
        const double x = BridgeWestEnd.x + (islandEdge.x - BridgeWestEnd.x) * t;
        const double y = BridgeWestEnd.y + (islandEdge.y - BridgeWestEnd.y) * t;
        painter.drawLine(QPointF(x, y - 5.5), QPointF(x, y + 5.5));
    }

    for (const Road& road : layout.roads) {
        strokeRoad(painter, pathOf(road.path), road.main);
    }
}

void drawReeds(QPainter& painter, const ProvinceLayout& layout) {
    const SurfaceMask& mask = layout.mask;
    painter.setPen(QPen(QColor(86, 98, 52), 0.9, Qt::SolidLine, Qt::RoundCap));
    constexpr double Step = 9;
    for (double y = Marsh.top - 60; y < Marsh.bottom + 60; y += Step) {
        for (double x = Marsh.left - 60; x < Marsh.right + 60; x += Step) {
            const auto i = static_cast<std::int32_t>(x / Step);
            const auto j = static_cast<std::int32_t>(y / Step);
            const double px = x + latticeValue(i, j, 501) * Step;
            const double py = y + latticeValue(i, j, 502) * Step;
            const int ix = static_cast<int>(px);
            const int iy = static_cast<int>(py);
            if (ix < 8 || iy < 8 || ix >= mask.width() - 8 || iy >= mask.height() - 8 ||
                mask.isWater(ix, iy)) {
                continue;
            }
            bool nearPool = false;
            for (int k = 0; k < 8 && !nearPool; ++k) {
                const double a = k * Pi / 4;
                nearPool = mask.at(ix + static_cast<int>(7 * std::cos(a)),
                                   iy + static_cast<int>(7 * std::sin(a))) == Ground::Pool;
            }
            if (!nearPool && latticeValue(i, j, 503) > 0.3f) {
                continue;
            }
            bool clear = true;
            for (const ProvincePlace& place : layout.places) {
                clear = clear && std::hypot(place.x - px, place.y - py) > 15;
            }
            if (!clear) {
                continue;
            }
            painter.drawLine(QPointF(px, py), QPointF(px - 2.2, py - 5));
            painter.drawLine(QPointF(px, py), QPointF(px + 0.3, py - 6.5));
            painter.drawLine(QPointF(px, py), QPointF(px + 2.4, py - 4.6));
        }
    }
}

void drawCompassRose(QPainter& painter, QPointF c, double r) {
    painter.save();
    painter.translate(c);
    const QColor ink(70, 58, 44);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), r * 0.78, r * 0.78);
    painter.drawEllipse(QPointF(0, 0), r * 0.72, r * 0.72);
    for (int k = 0; k < 32; ++k) {
        const double a = k * Pi / 16;
        const double inner = (k % 4 == 0) ? r * 0.64 : r * 0.69;
        painter.drawLine(QPointF(inner * std::cos(a), inner * std::sin(a)),
                         QPointF(r * 0.72 * std::cos(a), r * 0.72 * std::sin(a)));
    }
    for (int pass = 0; pass < 2; ++pass) {
        const double length = pass == 0 ? r * 0.62 : r;
        const double width = pass == 0 ? r * 0.1 : r * 0.16;
        const double turn = pass == 0 ? Pi / 4 : 0;
        for (int k = 0; k < 4; ++k) {
            const double a = turn + k * Pi / 2 - Pi / 2;
            const QPointF tip(length * std::cos(a), length * std::sin(a));
            const QPointF left(width * std::cos(a - Pi / 2), width * std::sin(a - Pi / 2));
            const QPointF right(-left.x(), -left.y());
            painter.setPen(QPen(ink, 1.0));
            painter.setBrush(QColor(238, 228, 200));
            painter.drawPolygon(QPolygonF({tip, left, QPointF(0, 0)}));
            painter.setBrush(pass == 1 && k == 0 ? QColor(168, 38, 32) : QColor(96, 80, 60));
            painter.drawPolygon(QPolygonF({tip, right, QPointF(0, 0)}));
        }
    }
    const QFont font = labelFont(static_cast<int>(r * 0.26), true, false);
    QPainterPath north;
    north.addText(QPointF(-r * 0.09, -r * 1.06), font, QStringLiteral("N"));
    painter.strokePath(north, QPen(QColor(246, 238, 214), 3));
    painter.fillPath(north, ink);
    painter.restore();
}

void drawTitle(QPainter& painter, QPointF c) {
    const QFont title = labelFont(64, true, false, 10);
    const QFont sub = labelFont(24, false, true, 3);
    const QString name = QStringLiteral("VELMORA");
    const QString under = QStringLiteral("A Map of the Province");
    const double w = QFontMetricsF(title).horizontalAdvance(name);
    const double ws = QFontMetricsF(sub).horizontalAdvance(under);
    const QRectF frame(c.x() - w / 2 - 40, c.y() - 70, w + 80, 126);
    painter.save();
    painter.setPen(QPen(QColor(84, 62, 40), 2.4));
    painter.setBrush(QColor(240, 228, 196, 230));
    painter.drawRoundedRect(frame, 14, 14);
    painter.setPen(QPen(QColor(84, 62, 40), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame.adjusted(7, 7, -7, -7), 9, 9);
    QPainterPath text;
    text.addText(QPointF(c.x() - w / 2 + 5, c.y() + 4), title, name);
    painter.fillPath(text, QColor(92, 40, 28));
    QPainterPath line;
    line.addText(QPointF(c.x() - ws / 2, c.y() + 40), sub, under);
    painter.fillPath(line, QColor(70, 54, 38));
    painter.restore();
}

void drawBorder(QPainter& painter, int width, int height) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(76, 56, 36), 5));
    painter.drawRect(QRectF(4.5, 4.5, width - 9, height - 9));
    painter.setPen(QPen(QColor(76, 56, 36), 1.2));
    painter.drawRect(QRectF(12.5, 12.5, width - 25, height - 25));
    painter.restore();
}

LabelStyle style(int pixels, bool bold, bool italic, double spacing, QColor ink, QColor halo,
                 double haloWidth) {
    return {labelFont(pixels, bold, italic, spacing), ink, halo, haloWidth};
}

// A name may cover a town's roofs, at a cost.
constexpr double OverTownWeight = 6;
// Names keep this far inside the picture's edges, clear of the border.
constexpr double NameMargin = 24;

std::vector<QRectF> drawNames(QPainter& painter, const ProvinceLayout& layout,
                              const std::vector<TownSite>& towns) {
    const SurfaceMask& mask = layout.mask;
    LabelBoard board(QRectF(NameMargin, NameMargin, mask.width() - 2 * NameMargin,
                            mask.height() - 2 * NameMargin),
                     [&mask](int x, int y) {
                         return x < 0 || y < 0 || x >= mask.width() || y >= mask.height() ||
                                mask.isWater(x, y);
                     });
    for (const ProvincePlace& place : layout.places) {
        board.block(QRectF(place.x - SymbolReach - 2, place.y - SymbolReach - 2,
                           2 * SymbolReach + 4, 2 * SymbolReach + 4),
                    LabelBoard::Solid);
    }
    for (const StonePoint& stone : layout.stones) {
        board.block(QRectF(stone.x - SymbolReach - 2, stone.y - SymbolReach - 2,
                           2 * SymbolReach + 4, 2 * SymbolReach + 4),
                    LabelBoard::Solid);
    }
    for (const TownSite& town : towns) {
        board.block(QRectF(town.centre.x - town.radius, town.centre.y - town.radius,
                           2 * town.radius, 2 * town.radius),
                    OverTownWeight);
    }

    const LabelStyle city =
        style(25, true, false, 1.5, QColor(64, 26, 18), QColor(252, 246, 228, 235), 5);
    for (const TownSite& town : towns) {
        const double r = town.radius;
        const std::array<LabelSpot, 6> spots{{{{0, r + 8}, 0.5, 0},
                                              {{0, -r - 8}, 0.5, 1},
                                              {{r + 10, 0}, 0, 0.5},
                                              {{-r - 10, 0}, 1, 0.5},
                                              {{0, r + 30}, 0.5, 0},
                                              {{0, -r - 30}, 0.5, 1}}};
        board.write(painter,
                    QString::fromLatin1(town.name.data(), static_cast<qsizetype>(town.name.size())),
                    city, {town.centre.x, town.centre.y}, spots,
                    town.drawing->nameOnLand ? LabelGround::Land : LabelGround::Water);
    }

    const LabelStyle settlement =
        style(14, true, false, 0, QColor(52, 36, 24), QColor(252, 246, 228, 230), 3.5);
    const std::array<LabelSpot, 8> around{{{{13, 0}, 0, 0.5},
                                           {{-13, 0}, 1, 0.5},
                                           {{0, -12}, 0.5, 1},
                                           {{0, 12}, 0.5, 0},
                                           {{10, -10}, 0, 1},
                                           {{10, 10}, 0, 0},
                                           {{-10, -10}, 1, 1},
                                           {{-10, 10}, 1, 0}}};
    for (const ProvincePlace& place : layout.places) {
        if (place.category == Category::Settlement) {
            board.write(
                painter,
                QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size())),
                settlement, QPointF(place.x, place.y), around, LabelGround::Land);
        }
    }

    const LabelStyle region =
        style(30, false, true, 7, QColor(84, 56, 34, 225), QColor(250, 242, 220, 190), 4.5);
    const LabelStyle lake =
        style(28, false, true, 6, QColor(34, 72, 112, 220), QColor(214, 232, 236, 150), 4);
    std::vector<LabelSpot> spiral;
    for (int ring = 0; ring < 10; ++ring) {
        const int steps = ring == 0 ? 1 : 12;
        for (int k = 0; k < steps; ++k) {
            const double a = k * Pi / 6;
            spiral.push_back({{ring * 30 * std::cos(a), ring * 18 * std::sin(a)}, 0.5, 0.5});
        }
    }
    for (const catalogue::Region& r : catalogue::Regions) {
        const bool water = r.water;
        QString text = QString::fromLatin1(r.name.data(), static_cast<qsizetype>(r.name.size()));
        board.write(painter, text.toUpper(), water ? lake : region,
                    {static_cast<double>(r.centre.x), static_cast<double>(r.centre.y)}, spiral,
                    water ? LabelGround::Water : LabelGround::Land);
    }
    return board.written();
}

} // namespace

PlaceMarks drawPlaceMarks(const ProvinceLayout& layout) {
    PlaceMarks marks;
    marks.sheet =
        QImage(layout.mask.width(), layout.mask.height(), QImage::Format_ARGB32_Premultiplied);
    marks.sheet.fill(Qt::transparent);
    QPainter painter(&marks.sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ProvincePlace& place : layout.places) {
        const QPoint centre(place.x, place.y);
        drawPlaceSymbol(painter, place.category, centre);
        marks.symbols.push_back({place.category, place.row, centre});
    }
    for (const StonePoint& stone : layout.stones) {
        const QPoint centre(stone.x, stone.y);
        drawStandingStone(painter, centre);
        marks.stones.push_back({stone.name, centre});
    }
    return marks;
}

std::vector<QRectF> writeNames(QPainter& painter, const ProvinceLayout& layout) {
    return drawNames(painter, layout, townSites());
}

ProvinceMap renderProvinceMap(const ProvinceLayout& layout) {
    ProvinceMap map;
    const std::vector<TownSite> towns = townSites();
    map.image = paintTerrain(layout, towns);
    QPainter painter(&map.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawReeds(painter, layout);
    drawRoads(painter, layout);
    drawTowns(painter, layout, towns);
    drawCompassRose(painter, {300, 2330}, 120);
    drawTitle(painter, {760, 2420});
    map.marks = drawPlaceMarks(layout);
    painter.drawImage(0, 0, map.marks.sheet);
    map.names = drawNames(painter, layout, towns);
    drawBorder(painter, map.image.width(), map.image.height());
    painter.end();
    return map;
}

} // namespace velmora::mapgen
