/*
 * Paints the province map and its reduced levels in layers, each covering the ones before: ground,
 * roads and bridges, towns, compass rose, title, place marks, names, then border and scale bar.
 * renderProvinceMap paints the terrain and reeds and keeps a copy of the picture at that point.
 * renderProvinceLevels shrinks that copy and draws the lines and letters over it anew, so it needs
 * a map that renderProvinceMap has filled. Both go through drawRoads and drawNames, which are told
 * by an enlargement or a LevelNames how large to draw.
 */
#include "tools/mapgen/province/province_map.h"

#include "catalogue/distance.h"
#include "catalogue/pictures.h"
#include "catalogue/regions.h"
#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/labels.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/paths.h"
#include "tools/mapgen/drawing/reduce.h"
#include "tools/mapgen/drawing/scale_bar.h"
#include "tools/mapgen/province/symbols.h"
#include "tools/mapgen/province/terrain.h"
#include "tools/mapgen/province/towns.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace velmora::mapgen {

namespace {

// Rounds to the nearest pixel and answers false outside the mask, so callers may pass road points
// that lie beyond the picture's edge.
bool riverAt(const SurfaceMask& mask, Point p) {
    const int x = static_cast<int>(std::lround(p.x));
    const int y = static_cast<int>(std::lround(p.y));
    return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() &&
           mask.at(x, y) == Ground::River;
}

// An empty list must return early, since front() of an empty vector is undefined; the empty path
// then strokes nothing.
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

// Draws the line twice, dark and then paler and narrower, so that 1.2 pixels of the dark one show
// along each side when widen is 1. Flat caps stop both lines exactly at a and b, which leaves the
// two ends of the deck without an edge.
void drawBridge(QPainter& painter, Point a, Point b, double width, double widen) {
    painter.setPen(QPen(QColor(74, 64, 54), (width + 2.4) * widen, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    painter.setPen(QPen(QColor(198, 186, 162), width * widen, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

} // namespace

void strokeRoad(QPainter& painter, const QPainterPath& path, bool main, double widen) {
    if (main) {
        painter.strokePath(path, QPen(QColor(104, 70, 40), 4.4 * widen, Qt::SolidLine, Qt::RoundCap,
                                      Qt::RoundJoin));
        painter.strokePath(path, QPen(QColor(222, 194, 140), 1.9 * widen, Qt::SolidLine,
                                      Qt::RoundCap, Qt::RoundJoin));
    } else {
        QPen track(QColor(124, 88, 54), 1.9 * widen, Qt::CustomDashLine, Qt::RoundCap,
                   Qt::RoundJoin);
        // QPen measures dashes in pen widths, not pixels: at a width of 1.9 a dash is about 6.1
        // pixels long and a gap about 3.0, and both grow with widen. The round caps reach half a
        // width into the gap from either side, so about 1.1 pixels of it stay open.
        track.setDashPattern({3.2, 1.6});
        painter.strokePath(path, track);
    }
}

namespace {

// The roads and bridges, their lines `widen` times as wide as on the map.
void drawRoads(QPainter& painter, const ProvinceLayout& layout, double widen) {
    // Bridges where a road crosses a river, a little longer than the crossing.
    for (const Road& road : layout.roads) {
        const auto& path = road.path;
        for (std::size_t i = 0; i < path.size(); ++i) {
            // A crossing begins at a river point whose predecessor is not on a river. All other
            // points are skipped, so a run of river points gets one bridge, also when the road
            // starts on the river.
            if (!riverAt(layout.mask, path[i]) || (i > 0 && riverAt(layout.mask, path[i - 1]))) {
                continue;
            }
            // j ends on the last river point of the run that starts at i, which is i itself for a
            // run of one.
            std::size_t j = i;
            while (j + 1 < path.size() && riverAt(layout.mask, path[j + 1])) {
                ++j;
            }
            // Reaches three path points past the run on both banks, held within the path: a run
            // from 2 to 5 in a path of 7 points gives a bridge from 0 to 6. The bridge is one
            // straight line between these points and does not follow a bend in the road.
            const std::size_t from = i >= 3 ? i - 3 : 0;
            const std::size_t to = std::min(path.size() - 1, j + 3);
            drawBridge(painter, path[from], path[to], road.main ? 6.0 : 4.4, widen);
        }
    }
    // The island's bridge comes from the plan's figures, not from the mask. It ends at x 1835 - 85
    // + 6 = 1756, six pixels inside the island's circle so that no gap shows at the shore, and at
    // y 863.5, while the west end is at 880; the bridge therefore slopes slightly.
    const Point islandEdge{LakeCentre.x - IslandRadius + 6, LakeCentre.y + 2.5};
    drawBridge(painter, {BridgeWestEnd.x - 4, BridgeWestEnd.y}, islandEdge, BridgeHalfWidth * 2 - 1,
               widen);
    // Eleven cross lines mark off twelfths of the bridge, their centres interpolated in both x and
    // y so that they follow its slope. Each is 11 pixels tall, the width of the deck when widen is
    // 1.
    painter.setPen(QPen(QColor(120, 108, 92), 1.0));
    for (int k = 1; k < 12; ++k) {
        const double t = k / 12.0;
        const double x = BridgeWestEnd.x + (islandEdge.x - BridgeWestEnd.x) * t;
        const double y = BridgeWestEnd.y + (islandEdge.y - BridgeWestEnd.y) * t;
        painter.drawLine(QPointF(x, y - 5.5), QPointF(x, y + 5.5));
    }

    // Roads are stroked after all bridges, so that their line runs on across the decks instead of
    // vanishing under them.
    for (const Road& road : layout.roads) {
        strokeRoad(painter, pathOf(road.path), road.main, widen);
    }
}

// Walks a grid of 9 pixels that reaches 60 pixels beyond the marsh on every side and shifts each
// candidate by values taken from its own cell, with separate seeds for x, y and the thinning, so
// that the tufts do not stand in rows.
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
            // The margin of 8 pixels covers the probes below, which reach up to 7 pixels from the
            // tuft, so they stay inside the mask. The bounds are tested before isWater for the
            // same reason.
            if (ix < 8 || iy < 8 || ix >= mask.width() - 8 || iy >= mask.height() - 8 ||
                mask.isWater(ix, iy)) {
                continue;
            }
            bool nearPool = false;
            // Looks for a pool in eight directions and stops at the first one found. The casts cut
            // towards zero, so a diagonal probe lands 4 pixels off in x and y, from 7 * 0.707 =
            // 4.95.
            for (int k = 0; k < 8 && !nearPool; ++k) {
                const double a = k * Pi / 4;
                nearPool = mask.at(ix + static_cast<int>(7 * std::cos(a)),
                                   iy + static_cast<int>(7 * std::sin(a))) == Ground::Pool;
            }
            // Next to a pool every candidate goes on; elsewhere one goes on only if its value is
            // at most 0.3, which keeps the tufts densest along the pools' edges.
            if (!nearPool && latticeValue(i, j, 503) > 0.3f) {
                continue;
            }
            // Tufts within 15 pixels of a place are dropped, so that they do not clutter the
            // symbol drawn there later.
            bool clear = true;
            for (const ProvincePlace& place : layout.places) {
                clear = clear && std::hypot(place.x - px, place.y - py) > 15;
            }
            if (!clear) {
                continue;
            }
            // Three blades spread from one root; they rise because y grows downwards.
            painter.drawLine(QPointF(px, py), QPointF(px - 2.2, py - 5));
            painter.drawLine(QPointF(px, py), QPointF(px + 0.3, py - 6.5));
            painter.drawLine(QPointF(px, py), QPointF(px + 2.4, py - 4.6));
        }
    }
}

// Works around the origin after the translation, with nearly all lengths as shares of r. save and
// restore keep the shift, pen and brush from leaking into the next layer.
void drawCompassRose(QPainter& painter, QPointF c, double r) {
    painter.save();
    painter.translate(c);
    const QColor ink(70, 58, 44);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), r * 0.78, r * 0.78);
    painter.drawEllipse(QPointF(0, 0), r * 0.72, r * 0.72);
    // The 32 ticks stand 11.25 degrees apart and end on the inner circle. Every fourth one starts
    // further in, which marks the eight main directions.
    for (int k = 0; k < 32; ++k) {
        const double a = k * Pi / 16;
        const double inner = (k % 4 == 0) ? r * 0.64 : r * 0.69;
        painter.drawLine(QPointF(inner * std::cos(a), inner * std::sin(a)),
                         QPointF(r * 0.72 * std::cos(a), r * 0.72 * std::sin(a)));
    }
    // The short diagonal points come first, so that the long ones of the second pass lie over them
    // where they meet at the centre.
    for (int pass = 0; pass < 2; ++pass) {
        const double length = pass == 0 ? r * 0.62 : r;
        const double width = pass == 0 ? r * 0.1 : r * 0.16;
        const double turn = pass == 0 ? Pi / 4 : 0;
        for (int k = 0; k < 4; ++k) {
            // Angle 0 points right and angles grow clockwise on screen, so the quarter turn back
            // puts k = 0 at the top; k = 1, 2 and 3 then follow as east, south and west.
            const double a = turn + k * Pi / 2 - Pi / 2;
            const QPointF tip(length * std::cos(a), length * std::sin(a));
            // left and right lie on either side of the centre, square to the tip, and split the
            // point into a pale and a dark half. Only the long point with k = 0, north, gets red
            // in place of the dark colour.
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
    // addText takes the left end of the baseline, so the letter is moved left by a fixed share of
    // r to centre it. With r = 120 the baseline is at -127.2, just above the north tip at -120.
    // The pale stroke goes first and serves as a halo around the dark fill.
    north.addText(QPointF(-r * 0.09, -r * 1.06), font, QStringLiteral("N"));
    painter.strokePath(north, QPen(QColor(246, 238, 214), 3));
    painter.fillPath(north, ink);
    painter.restore();
}

// Where the title stands, and the compass rose: names at a level keep clear of them.
constexpr QPointF TitleCentre{760, 2420};
constexpr QPointF CompassCentre{300, 2330};
constexpr double CompassRadius = 120;

// Measuring and drawing share this font, so the frame fits the letters that are really drawn. Qt
// needs a QGuiApplication before fonts can be measured.
QFont titleFont() { return labelFont(64, true, false, 10); }

// The frame leaves 40 pixels on each side of the measured name and runs from 70 above c to 56
// below. drawNames blocks the same frame at a level, so a change here moves both the drawing and
// the space kept free.
QRectF titleFrame(QPointF c) {
    const double w = QFontMetricsF(titleFont()).horizontalAdvance(QStringLiteral("VELMORA"));
    return {c.x() - w / 2 - 40, c.y() - 70, w + 80, 126};
}

void drawTitle(QPainter& painter, QPointF c) {
    const QFont title = titleFont();
    const QFont sub = labelFont(24, false, true, 3);
    const QString name = QStringLiteral("VELMORA");
    const QString under = QStringLiteral("A Map of the Province");
    const double w = QFontMetricsF(title).horizontalAdvance(name);
    const double ws = QFontMetricsF(sub).horizontalAdvance(under);
    const QRectF frame = titleFrame(c);
    painter.save();
    painter.setPen(QPen(QColor(84, 62, 40), 2.4));
    painter.setBrush(QColor(240, 228, 196, 230));
    painter.drawRoundedRect(frame, 14, 14);
    painter.setPen(QPen(QColor(84, 62, 40), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame.adjusted(7, 7, -7, -7), 9, 9);
    QPainterPath text;
    // The measured width includes the letter spacing of 10 after the last letter. Moving the word
    // right by half of that, 5 pixels, centres its visible part.
    text.addText(QPointF(c.x() - w / 2 + 5, c.y() + 4), title, name);
    painter.fillPath(text, QColor(92, 40, 28));
    QPainterPath line;
    line.addText(QPointF(c.x() - ws / 2, c.y() + 40), sub, under);
    painter.fillPath(line, QColor(70, 54, 38));
    painter.restore();
}

// Works in pixels of the finished picture, so any scale on the painter must be reset before the
// call. The thick line is centred 4.5 pixels from the edge and covers 2 to 7; the thin one lies
// inside it at 12.5.
void drawBorder(QPainter& painter, int width, int height) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(76, 56, 36), 5));
    painter.drawRect(QRectF(4.5, 4.5, width - 9, height - 9));
    painter.setPen(QPen(QColor(76, 56, 36), 1.2));
    painter.drawRect(QRectF(12.5, 12.5, width - 25, height - 25));
    painter.restore();
}

// A style whose font is `pixels` high on the map; one enlarged for a level to `shown` pixels
// keeps its letters' spacing and its halo in proportion.
LabelStyle style(int pixels, int shown, bool bold, bool italic, double spacing, QColor ink,
                 QColor halo, double haloWidth) {
    // A style of 14 pixels shown at 28 gives 2, which doubles the spacing and the halo. The cast
    // prevents integer division, which would drop the fraction.
    const double enlarged = static_cast<double>(shown) / pixels;
    return {labelFont(shown, bold, italic, spacing * enlarged), ink, halo, haloWidth * enlarged};
}

// A symbol at a level is drawn this many times its size on the map, so that it still reads
// there: at 1:2 seven tenths of its size on the map, at 1:4 half of it.
double symbolEnlargement(const LevelNames& level) {
    constexpr double Half = 1.4;
    constexpr double Quarter = 2.0;
    // Every reduced level other than 1:2 takes the larger factor, so a level of 1:8 would show
    // symbols at 2 / 8, a quarter of their size on the map.
    return !level.reduced() ? 1.0 : level.denominator == 2 ? Half : Quarter;
}

// The title is enlarged at 1:4, so that its lines read there.
constexpr double QuarterTitleEnlargement = 2.0;
// At 1:2 the title keeps its size in map pixels and so shows at half size; doubling it at 1:4
// gives 2 / 4, the same half.
double titleEnlargement(const LevelNames& level) {
    return level.denominator >= 4 ? QuarterTitleEnlargement : 1.0;
}

// A name may cover a town's roofs, at a cost.
constexpr double OverTownWeight = 6;
// Names keep this far inside the picture's edges, clear of the border.
constexpr double NameMargin = 24;

// At a level, covering a name written before is worse than covering anything else.
constexpr double LevelNameWeight = 10 * LabelBoard::Solid;

// The board's results in two forms: the full map and writeNames hand on the boxes, a level hands
// on the placed names.
struct Names {
    std::vector<QRectF> boxes;
    std::vector<PlacedName> placed;
};

// First blocks what the names should avoid, then writes the names by rank, because the board
// weighs each new name against what it already holds; a block added after a write would come too
// late for that name. City names go first and so have the freest choice. Positions are map pixels
// at a level too, where the painter's scale does the reduction.
Names drawNames(QPainter& painter, const ProvinceLayout& layout, const std::vector<TownSite>& towns,
                const LevelNames& level) {
    const SurfaceMask& mask = layout.mask;
    // Points outside the mask count as water, which also keeps the mask from being read out of
    // bounds. The lambda refers to the mask inside layout, which outlives the board.
    LabelBoard board(QRectF(NameMargin, NameMargin, mask.width() - 2 * NameMargin,
                            mask.height() - 2 * NameMargin),
                     [&mask](int x, int y) {
                         return x < 0 || y < 0 || x >= mask.width() || y >= mask.height() ||
                                mask.isWater(x, y);
                     });
    board.setPixelsPerUnit(1.0 / level.denominator);
    const double enlarged = symbolEnlargement(level);
    const double reach = SymbolReach * enlarged;
    for (const ProvincePlace& place : layout.places) {
        // Blocks the symbol at its enlarged size plus 2 pixels of room on each side, so that names
        // keep off the larger marks of a level too.
        board.block(QRectF(place.x - reach - 2, place.y - reach - 2, 2 * reach + 4, 2 * reach + 4),
                    LabelBoard::Solid);
    }
    for (const StonePoint& stone : layout.stones) {
        board.block(QRectF(stone.x - reach - 2, stone.y - reach - 2, 2 * reach + 4, 2 * reach + 4),
                    LabelBoard::Solid);
    }
    if (level.reduced()) {
        board.setNameWeight(LevelNameWeight);
        const double title = titleEnlargement(level);
        const QRectF frame = titleFrame(TitleCentre);
        // Enlarges the frame about TitleCentre just as drawLevel scales the painter: the corner's
        // offset and the size grow by one factor, so at 2 the top edge lies 140 pixels above the
        // centre instead of 70. The two must stay in step, or names could run into the title.
        board.block(
            QRectF(TitleCentre + (frame.topLeft() - TitleCentre) * title, frame.size() * title),
            LabelBoard::Solid);
        // The box reaches 1.3 radii above the centre but only 1.1 below it, to take in the letter
        // N over the north tip.
        board.block(QRectF(CompassCentre.x() - CompassRadius * 1.1,
                           CompassCentre.y() - CompassRadius * 1.3, CompassRadius * 2.2,
                           CompassRadius * 2.4),
                    LabelBoard::Solid);
    }
    // The bar itself is drawn last and in the picture's own pixels, so its box is worked out here
    // for the level's denominator.
    board.block(mapScaleBarBoxOnMap(QSizeF(mask.width(), mask.height()), level.denominator,
                                    catalogue::PacesPerProvincePixel),
                LabelBoard::Solid);
    for (const TownSite& town : towns) {
        board.block(QRectF(town.centre.x - town.radius, town.centre.y - town.radius,
                           2 * town.radius, 2 * town.radius),
                    OverTownWeight);
    }

    const LabelStyle city = style(25, level.major(25), true, false, 1.5, QColor(64, 26, 18),
                                  QColor(252, 246, 228, 235), 5);
    for (const TownSite& town : towns) {
        const double r = town.radius;
        // The offsets start just outside the town's radius: below, above, right and left, then 30
        // pixels off below and above. The two figures after each offset anchor the name on that
        // point, so that it extends away from the town.
        const std::array<LabelSpot, 6> spots{{{{0, r + 8}, 0.5, 0},
                                              {{0, -r - 8}, 0.5, 1},
                                              {{r + 10, 0}, 0, 0.5},
                                              {{-r - 10, 0}, 1, 0.5},
                                              {{0, r + 30}, 0.5, 0},
                                              {{0, -r - 30}, 0.5, 1}}};
        // The length is passed along because a string_view need not end in a null character.
        // Reading as Latin-1 means that a name must not hold UTF-8 sequences of several bytes.
        board.write(painter,
                    QString::fromLatin1(town.name.data(), static_cast<qsizetype>(town.name.size())),
                    city, {town.centre.x, town.centre.y}, spots,
                    town.drawing->nameOnLand ? LabelGround::Land : LabelGround::Water);
    }

    const LabelStyle settlement = style(14, level.minor(14), true, false, 0, QColor(52, 36, 24),
                                        QColor(252, 246, 228, 230), 3.5);
    const double e = enlarged;
    // Offsets grow with the symbols: the name at the right starts 13 pixels from the centre on the
    // map and 26 at an enlargement of 2. The sides come first, then above and below, then the
    // diagonals.
    const std::array<LabelSpot, 8> around{{{{13 * e, 0}, 0, 0.5},
                                           {{-13 * e, 0}, 1, 0.5},
                                           {{0, -12 * e}, 0.5, 1},
                                           {{0, 12 * e}, 0.5, 0},
                                           {{10 * e, -10 * e}, 0, 1},
                                           {{10 * e, 10 * e}, 0, 0},
                                           {{-10 * e, -10 * e}, 1, 1},
                                           {{-10 * e, 10 * e}, 1, 0}}};
    // A lambda, because the same loop runs either before or after the regions, once per call.
    const auto writeSettlements = [&] {
        for (const ProvincePlace& place : layout.places) {
            if (place.category != Category::Settlement) {
                continue;
            }
            const QString name =
                QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size()));
            if (level.reduced()) {
                board.writeWhereFree(painter, name, settlement, QPointF(place.x, place.y), around);
            } else {
                board.write(painter, name, settlement, QPointF(place.x, place.y), around,
                            LabelGround::Land);
            }
        }
    };
    // On the map the settlements are written before the regions; at a level the regions come
    // first and the settlements only where room is left.
    if (!level.reduced()) {
        writeSettlements();
    }

    const LabelStyle region = style(30, level.major(30), false, true, 7, QColor(84, 56, 34, 225),
                                    QColor(250, 242, 220, 190), 4.5);
    const LabelStyle lake = style(28, level.major(28), false, true, 6, QColor(34, 72, 112, 220),
                                  QColor(214, 232, 236, 150), 4);
    // Candidates for a region's name: its centre, then nine rings of twelve points, 1 + 9 * 12 =
    // 109 in all, nearest ring first. The rings are flattened, 30 pixels across and 18 down for
    // each step, so the last one reaches 270 across and 162 down.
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
    if (level.reduced()) {
        writeSettlements();
    }
    return {board.written(), board.placed()};
}

// Each symbol is drawn at the origin of a painter moved to its place and then scaled, so it grows
// about its own centre. With the scale first, the position would be multiplied too.
void drawMarks(QPainter& painter, const ProvinceLayout& layout, double enlarged) {
    for (const ProvincePlace& place : layout.places) {
        painter.save();
        painter.translate(place.x, place.y);
        painter.scale(enlarged, enlarged);
        drawPlaceSymbol(painter, place.category, QPoint(0, 0));
        painter.restore();
    }
    for (const StonePoint& stone : layout.stones) {
        painter.save();
        painter.translate(stone.x, stone.y);
        painter.scale(enlarged, enlarged);
        drawStandingStone(painter, QPoint(0, 0));
        painter.restore();
    }
}

// Starts from the reduced ground and paints in map coordinates, so the layout's positions serve
// every level unchanged. Line widths and symbols are enlarged to make up for part of the
// reduction.
LevelPicture drawLevel(const ProvinceLayout& layout, const std::vector<TownSite>& towns,
                       const QImage& ground, int denominator) {
    const catalogue::PictureSize size =
        catalogue::levelSize({ground.width(), ground.height()}, denominator);
    LevelPicture level{
        denominator,
        reduceByArea(ground, size.width, size.height).convertToFormat(QImage::Format_RGB32),
        {}};
    const LevelNames names = levelNames(denominator);
    QPainter painter(&level.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The factors come from the two real sizes rather than from 1 / denominator, so that the map
    // still fills the level from edge to edge when its size does not divide evenly.
    painter.scale(static_cast<double>(size.width) / ground.width(),
                  static_cast<double>(size.height) / ground.height());
    drawRoads(painter, layout, symbolEnlargement(names));
    drawTowns(painter, layout, towns);
    drawCompassRose(painter, CompassCentre, CompassRadius);
    const double title = titleEnlargement(names);
    painter.save();
    // Moving to the centre, scaling and moving back enlarges the title about TitleCentre, which
    // itself stays where it is.
    painter.translate(TitleCentre);
    painter.scale(title, title);
    painter.translate(-TitleCentre);
    drawTitle(painter, TitleCentre);
    painter.restore();
    drawMarks(painter, layout, symbolEnlargement(names));
    level.names = drawNames(painter, layout, towns, names).placed;
    // From here one unit is one pixel of the level, so the border and the scale bar are not shrunk
    // with the map.
    painter.resetTransform();
    drawBorder(painter, size.width, size.height);
    // One pixel of a level spans denominator map pixels, and so that many times the paces.
    drawMapScaleBar(painter, QSizeF(size.width, size.height),
                    static_cast<double>(catalogue::PacesPerProvincePixel) * denominator);
    // Painting must end while the image is still in place, before the level is handed to the
    // caller.
    painter.end();
    return level;
}

} // namespace

// Draws the marks on a sheet of their own, the size of the map, and records each centre with its
// category and row or its stone's name, in the order of the layout.
PlaceMarks drawPlaceMarks(const ProvinceLayout& layout) {
    PlaceMarks marks;
    marks.sheet =
        QImage(layout.mask.width(), layout.mask.height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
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

// Writes the names alone, with the full map's settings, so the painter must work in map pixels.
std::vector<QRectF> writeNames(QPainter& painter, const ProvinceLayout& layout) {
    return drawNames(painter, layout, townSites(), MapNames).boxes;
}

ProvinceMap renderProvinceMap(const ProvinceLayout& layout) {
    ProvinceMap map;
    const std::vector<TownSite> towns = townSites();
    map.image = paintTerrain(layout, towns);
    QPainter painter(&map.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawReeds(painter, layout);
    // Must come after the reeds and before the roads: the levels draw lines and letters of their
    // own over this ground, and any already in it would show twice. copy() gives it pixels apart
    // from the image still being painted.
    map.ground = map.image.copy();
    drawRoads(painter, layout, 1.0);
    drawTowns(painter, layout, towns);
    drawCompassRose(painter, CompassCentre, CompassRadius);
    drawTitle(painter, TitleCentre);
    // The marks are drawn once, and the same sheet is both laid over the map and returned, so the
    // two agree.
    map.marks = drawPlaceMarks(layout);
    painter.drawImage(0, 0, map.marks.sheet);
    map.names = drawNames(painter, layout, towns, MapNames).boxes;
    drawBorder(painter, map.image.width(), map.image.height());
    drawMapScaleBar(painter, QSizeF(map.image.width(), map.image.height()),
                    catalogue::PacesPerProvincePixel);
    painter.end();
    return map;
}

// Uses nothing of map but its ground, which must come from the same layout, or the roads and marks
// would not match the land under them.
std::vector<LevelPicture> renderProvinceLevels(const ProvinceLayout& layout,
                                               const ProvinceMap& map) {
    const std::vector<TownSite> towns = townSites();
    std::vector<LevelPicture> levels;
    for (const int denominator : catalogue::MapLevels) {
        levels.push_back(drawLevel(layout, towns, map.ground, denominator));
    }
    return levels;
}

} // namespace velmora::mapgen
