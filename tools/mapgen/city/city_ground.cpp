/*
 * Turns a city plan into pixel masks and paints the natural ground of its map from them.
 * buildMasks comes first, since paintGround and paintCountryside read its water and town masks and
 * distances to choose what belongs at each spot. paintGround sets every pixel of the image, so it
 * has to run before the functions that draw over it through a QPainter. Variation comes from noise
 * and hashes of positions and a seed rather than from a running generator, so a spot's look does
 * not depend on the order in which spots are visited.
 */
#include "tools/mapgen/city/city_scene.h"
#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/distance_field.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/parallel.h"

#include <QList>
#include <array>
#include <functional>

namespace velmora::mapgen::city {

namespace {

// Broad noise sampled on a coarse grid and interpolated, so the per-pixel pass stays cheap.
class CoarseNoise {
public:
    // The two extra columns and rows give at() a right and lower neighbour for the last pixel.
    // With width 100 and step 8 there are 14 columns; x = 99 falls in column 12 and reads column
    // 13, the last one.
    CoarseNoise(int width, int height, int step, float scale, int octaves, std::uint32_t seed)
        : step_(step), columns_(width / step + 2), rows_(height / step + 2),
          values_(static_cast<std::size_t>(columns_ * rows_)) {
        for (int j = 0; j < rows_; ++j) {
            for (int i = 0; i < columns_; ++i) {
                values_[static_cast<std::size_t>(j) * columns_ + i] =
                    fractalNoise(static_cast<float>(i * step), static_cast<float>(j * step), scale,
                                 octaves, seed);
            }
        }
    }
    // Blends the four surrounding samples, first along x and then along y. With step 8, x = 13
    // lies in column 1 with tx = 0.625. Coordinates must lie within the width and height given to
    // the constructor, as nothing is clamped here.
    float at(int x, int y) const {
        const int i = x / step_;
        const int j = y / step_;
        const float tx = static_cast<float>(x - i * step_) / static_cast<float>(step_);
        const float ty = static_cast<float>(y - j * step_) / static_cast<float>(step_);
        const float a = values_[static_cast<std::size_t>(j) * columns_ + i];
        const float b = values_[static_cast<std::size_t>(j) * columns_ + i + 1];
        const float c = values_[static_cast<std::size_t>(j + 1) * columns_ + i];
        const float d = values_[static_cast<std::size_t>(j + 1) * columns_ + i + 1];
        const float top = a + (b - a) * tx;
        return top + (c + (d - c) * tx - top) * ty;
    }

private:
    int step_;
    int columns_;
    int rows_;
    std::vector<float> values_;
};

// Paints a shape in white on black and returns one byte per pixel in row order, 1 inside and 0
// outside. The callback finds a white brush and no pen already set, so an outline adds no width to
// the shape.
std::vector<std::uint8_t> rasterise(int width, int height,
                                    const std::function<void(QPainter&)>& paint) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read back.
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        paint(p);
    }
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // RGB32 stores each pixel as one QRgb, which is what lets the scan line be read
            // through the cast. In a black and white picture any one channel is enough for the
            // test.
            mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)] = qRed(line[x]) > 127 ? 1 : 0;
        }
    }
    return mask;
}

// Joins the walled town and its suburbs into one shape. Suburbs are united rather than just added,
// because a path fills by the odd-even rule by default and an overlap of wall and suburb would
// become a hole in the town.
QPainterPath townPath(const CityPlan& plan) {
    QPolygonF wall(QList<QPointF>(plan.wall.begin(), plan.wall.end()));
    QPainterPath path;
    path.addPolygon(wall);
    path.closeSubpath();
    for (const Outline& suburb : plan.suburbs) {
        path = path.united(curvePath(suburb, true));
    }
    return path;
}

struct GroundColours {
    QRgb land;
    QRgb landAlt;
    QRgb shore;
    bool farmland;
};

// Gives the two land tones, the shore tone and whether fields are drawn. Marsh, snow and lakeshore
// have no fields. The return after the switch covers a value outside the listed countrysides.
GroundColours groundOf(Countryside c) {
    switch (c) {
    case Countryside::Marsh:
        return {qRgb(184, 190, 148), qRgb(158, 172, 136), qRgb(172, 160, 118), false};
    case Countryside::Coast:
        return {qRgb(206, 202, 152), qRgb(190, 194, 140), qRgb(232, 216, 166), true};
    case Countryside::Vineyards:
        return {qRgb(208, 198, 148), qRgb(186, 184, 128), qRgb(196, 186, 140), true};
    case Countryside::Forest:
        return {qRgb(184, 192, 136), qRgb(162, 178, 122), qRgb(190, 182, 136), true};
    case Countryside::Valley:
        return {qRgb(200, 200, 148), qRgb(180, 190, 136), qRgb(196, 188, 142), true};
    case Countryside::Snow:
        return {qRgb(236, 238, 238), qRgb(212, 220, 228), qRgb(214, 214, 206), false};
    case Countryside::Lakeshore:
        return {qRgb(198, 202, 150), qRgb(178, 192, 138), qRgb(226, 212, 168), false};
    }
    return {qRgb(200, 200, 150), qRgb(180, 190, 140), qRgb(200, 190, 150), false};
}

} // namespace

// Rasterises water and town at full size, then derives the distances: to water, to land (the depth
// inside water) and to the town. The water path is kept in the result and is the same one the mask
// is drawn from, so the two agree.
Masks buildMasks(const CityPlan& plan, int width, int height) {
    Masks m{waterPath(plan), width, height, {}, {}, {}, {}, {}};
    m.water = rasterise(width, height, [&](QPainter& p) { p.drawPath(m.waterShape); });
    const QPainterPath town = townPath(plan);
    m.inside = rasterise(width, height, [&](QPainter& p) { p.drawPath(town); });
    std::vector<std::uint8_t> land(m.water.size());
    for (std::size_t i = 0; i < land.size(); ++i) {
        land[i] = m.water[i] ? 0 : 1;
    }
    // Rounding up keeps the last odd pixel in range: a width of 101 gives 51 cells, and x = 100
    // falls in cell 50.
    const int hw = (width + 1) / 2;
    const int hh = (height + 1) / 2;
    std::vector<std::uint8_t> halfTown(static_cast<std::size_t>(hw) * static_cast<std::size_t>(hh));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // One town pixel is enough to mark its whole two-by-two cell, so thin parts of the
            // town survive the halving. The distances in toTownHalf are therefore measured on the
            // half-size grid, not in map pixels.
            if (m.inside[m.index(x, y)]) {
                halfTown[static_cast<std::size_t>(y / 2) * static_cast<std::size_t>(hw) +
                         static_cast<std::size_t>(x / 2)] = 1;
            }
        }
    }
    m.toWater = distanceToSeeds(m.water, width, height).distance;
    m.toLand = distanceToSeeds(land, width, height).distance;
    m.toTownHalf = distanceToSeeds(halfTown, hw, hh).distance;
    return m;
}

// The per-pixel ground: parchment, countryside, fields, town ground, shores and water lines.
void paintGround(QImage& image, const CityPlan& plan, const Masks& masks, std::uint32_t seed) {
    // The image must have the size the masks were built for and 32-bit pixels, since the same x
    // and y index both and rows are written as QRgb.
    const int w = image.width();
    const int h = image.height();
    const GroundColours g = groundOf(plan.countryside);
    const CoarseNoise broad(w, h, 8, 260, 4, seed);
    const CoarseNoise patches(w, h, 4, 70, 3, seed + 17);
    const bool snowy = plan.countryside == Countryside::Snow;
    const QRgb townGround = snowy ? qRgb(226, 224, 218) : qRgb(222, 206, 172);
    const QRgb deep = qRgb(112, 150, 166);
    const QRgb shallow = qRgb(160, 192, 192);
    const QRgb paper = Paper.rgb();
    constexpr float Cell = 84.0f;
    // Works out one row from shared data it only reads and writes to that row alone, which is why
    // rows can be shared out among threads.
    auto paintRow = [&](int y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = masks.index(x, y);
            const float b = broad.at(x, y);
            const float grain = unitOf(hash3(x, y, seed + 3)) - 0.5f;
            QRgb c;
            if (masks.water[i]) {
                const float depth = masks.toLand[i];
                c = blend(shallow, deep, depth / 60.0f + (b - 0.5f) * 0.6f);
                // Ink lines follow the shore where depth + 2 leaves a remainder of 1 by 9, that is
                // at depths 8, 17, 26, 35 and 44. They weaken with depth: the strength is about
                // 0.33 at 8 and under 0.02 at 44, so nothing jumps at the cut-off of 46.
                const float ring = std::fmod(depth + 2.0f, 9.0f);
                const float line = std::max(0.0f, 1.0f - std::abs(ring - 1.0f) / 1.1f);
                if (depth < 46) {
                    c = blend(c, WaterInk.rgb(), 0.4f * line * (1.0f - depth / 46.0f));
                }
            } else if (masks.inside[i]) {
                c = blend(townGround, shade(townGround, 0.92f), b * 1.4f - 0.35f);
                const float garden = patches.at(x, y);
                // The weight starts from zero at the threshold, so green patches have soft rims:
                // noise of 0.68 gives a weight of 0.6.
                if (!snowy && garden > 0.58f) {
                    c = blend(c, qRgb(196, 198, 146), (garden - 0.58f) * 6.0f);
                }
            } else {
                c = blend(g.land, g.landAlt, patches.at(x, y) * 1.6f - 0.45f);
                const float out = masks.awayFromTown(x, y);
                // Fields keep a bare strip round the town and stop at 330, where their fade has
                // reached zero.
                if (g.farmland && out > 14 && out < 330) {
                    const float fx = static_cast<float>(x) / Cell;
                    const float fy = static_cast<float>(y) / Cell;
                    const int cx = static_cast<int>(std::floor(fx));
                    const int cy = static_cast<int>(std::floor(fy));
                    float best = 1e9f;
                    float second = 1e9f;
                    std::uint32_t id = 0;
                    // Divides the land into irregular fields: each 84-pixel cell holds one
                    // scattered point, and a pixel belongs to the nearest. That point may lie in a
                    // neighbouring cell, so all nine cells are searched. The second nearest is
                    // kept as well, to find the borders later.
                    for (int oy = -1; oy <= 1; ++oy) {
                        for (int ox = -1; ox <= 1; ++ox) {
                            const std::uint32_t hc = hash3(cx + ox, cy + oy, seed + 29);
                            const float px = static_cast<float>(cx + ox) + unitOf(hc);
                            const float py = static_cast<float>(cy + oy) +
                                             unitOf(hash3(cx + ox, cy + oy, seed + 31));
                            // Squared distances are enough for ranking; the roots are taken once,
                            // when the border is measured.
                            const float d = (px - fx) * (px - fx) + (py - fy) * (py - fy);
                            if (d < best) {
                                second = best;
                                best = d;
                                id = hc;
                            } else if (d < second) {
                                second = d;
                            }
                        }
                    }
                    // Fields show at full strength out to 210, at half at 270 and not at all from
                    // 330.
                    const float fade = std::clamp((330.0f - out) / 120.0f, 0.0f, 1.0f);
                    // Multiplying the hash again separates the stripe direction from the crop
                    // colour, which is picked from the same id. A half turn covers all directions,
                    // as stripes look the same when turned by 180 degrees.
                    const float tone = unitOf(id * 2654435761u);
                    static const std::array<QRgb, 5> crops{qRgb(214, 200, 140), qRgb(190, 196, 132),
                                                           qRgb(200, 186, 126), qRgb(176, 186, 124),
                                                           qRgb(222, 208, 158)};
                    QRgb field = crops[id % crops.size()];
                    const float a = tone * static_cast<float>(Pi);
                    // The sine runs along the field's own direction, so stripes are parallel
                    // within a field and turn from one field to the next. A factor of 0.9 repeats
                    // about every 7 pixels for vineyards, 0.55 about every 11 for other crops.
                    const float stripe =
                        std::sin((static_cast<float>(x) * std::cos(a) +
                                  static_cast<float>(y) * std::sin(a)) *
                                 (plan.countryside == Countryside::Vineyards ? 0.9f : 0.55f));
                    if (stripe > 0.55f) {
                        field =
                            shade(field, plan.countryside == Countryside::Vineyards ? 0.8f : 0.93f);
                    }
                    c = blend(c, field, 0.75f * fade);
                    // The gap between the two nearest distances is zero on a border and grows away
                    // from it; times Cell it is in pixels, so the test leaves a thin line between
                    // fields.
                    const float edge = (std::sqrt(second) - std::sqrt(best)) * Cell;
                    if (edge < 1.6f) {
                        c = blend(c, qRgb(120, 130, 86), 0.45f * fade);
                    }
                }
                // Comes after the fields so that the shore covers them at the waterline. The
                // weight falls from 1 at the water to 0 at 9 pixels; at 3 it is about 0.67.
                if (masks.toWater[i] < 9) {
                    c = blend(c, g.shore, 1.0f - masks.toWater[i] / 9.0f);
                }
                if (snowy) {
                    c = blend(c, qRgb(196, 206, 220), (b - 0.45f) * 1.2f);
                }
            }
            // Paper, grain and edge shading come last and apply to water, town and land alike,
            // which ties the three together.
            c = blend(c, paper, 0.22f);
            c = shade(c, 1.0f + grain * 0.05f + (b - 0.5f) * 0.06f);
            const float ex = std::min(x, w - 1 - x);
            const float ey = std::min(y, h - 1 - y);
            const float edge = std::min(ex, ey);
            // Darkens the rim of the sheet: brightness is 0.86 at the very edge, 0.93 at 30 pixels
            // and full from 60.
            if (edge < 60) {
                c = shade(c, 0.86f + 0.14f * edge / 60.0f);
            }
            line[x] = c;
        }
    };
    parallelBands(h, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            paintRow(y);
        }
    });
}

// Each district of the town tinted a little, the tints taking turns.
void paintDistricts(QPainter& p, const CityPlan& plan) {
    // The low alpha lets the ground show through. Turns follow the order of the plan's districts,
    // so neighbours differ only if the list is arranged that way.
    static const std::array<QColor, 2> tints{QColor(196, 150, 110, 34), QColor(150, 130, 170, 30)};
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < plan.districts.size(); ++i) {
        p.setBrush(tints[i % tints.size()]);
        p.drawPath(curvePath(plan.districts[i], true));
    }
}

// Little tree, reed and mountain glyphs scattered over the countryside by a fixed-seed grid.
void paintCountryside(QPainter& p, const CityPlan& plan, const Masks& masks,
                      const SegmentIndex& ways, const std::vector<Marker>& markers,
                      std::uint32_t seed) {
    const int w = masks.width;
    const int h = masks.height;
    // Tells whether a glyph may stand at q. The border test must stay first: it rejects points off
    // the map before they are used as mask indices. The margin widens the distance kept from ways
    // and markers, and at 0.6 of its size from water.
    auto clearOf = [&](QPointF q, double margin) {
        if (q.x() < 18 || q.y() < 18 || q.x() > w - 18 || q.y() > h - 18) {
            return false;
        }
        if (masks.inTown(q)) {
            return false;
        }
        const std::size_t i = masks.index(static_cast<int>(q.x()), static_cast<int>(q.y()));
        if (masks.water[i] || masks.toWater[i] < margin * 0.6 ||
            masks.awayFromTown(static_cast<int>(q.x()), static_cast<int>(q.y())) < 16) {
            return false;
        }
        if (ways.near(q, margin)) {
            return false;
        }
        for (const Marker& m : markers) {
            if (length(m.centre - q) < 26 + margin) {
                return false;
            }
        }
        return true;
    };
    const Countryside c = plan.countryside;
    const int step = c == Countryside::Forest ? 15 : c == Countryside::Snow ? 22 : 26;
    for (int gy = 0; gy * step < h; ++gy) {
        for (int gx = 0; gx * step < w; ++gx) {
            const std::uint32_t hc = hash3(gx, gy, seed + 101);
            // One spot is scattered in each grid cell, and cells run row by row, so glyphs lower
            // on the map are drawn over those above. In the last column or row the spot can fall
            // outside the map.
            const QPointF q(gx * step + unitOf(hc) * step,
                            gy * step + unitOf(hash3(gx, gy, seed + 103)) * step);
            const float density = fractalNoise(static_cast<float>(q.x()), static_cast<float>(q.y()),
                                               180, 3, seed + 107);
            const float roll = unitOf(hash3(gx, gy, seed + 109));
            // Clamped because this lookup happens before clearOf has turned away spots beyond the
            // edge.
            const float out = masks.awayFromTown(std::clamp(static_cast<int>(q.x()), 0, w - 1),
                                                 std::clamp(static_cast<int>(q.y()), 0, h - 1));
            switch (c) {
            case Countryside::Forest: {
                // Dense wood stands far from the town or where the noise is high, with nine spots
                // in ten taken; elsewhere only a few lone trees. The roll is tested before
                // clearOf, which spares the costlier search for spots that fail anyway.
                const bool forest = out > 150 || density > 0.62f;
                if (!(forest ? roll < 0.9f : roll < 0.06f) || !clearOf(q, 7)) {
                    continue;
                }
                const double r = 5.5 + unitOf(hc * 7u) * 3.5;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(70, 80, 50, 70));
                p.drawEllipse(q + QPointF(2, 2.5), r, r * 0.9);
                p.setPen(QPen(QColor(58, 78, 44), 0.9));
                p.setBrush(QColor(112 + static_cast<int>(roll * 30), 140, 82));
                p.drawEllipse(q, r, r * 0.92);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(160, 184, 116, 150));
                p.drawEllipse(q + QPointF(-r * 0.3, -r * 0.35), r * 0.4, r * 0.35);
                break;
            }
            case Countryside::Valley:
            case Countryside::Coast:
            case Countryside::Lakeshore:
            case Countryside::Vineyards: {
                const float chance = c == Countryside::Vineyards ? 0.1f : 0.22f;
                // Trees gather in groves: none below a density of 0.55, and more towards the
                // middle. At 0.65 the roll must be under 0.32, or under 0.2 among vineyards.
                if (!(density > 0.55f && roll < chance + (density - 0.55f)) || !clearOf(q, 6)) {
                    continue;
                }
                const double r = 4.5 + unitOf(hc * 7u) * 2.5;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(70, 80, 50, 60));
                p.drawEllipse(q + QPointF(1.8, 2), r, r * 0.9);
                p.setPen(QPen(QColor(60, 82, 46), 0.8));
                p.setBrush(QColor(122, 148, 86));
                p.drawEllipse(q, r, r * 0.92);
                break;
            }
            case Countryside::Marsh: {
                if (roll > 0.55f || !clearOf(q, 5)) {
                    continue;
                }
                p.setPen(QPen(QColor(84, 104, 70), 1.0, Qt::SolidLine, Qt::RoundCap));
                // Five blades fan out from the spot, the middle one 8.6 high and the outer ones 5.
                // The random part of the lean is the same for all five, so the whole tuft bends
                // one way.
                for (int k = -2; k <= 2; ++k) {
                    const double lean = k * 1.6 + (unitOf(hc * 3u) - 0.5) * 2;
                    p.drawLine(q + QPointF(k * 1.6, 0),
                               q + QPointF(k * 1.6 + lean, -5 - (2 - std::abs(k)) * 1.8));
                }
                p.setPen(QPen(QColor(84, 104, 70, 140), 0.8));
                p.drawLine(q + QPointF(-6, 0.5), q + QPointF(6, 0.5));
                break;
            }
            case Countryside::Snow: {
                if (!clearOf(q, 9)) {
                    continue;
                }
                if (density > 0.58f && roll < 0.75f) {
                    const double s = 6 + unitOf(hc * 5u) * 4;
                    QPolygonF tree;
                    tree << q + QPointF(0, -s * 1.5) << q + QPointF(s * 0.7, s * 0.4)
                         << q + QPointF(-s * 0.7, s * 0.4);
                    p.setPen(QPen(QColor(36, 58, 48), 0.8));
                    p.setBrush(QColor(58, 88, 70));
                    // Hills need open land away from the town and are far more common in the top
                    // 300 pixels, where the limit rises from 0.14 to 0.59 and they are also drawn
                    // larger. Dense spots that miss the tree roll of 0.75 miss this one too and
                    // stay empty.
                    p.drawPolygon(tree);
                } else if (out > 90 && roll < 0.14f + (q.y() < 300 ? 0.45f : 0.0f)) {
                    const double s = 18 + unitOf(hc * 5u) * 16 + (q.y() < 300 ? 10 : 0);
                    const QPointF peak = q + QPointF((unitOf(hc * 9u) - 0.5) * s * 0.4, -s * 0.9);
                    QPolygonF hill;
                    hill << q + QPointF(-s, s * 0.45) << peak << q + QPointF(s, s * 0.45);
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(244, 246, 248));
                    p.drawPolygon(hill);
                    p.setBrush(QColor(162, 172, 190));
                    p.drawPolygon(QPolygonF() << peak << q + QPointF(s, s * 0.45)
                                              << q + QPointF(s * 0.05, s * 0.45));
                    p.setPen(QPen(QColor(74, 80, 96), 1.1));
                    p.setBrush(Qt::NoBrush);
                    // An open line of three points inks the two slopes and leaves the foot without
                    // a stroke, so the hill runs into the snow.
                    p.drawPolyline(hill);
                    p.setPen(QPen(QColor(110, 118, 136), 0.8));
                    p.drawLine(peak, peak + QPointF(s * 0.12, s * 0.5));
                }
                break;
            }
            }
        }
    }
}

// The town's greens, with trees wherever no marker or way stands.
void paintGreens(QPainter& p, const CityPlan& plan, const SegmentIndex& ways,
                 const std::vector<Marker>& markers, std::uint32_t seed) {
    constexpr int TreeTries = 400;
    for (const Outline& o : plan.greens) {
        const QPainterPath g = curvePath(o, true);
        p.setPen(QPen(QColor(96, 120, 70), 1.2));
        p.setBrush(QColor(170, 188, 122));
        p.drawPath(g);
        const QRectF b = g.boundingRect();
        // Throws a fixed number of points into the green's bounding box and keeps those that fit,
        // so the number of trees varies with the shape and an unlucky green may get none. The
        // box's left edge goes into the hash to give greens at different places different
        // patterns.
        for (int k = 0; k < TreeTries; ++k) {
            const std::uint32_t hc = hash3(k, static_cast<int>(b.left()), seed + 401);
            const QPointF q(b.left() + unitOf(hc) * b.width(),
                            b.top() + unitOf(hc * 2654435761u) * b.height());
            // The two diagonal probes keep crowns off the rim, as the centre alone could lie right
            // on the edge.
            if (!g.contains(q) || !g.contains(q + QPointF(8, 8)) ||
                !g.contains(q - QPointF(8, 8))) {
                continue;
            }
            if (std::any_of(markers.begin(), markers.end(),
                            [&](const Marker& m) { return length(m.centre - q) < 22; }) ||
                ways.near(q, 7)) {
                continue;
            }
            p.setPen(QPen(QColor(60, 82, 46), 0.8));
            p.setBrush(QColor(118, 146, 84));
            p.drawEllipse(q, 5, 4.6);
        }
    }
}

} // namespace velmora::mapgen::city
