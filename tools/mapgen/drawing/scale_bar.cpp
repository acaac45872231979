/*
 * Chooses a round distance for a map's scale bar, lays the bar out in a corner and draws it. The
 * functions that tell the bar's box and the one that draws it share layOut, so room kept free by
 * the box matches the drawing as long as picture size, scale and corner are the same.
 */
#include "tools/mapgen/drawing/scale_bar.h"

#include "catalogue/distance.h"
#include "tools/mapgen/drawing/labels.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <array>

namespace velmora::mapgen {

namespace {

// On screen: the bar at most this long, its names this high, and the box this far from the
// picture's right and bottom edges, clear of the frame.
constexpr double LongestBar = 170;
constexpr int TextPixels = 12;
constexpr double EdgeClearance = 30;
constexpr int Parts = 4;
constexpr double BarHeight = 6;
constexpr double Padding = 6;
constexpr double TextGap = 3;
const QColor Ink(52, 40, 28);
const QColor Ground(242, 232, 204, 230);

// All that drawing needs, in pixels of the picture the bar is drawn on.
struct Layout {
    ScaleBar bar;
    QFont font;
    QRectF box;
    QPointF origin; // the bar's left end, at its top
};

Layout layOut(QSizeF picture, double pacesPerPixel, Corner corner) {
    Layout l{scaleBarFor(pacesPerPixel, LongestBar), labelFont(TextPixels, false, false), {}, {}};
    const QFontMetricsF metrics(l.font);
    // The two texts are centred under the bar's ends, so half of each sticks out beyond it and the
    // box must be wider by that much. A bar of 150 with halves of 4 and 25 needs 150 + 29 + 12 =
    // 191.
    const double halfZero = metrics.horizontalAdvance(QStringLiteral("0")) / 2;
    const double halfEnd = metrics.horizontalAdvance(QString::fromStdString(l.bar.label)) / 2;
    const QSizeF size(l.bar.pixels + halfZero + halfEnd + 2 * Padding,
                      BarHeight + TextGap + metrics.height() + 2 * Padding);
    const bool right = corner == Corner::BottomRight || corner == Corner::TopRight;
    const bool bottom = corner == Corner::BottomRight || corner == Corner::BottomLeft;
    // The clearance is measured to the box's near edge: a box 191 wide at the right of a picture
    // 1000 wide starts at 1000 - 30 - 191 = 779.
    l.box =
        QRectF(QPointF(right ? picture.width() - EdgeClearance - size.width() : EdgeClearance,
                       bottom ? picture.height() - EdgeClearance - size.height() : EdgeClearance),
               size);
    l.origin = l.box.topLeft() + QPointF(Padding + halfZero, Padding);
    return l;
}

} // namespace

// Tries 1, 2 and 5 times 1, 10 and 100 in both units and keeps the longest that fits. At 2 paces
// per pixel and 170 pixels, 200 paces take 100 pixels and fit, while 500 would take 250. Where
// nothing fits, the result is a default ScaleBar. pacesPerPixel must be above zero.
ScaleBar scaleBarFor(double pacesPerPixel, double longestPixels) {
    ScaleBar best;
    constexpr std::array<std::int64_t, 3> Steps{1, 2, 5};
    for (std::int64_t power = 1; power <= 100; power *= 10) {
        for (const std::int64_t step : Steps) {
            // In tens of paces below a league, in whole leagues from one up.
            for (const bool leagues : {false, true}) {
                const std::int64_t count = step * power;
                const std::int64_t paces = leagues ? count * catalogue::PacesPerLeague : count * 10;
                if (!leagues && paces >= catalogue::PacesPerLeague) {
                    continue;
                }
                const double pixels = static_cast<double>(paces) / pacesPerPixel;
                // Tens of paces and leagues are tried in turn, not by rising length, so each
                // candidate is compared with the best so far.
                if (pixels <= longestPixels && paces > best.paces) {
                    best = {paces, pixels, catalogue::distanceInWords(paces)};
                }
            }
        }
    }
    return best;
}

QRectF mapScaleBarBox(QSizeF picture, double pacesPerPixel, Corner corner) {
    return layOut(picture, pacesPerPixel, corner).box;
}

// Lays the bar out on the reduced picture, where a pixel spans d times the paces, then scales the
// box back to map pixels. On a map 4000 wide at denominator 4, a box starting at 779 on the level
// starts at 3116 on the map, and at 3100 with the clearance of 4 level pixels.
QRectF mapScaleBarBoxOnMap(QSizeF map, int denominator, double pacesPerMapPixel, Corner corner) {
    constexpr double Clearance = 4;
    const double d = denominator;
    const QRectF box = mapScaleBarBox(map / d, pacesPerMapPixel * d, corner);
    return QRectF(box.topLeft() * d, box.size() * d)
        .adjusted(-Clearance * d, -Clearance * d, Clearance * d, Clearance * d);
}

void drawMapScaleBar(QPainter& painter, QSizeF picture, double pacesPerPixel, Corner corner) {
    const Layout l = layOut(picture, pacesPerPixel, corner);
    const QFontMetricsF metrics(l.font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ground);
    painter.drawRoundedRect(l.box, 4, 4);
    const double part = l.bar.pixels / Parts;
    for (int i = 0; i < Parts; ++i) {
        painter.setBrush(i % 2 == 0 ? Ink : QColor(Qt::white));
        painter.drawRect(QRectF(l.origin.x() + i * part, l.origin.y(), part, BarHeight));
    }
    // Without a brush the outline leaves the parts visible; it comes after them so that it closes
    // the white ones against the pale ground.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, 1));
    painter.drawRect(QRectF(l.origin, QSizeF(l.bar.pixels, BarHeight)));
    // As outlines, as every name of the maps is drawn: the same on every drawing in a process,
    // which the glyph cache of text drawn as text is not.
    const double baseline = l.origin.y() + BarHeight + TextGap + metrics.ascent();
    const QString zero = QStringLiteral("0");
    const QString end = QString::fromStdString(l.bar.label);
    QPainterPath text;
    // Moved left by half its width, the zero stands centred under the bar's start, within the room
    // layOut left for it.
    text.addText(QPointF(l.origin.x() - metrics.horizontalAdvance(zero) / 2, baseline), l.font,
                 zero);
    text.addText(
        QPointF(l.origin.x() + l.bar.pixels - metrics.horizontalAdvance(end) / 2, baseline), l.font,
        end);
    painter.fillPath(text, Ink);
    painter.restore();
}

} // namespace velmora::mapgen
