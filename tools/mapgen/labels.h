#pragma once

#include "tools/mapgen/surface.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <span>
#include <vector>

namespace velmora::mapgen {

struct LabelStyle {
    QFont font;
    QColor ink;
    QColor halo;
    double haloWidth;
};

// Where a label may go relative to its anchor: the point `offset` from the anchor, and which
// point of the label's box sits there (0 left or top, 0.5 middle, 1 right or bottom).
struct LabelSpot {
    QPointF offset;
    double alignX;
    double alignY;
};

// Places names where they cover the fewest symbols, other names and, for names of the land,
// the least water, and writes them with a pale halo.
class LabelBoard {
public:
    explicit LabelBoard(const SurfaceMask& mask) : mask_(mask) {}

    void block(const QRectF& box, double weight) { obstacles_.push_back({box, weight}); }

    // Writes the text at the best of the spots and returns the box it took.
    QRectF write(QPainter& painter, const QString& text, const LabelStyle& style, QPointF anchor,
                 std::span<const LabelSpot> spots, bool onLand);

    const std::vector<QRectF>& written() const { return written_; }

private:
    struct Obstacle {
        QRectF box;
        double weight;
    };
    double waterShare(const QRectF& box) const;

    const SurfaceMask& mask_;
    std::vector<Obstacle> obstacles_;
    std::vector<QRectF> written_;
};

} // namespace velmora::mapgen
