/*
 * Describes one emblem as a list of vector shapes and turns it into pixels, palette images and
 * SVG. For pixels, the shapes are painted on a canvas, averaged down to the wanted size and then
 * reduced to a palette chosen by median cut. For SVG, the same shapes are written out as path
 * data, so a change to the shape list reaches both forms. No state is kept between calls.
 */
#include "tools/mapgen/icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace velmora::mapgen {

namespace {

// Canvas pixels per output pixel in each direction: a 32-pixel icon is painted at 256 x 256 and
// each of its pixels averages 8 x 8 = 64 samples.
constexpr int Supersample = 8;

// One stroke or fill of the emblem, in its 32-unit square.
struct EmblemShape {
    QPainterPath path;
    QColor fill;   // invalid: not filled
    QColor stroke; // invalid: not stroked
    // Measured in emblem units, so it grows with the painter's scale: on the 256-pixel canvas a
    // width of 1 covers 8 pixels.
    double width = 1.0;
    bool dashed = false;
};

// addPolygon leaves the outline open; closing it draws the last edge too, so the stroke runs all
// the way round.
QPainterPath polygonPath(const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath ellipsePath(const QRectF& box) {
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

// The emblem, a folded map with a route and a compass star. At 16 pixels and below the star
// would be a smudge: a bold cross marks the spot instead, and the lines are heavier.
std::vector<EmblemShape> emblemShapes(bool small) {
    // The order of the list is the order of painting: the panels come first because later shapes
    // cover earlier ones.
    const QColor ink(84, 52, 26);
    const QColor light(244, 226, 176);
    const QColor shade(208, 180, 122);
    // At 16 pixels one unit is half a pixel, so 1.4 units give a line of 0.7 pixels where 1.0
    // would give a faint 0.5.
    const double outline = small ? 1.4 : 1.0;
    std::vector<EmblemShape> shapes;

    // Neighbouring panels share their corners at x = 11.5 and x = 20.5, so no gap opens at the
    // folds. Their top edges slope in turn up, down and up, and the middle one is darker, which
    // makes the sheet look folded.
    const std::array<QPolygonF, 3> panels{
        QPolygonF({{2.5, 7}, {11.5, 4.5}, {11.5, 27.5}, {2.5, 30}}),
        QPolygonF({{11.5, 4.5}, {20.5, 7}, {20.5, 30}, {11.5, 27.5}}),
        QPolygonF({{20.5, 7}, {29.5, 4.5}, {29.5, 27.5}, {20.5, 30}}),
    };
    for (std::size_t i = 0; i < panels.size(); ++i) {
        shapes.push_back({polygonPath(panels[i]), i == 1 ? shade : light, ink, outline});
    }

    const QColor lake(70, 130, 190);
    const QColor wood(96, 150, 70);
    // The empty last value is an invalid colour, which leaves the patch without an outline.
    shapes.push_back(
        {ellipsePath(small ? QRectF(12.5, 8.5, 8, 7) : QRectF(13, 9.5, 6.5, 5.5)), lake, {}});
    shapes.push_back(
        {ellipsePath(small ? QRectF(3.5, 9.5, 7, 6.5) : QRectF(4, 10.5, 5.5, 4.5)), wood, {}});
    if (!small) {
        shapes.push_back({ellipsePath(QRectF(22.5, 8.5, 5, 4)), wood, {}});
    }

    // The end point differs by size: the small route stops at x = 18.5, short of the cross that
    // begins at 21. Dashes are used for the large drawing only.
    QPainterPath route({5, 25});
    route.cubicTo({8, 19}, {12, 25}, {15, 21});
    route.cubicTo({17, 18.5}, {19, 21}, QPointF(small ? 18.5 : 17.5, small ? 21 : 19.5));
    shapes.push_back({route, {}, QColor(190, 30, 30), small ? 2.2 : 1.4, !small});

    if (small) {
        QPainterPath cross;
        cross.moveTo(21, 19);
        cross.lineTo(28, 26);
        cross.moveTo(28, 19);
        cross.lineTo(21, 26);
        shapes.push_back({cross, {}, QColor(170, 20, 20), 2.6});
        return shapes;
    }
    // The right tip lies at 23 + 8.2 = 31.2, and half the 0.9 stroke brings it to 31.65, just
    // inside the 32-unit square. A larger r or a centre further right would be cut off.
    const QPointF c(23, 22.5);
    const double r = 8.2;
    const double w = 2.6;
    const std::array<QPointF, 4> tips{QPointF(0, -r), QPointF(r, 0), QPointF(0, r), QPointF(-r, 0)};
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const QPointF tip = c + tips[i];
        // The neighbouring tips, shortened from r to w, give the base of the arm; adding 3 instead
        // of subtracting 1 keeps the index from going negative. For i = 0 the tip is (23, 14.3)
        // and the base runs from (25.6, 22.5) to (20.4, 22.5). As y grows downwards, this is the
        // arm pointing up, the one filled red.
        const QPointF side1 = c + QPointF(tips[(i + 1) % 4]) * (w / r);
        const QPointF side2 = c + QPointF(tips[(i + 3) % 4]) * (w / r);
        shapes.push_back({polygonPath(QPolygonF({tip, side1, c, side2})),
                          i == 0 ? QColor(200, 30, 30) : QColor(250, 246, 232), ink, 0.9});
    }
    // Added last so that it hides the point where the four arms meet.
    shapes.push_back(
        {ellipsePath(QRectF(c.x() - 1.3, c.y() - 1.3, 2.6, 2.6)), QColor(240, 200, 80), ink, 0.9});
    return shapes;
}

// The painter keeps its pen and brush from shape to shape, so both are set every time, even to
// nothing. Otherwise the lake would take the panels' outline and the open route would be filled as
// an area.
void paintEmblem(QPainter& p, bool small) {
    for (const EmblemShape& shape : emblemShapes(small)) {
        if (shape.stroke.isValid()) {
            p.setPen(QPen(shape.stroke, shape.width, shape.dashed ? Qt::DashLine : Qt::SolidLine,
                          Qt::RoundCap, Qt::RoundJoin));
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        p.drawPath(shape.path);
    }
}

// QString::number writes a decimal point whatever the user's locale, as SVG requires.
QString number(double value) { return QString::number(value, 'g', 6); }

// A path as SVG path data: Qt's paths hold moves, lines and cubic curves only.
QString svgPathData(const QPainterPath& path) {
    // No closing command is written: a closed Qt path already ends with a line back to its start,
    // and the round caps used in the SVG make that seam look like a round join.
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            parts << QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
        } else if (e.isLineTo()) {
            parts << QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
        } else if (e.isCurveTo()) {
            // Qt stores a curve as three elements in a row: this one holds the first control
            // point, the next two the second control point and the end. The loop must step over
            // those two.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts << QStringLiteral("C%1 %2 %3 %4 %5 %6")
                         .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x),
                              number(end.y));
            i += 2;
        }
    }
    return parts.join(QLatin1Char(' '));
}

struct Box {
    // Distinct colours, each with the number of pixels that have it.
    std::vector<std::pair<QRgb, int>> colours;
};

// The mean is weighted by pixels, and adding n / 2 rounds it to the nearest value: 10 three times
// and 20 once give (50 + 2) / 4 = 13. The box must hold at least one colour, since n is the
// divisor.
QRgb boxMean(const Box& box) {
    long long r = 0, g = 0, b = 0, n = 0;
    for (const auto& [c, count] : box.colours) {
        r += static_cast<long long>(qRed(c)) * count;
        g += static_cast<long long>(qGreen(c)) * count;
        b += static_cast<long long>(qBlue(c)) * count;
        n += count;
    }
    return qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                static_cast<int>((b + n / 2) / n));
}

int channel(QRgb c, int axis) { return axis == 0 ? qRed(c) : axis == 1 ? qGreen(c) : qBlue(c); }

// Median cut: split the box with the widest colour spread until there are enough boxes.
QList<QRgb> medianCut(const std::map<QRgb, int>& histogram, int wanted) {
    std::vector<Box> boxes(1);
    for (const auto& entry : histogram) {
        boxes[0].colours.push_back(entry);
    }
    // One split adds one box. The loop ends early when no box has two colours left, so a picture
    // with fewer colours than wanted keeps them exactly and the palette comes out shorter.
    while (static_cast<int>(boxes.size()) < wanted) {
        int best = -1;
        int bestAxis = 0;
        long long bestScore = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2) {
                continue;
            }
            for (int axis = 0; axis < 3; ++axis) {
                int lo = 255, hi = 0;
                long long count = 0;
                for (const auto& [c, n] : boxes[i].colours) {
                    lo = std::min(lo, channel(c, axis));
                    hi = std::max(hi, channel(c, axis));
                    count += n;
                }
                // Spread is multiplied by pixel count so that a few stray pixels don't use up the
                // palette: a spread of 200 over 10 pixels scores 2000 and loses to 30 over 100
                // pixels with 3000. On equal scores the earlier box and axis stay chosen.
                const long long score = static_cast<long long>(hi - lo) * count;
                if (score > bestScore) {
                    bestScore = score;
                    best = static_cast<int>(i);
                    bestAxis = axis;
                }
            }
        }
        if (best < 0) {
            break;
        }
        Box& box = boxes[static_cast<std::size_t>(best)];
        // A stable sort keeps colours with equal channel values in their former order, so the same
        // picture gives the same palette with any standard library.
        std::stable_sort(box.colours.begin(), box.colours.end(), [&](const auto& a, const auto& b) {
            return channel(a.first, bestAxis) < channel(b.first, bestAxis);
        });
        long long total = 0;
        for (const auto& entry : box.colours) {
            total += entry.second;
        }
        long long running = 0;
        // The cut falls where half the pixels are reached, but the loop stops before the last
        // colour so that neither part is empty. Counts 5, 1, 1 are cut after the first colour; 1,
        // 1, 5 after the second.
        std::size_t cut = 1;
        for (std::size_t k = 0; k + 1 < box.colours.size(); ++k) {
            running += box.colours[k].second;
            cut = k + 1;
            if (running * 2 >= total) {
                break;
            }
        }
        Box upper;
        upper.colours.assign(box.colours.begin() + static_cast<std::ptrdiff_t>(cut),
                             box.colours.end());
        // The lower part must be finished before push_back, which may move the vector's storage
        // and leave the reference box dangling.
        box.colours.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        palette.append(boxMean(box));
    }
    return palette;
}

} // namespace

QImage drawIconArt(int size) {
    // The small image is drawn pixel-sharp at its own size; the large one is drawn finer and
    // averaged down.
    const bool small = size <= 16;
    const int sample = small ? 1 : Supersample;
    const int big = size * sample;
    // Premultiplied colours can be added up directly, because a transparent sample contributes
    // nothing to the sums.
    QImage canvas(big, big, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read.
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, !small);
        p.scale(big / 32.0, big / 32.0);
        paintEmblem(p, small);
    }
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            long long a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < sample; ++sy) {
                const auto* line =
                    reinterpret_cast<const QRgb*>(canvas.constScanLine(y * sample + sy));
                for (int sx = 0; sx < sample; ++sx) {
                    const QRgb c = line[x * sample + sx];
                    a += qAlpha(c);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // With no coverage there is no colour to recover, and the division below would be by
            // zero.
            if (a == 0) {
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const int n = sample * sample;
            // Dividing by the summed alpha undoes the premultiplication. With 32 of 64 samples
            // opaque red, r and a are both 8160, giving full red 255 at alpha 8160 / 64 = 127.
            // Premultiplied channels never exceed alpha, so the results stay within 255.
            out.setPixel(x, y,
                         qRgba(static_cast<int>(r * 255 / a), static_cast<int>(g * 255 / a),
                               static_cast<int>(b * 255 / a), static_cast<int>(a / n)));
        }
    }
    return out;
}

// Takes 4 or 8 bits: indices are stored in one byte, so 256 entries are the most they can address.
IconImage quantiseIcon(const QImage& art, int bitsPerPixel) {
    IconImage icon;
    icon.width = art.width();
    icon.height = art.height();
    icon.bitsPerPixel = bitsPerPixel;
    std::map<QRgb, int> histogram;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb c = art.pixel(x, y);
            // The icon's mask knows only clear or solid, so pixels under half alpha are left out
            // and don't influence the palette. The second pass must use the same limit.
            if (qAlpha(c) >= 128) {
                ++histogram[qRgb(qRed(c), qGreen(c), qBlue(c))];
            }
        }
    }
    // Entry 0 is reserved for transparent pixels, which leaves 15 or 255 entries for median cut.
    // The palette is then filled up with black to its full size.
    icon.palette.append(qRgb(0, 0, 0));
    icon.palette.append(medianCut(histogram, (1 << bitsPerPixel) - 1));
    while (icon.palette.size() < (1 << bitsPerPixel)) {
        icon.palette.append(qRgb(0, 0, 0));
    }
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb c = art.pixel(x, y);
            const bool clear = qAlpha(c) < 128;
            icon.transparent.append(clear);
            int best = 0;
            int bestDistance = 1 << 30;
            // A clear pixel skips the search and keeps index 0. For the others a strict comparison
            // picks the first of equal entries, so black takes index 0 and not one of the filler
            // entries.
            for (qsizetype i = 0; i < icon.palette.size() && !clear; ++i) {
                const int dr = qRed(c) - qRed(icon.palette[i]);
                const int dg = qGreen(c) - qGreen(icon.palette[i]);
                const int db = qBlue(c) - qBlue(icon.palette[i]);
                // A weighted squared distance, green counting most and blue least: an error of 10
                // costs 300 in red, 400 in green and 200 in blue. The maximum, 9 x 65025 = 585225,
                // stays below the starting value of 2^30.
                const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(i);
                }
            }
            icon.indices.append(static_cast<quint8>(best));
        }
    }
    return icon;
}

QByteArray drawIconSvg() {
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                                 "height=\"32\" viewBox=\"0 0 32 32\">\n");
    // The detailed version is used because an SVG can be shown at any size.
    for (const EmblemShape& shape : emblemShapes(false)) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"")
                   .arg(svgPathData(shape.path),
                        shape.fill.isValid() ? shape.fill.name() : QStringLiteral("none"));
        if (shape.stroke.isValid()) {
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\""
                                  " stroke-linejoin=\"round\"")
                       .arg(shape.stroke.name(), number(shape.width));
            // Qt measures dashes in pen widths but SVG in user units, hence the multiplication:
            // the route's width of 1.4 gives 5.6 and 2.8.
            if (shape.dashed) {
                // Qt's dash: four pen widths drawn, two left out.
                svg += QStringLiteral(" stroke-dasharray=\"%1 %2\"")
                           .arg(number(4 * shape.width), number(2 * shape.width));
            }
        }
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

// The 32-pixel drawing is made once and reduced twice, so both colour depths show the same
// picture.
QList<IconImage> windowIconImages() {
    const QImage large = drawIconArt(32);
    return {quantiseIcon(large, 4), quantiseIcon(drawIconArt(16), 4), quantiseIcon(large, 8)};
}

} // namespace velmora::mapgen
