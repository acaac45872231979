/*
 * Picks a spot for each name by cost and writes the name there. Every spot offered is scored on
 * the obstacles, earlier names and the wrong kind of ground it would cover, and the cheapest wins.
 * Each box taken is remembered, so the order of calls matters: an obstacle counts only for names
 * written after it was blocked, and earlier names choose first.
 */
#include "tools/mapgen/labels.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <limits>

namespace velmora::mapgen {

namespace {

double overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0.0 : both.width() * both.height();
}

} // namespace

// Samples a grid of 9 by 5 points, edges included, so 9 wet points of 45 give 0.2. Points off the
// mask count as water.
double LabelBoard::waterShare(const QRectF& box) const {
    int wet = 0;
    int total = 0;
    for (int j = 0; j <= 4; ++j) {
        for (int i = 0; i <= 8; ++i) {
            const int x = static_cast<int>(box.left() + box.width() * i / 8);
            const int y = static_cast<int>(box.top() + box.height() * j / 4);
            ++total;
            if (x < 0 || y < 0 || x >= mask_.width() || y >= mask_.height() ||
                mask_.isWater(x, y)) {
                ++wet;
            }
        }
    }
    return static_cast<double>(wet) / total;
}

QRectF LabelBoard::write(QPainter& painter, const QString& text, const LabelStyle& style,
                         QPointF anchor, std::span<const LabelSpot> spots, bool onLand) {
    const QFontMetricsF metrics(style.font);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    const QRectF inside(24, 24, mask_.width() - 48, mask_.height() - 48);
    QRectF best;
    double bestCost = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < spots.size(); ++k) {
        const LabelSpot& spot = spots[k];
        const QPointF at = anchor + spot.offset;
        const QRectF box(at.x() - width * spot.alignX, at.y() - height * spot.alignY, width,
                         height);
        // Each step down the list costs 2, so the caller's first spots win when little else
        // differs.
        double cost = static_cast<double>(k) * 2.0;
        if (!inside.contains(box)) {
            // A penalty and not a ban: a name with no spot inside the margin is still written.
            cost += 1e7;
        }
        for (const Obstacle& o : obstacles_) {
            cost += overlap(box, o.box) * o.weight;
        }
        for (const QRectF& other : written_) {
            cost += overlap(box.adjusted(-4, -3, 4, 3), other) * 6.0;
        }
        const double wet = waterShare(box);
        // For a land name on a 100 by 20 box with a wet share of 0.2, this adds 0.2 * 2000 * 0.6 =
        // 240.
        cost += (onLand ? wet : 1 - wet) * box.width() * box.height() * 0.6;
        if (cost < bestCost) {
            bestCost = cost;
            best = box;
        }
    }
    QPainterPath path;
    // addText wants the baseline, which lies one ascent below the box's top.
    path.addText(QPointF(best.left(), best.top() + metrics.ascent()), style.font, text);
    painter.save();
    painter.strokePath(
        path, QPen(style.halo, style.haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, style.ink);
    painter.restore();
    written_.push_back(best);
    return best;
}

} // namespace velmora::mapgen
