#include "tools/mapgen/drawing/scale_bar.h"

#include "catalogue/distance.h"
#include "tools/mapgen/drawing/labels.h"

#include <QFontMetricsF>
#include <array>

namespace velmora::mapgen {

namespace {

constexpr int Parts = 4;
constexpr double BarHeight = 6;
constexpr double Padding = 5;
constexpr double TextGap = 3;
const QColor Ink(52, 40, 28);
const QColor Ground(242, 232, 204, 225);

} // namespace

ScaleBar scaleBarFor(double pacesPerPixel, double longestPixels) {
    ScaleBar best;
    constexpr std::array<std::int64_t, 3> Steps{1, 2, 5};
    for (std::int64_t power = 1; power <= 100; power *= 10) {
        for (const std::int64_t step : Steps) {
            // In paces below a league, in whole leagues from one up.
            for (const bool leagues : {false, true}) {
                const std::int64_t count = step * power;
                const std::int64_t paces = leagues ? count * catalogue::PacesPerLeague : count * 10;
                if (!leagues && paces >= catalogue::PacesPerLeague) {
                    continue;
                }
                const double pixels = static_cast<double>(paces) / pacesPerPixel;
                if (pixels <= longestPixels && paces > best.paces) {
                    best = {paces, pixels, catalogue::distanceInWords(paces)};
                }
            }
        }
    }
    return best;
}

QRectF drawScaleBar(QPainter& painter, const ScaleBar& bar, QPointF origin, int textPixels) {
    const QFont font = labelFont(textPixels, false, false);
    const QFontMetricsF metrics(font);
    const QString zero = QStringLiteral("0");
    const QString end = QString::fromStdString(bar.label);
    const double textHeight = metrics.height();
    const QRectF box(origin.x() - Padding - metrics.horizontalAdvance(zero) / 2,
                     origin.y() - Padding,
                     bar.pixels + 2 * Padding + metrics.horizontalAdvance(zero) / 2 +
                         metrics.horizontalAdvance(end) / 2,
                     BarHeight + TextGap + textHeight + 2 * Padding);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ground);
    painter.drawRoundedRect(box, 4, 4);
    const double part = bar.pixels / Parts;
    for (int i = 0; i < Parts; ++i) {
        painter.setBrush(i % 2 == 0 ? Ink : QColor(Qt::white));
        painter.drawRect(QRectF(origin.x() + i * part, origin.y(), part, BarHeight));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Ink, 1));
    painter.drawRect(QRectF(origin.x(), origin.y(), bar.pixels, BarHeight));
    painter.setFont(font);
    const double baseline = origin.y() + BarHeight + TextGap + metrics.ascent();
    painter.drawText(QPointF(origin.x() - metrics.horizontalAdvance(zero) / 2, baseline), zero);
    painter.drawText(
        QPointF(origin.x() + bar.pixels - metrics.horizontalAdvance(end) / 2, baseline), end);
    painter.restore();
    return box;
}

} // namespace velmora::mapgen
