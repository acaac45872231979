/*
 * Builds the water area as one path, uniting water outlines and stroked rivers before cutting out
 * the islands, and strokes the edge of the shape kept in the masks.
 */
#include "tools/mapgen/city/city_scene.h"

#include <QPainterPathStroker>

namespace velmora::mapgen::city {

QPainterPath waterPath(const CityPlan& plan) {
    QPainterPath all;
    for (const Outline& o : plan.water) {
        all = all.united(curvePath(o, true));
    }
    for (const Way& river : plan.rivers) {
        QPainterPathStroker stroker;
        stroker.setWidth(river.width);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        QPainterPath band = stroker.createStroke(curvePath(river.path, false));
        // A bending band overlaps itself; winding fill keeps the overlaps filled, where the
        // default odd-even rule would leave holes.
        band.setFillRule(Qt::WindingFill);
        all = all.united(band.simplified());
    }
    // Islands are cut last so that they show through rivers too.
    for (const Outline& o : plan.islands) {
        all = all.subtracted(curvePath(o, true));
    }
    return all;
}

// The shore line, drawn along the water's edge over the ground's rings.
void paintShoreLine(QPainter& p, const Masks& masks) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(52, 88, 112, 200), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(masks.waterShape);
}

} // namespace velmora::mapgen::city
