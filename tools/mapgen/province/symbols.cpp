/*
 * Draws the map's small symbols from vector shapes. Each symbol is a list of filled and inked
 * paths around its own origin, reaching roughly 8 units each way with y growing downwards. The two
 * public functions hand such a list to paintShapes, which moves the painter to the wanted point,
 * lays a pale halo under the whole symbol and then paints the shapes in list order. A shape later
 * in a list therefore covers the earlier ones.
 */
#include "tools/mapgen/province/symbols.h"

#include "tools/mapgen/drawing/constants.h"

#include <QPainterPath>
#include <QPolygonF>
#include <vector>

namespace velmora::mapgen {

namespace {

// One layer of a symbol. An inkWidth of 0 means no outline, and the ink colour is then not used;
// the halo is drawn all the same.
struct Shape {
    QPainterPath path;
    QColor fill;
    QColor ink;
    double inkWidth;
};

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    // addPolygon leaves the outline open, so without closing it the last edge would get no ink.
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Takes two opposite corners, unlike the QRectF calls for arcs and ellipses below, which take a
// corner and a size: rect(-7.5, 5.5, 7.5, 7.5) is 15 wide and 2 high.
QPainterPath rect(double x0, double y0, double x1, double y1) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return path;
}

// Lists the shapes from back to front. A value without a case gives an empty list, which paints
// nothing.
std::vector<Shape> shapesOf(Category category) {
    const QColor none(Qt::transparent);
    switch (category) {
    case Category::ElvenRuin: {
        const QColor marble(238, 236, 222);
        const QColor ink(62, 74, 96);
        QPainterPath arch;
        arch.moveTo(-6.5, 6);
        arch.lineTo(-6.5, -1.5);
        // Qt counts angles anticlockwise from the right, so this sweep runs clockwise from the
        // left end, over the top, to 70 degrees. The inner arc comes back the other way from 60 to
        // 180 degrees, which leaves the arch broken off on its right.
        arch.arcTo(QRectF(-6.5, -7.5, 13, 12), 180, -110);
        arch.lineTo(2.6, -3.2);
        arch.arcTo(QRectF(-3.5, -4.5, 7, 6.5), 60, 120);
        arch.lineTo(-3.5, 6);
        arch.closeSubpath();
        return {{rect(-7.5, 5.5, 7.5, 7.5), marble, ink, 1.0},
                {arch, marble, ink, 1.0},
                {rect(3.5, -0.5, 6.5, 6), marble, ink, 1.0}};
    }
    case Category::DaedricShrine:
        return {{polygon({{-6, 7},
                          {6, 7},
                          {3.2, -0.5},
                          {6.5, -6.5},
                          {1.6, -2.6},
                          {0, -7.5},
                          {-1.6, -2.6},
                          {-6.5, -6.5},
                          {-3.2, -0.5}}),
                 QColor(150, 28, 40), QColor(40, 8, 14), 1.1},
                {polygon({{-1.4, 7}, {0, 3}, {1.4, 7}}), QColor(250, 170, 60), none, 0}};
    case Category::Landmark: {
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Starts at -90 degrees, which is straight up as y grows downwards, and turns 36
            // degrees a corner, with the tips at even k and the notches at odd k.
            const double a = (-90 + 36 * k) / DegreesPerRadian;
            const double r = (k % 2 == 0) ? 7.6 : 3.1;
            // The lower tips reach only 7.6 * sin 54, about 6.1, below the middle while the top
            // one reaches 7.6 above it. Moving the star down by 0.6 evens this out to about 6.7
            // and 7.
            const QPointF p(r * std::cos(a), r * std::sin(a) + 0.6);
            if (k == 0) {
                star.moveTo(p);
            } else {
                star.lineTo(p);
            }
        }
        star.closeSubpath();
        return {{star, QColor(240, 194, 56), QColor(104, 66, 16), 1.1}};
    }
    case Category::Settlement: {
        const QColor wall(240, 228, 198);
        const QColor roof(176, 72, 46);
        const QColor ink(62, 38, 24);
        // The smaller house comes first so that the nearer one overlaps it. Each roof follows its
        // wall and hides the wall's top edge.
        return {{rect(1, -2.5, 6.5, 3), wall, ink, 0.9},
                {polygon({{0, -2.5}, {3.75, -7}, {7.5, -2.5}}), roof, ink, 0.9},
                {rect(-5.5, 0, 2, 7), wall, ink, 1.0},
                {polygon({{-7, 0.3}, {-1.75, -5.3}, {3.5, 0.3}}), roof, ink, 1.0},
                {rect(-2.8, 3.2, -0.8, 7), QColor(90, 58, 34), none, 0}};
    }
    case Category::FortRuin: {
        const QColor stone(172, 168, 160);
        const QColor ink(48, 46, 44);
        QPainterPath door;
        door.moveTo(-1.8, 7);
        door.lineTo(-1.8, 3.2);
        // The box's centre is at y 3.2, where the door's sides end, so the half circle joins them
        // without a step. The negative sweep takes it over the top; a positive one would bend down
        // into the door.
        door.arcTo(QRectF(-1.8, 1.4, 3.6, 3.6), 180, -180);
        door.lineTo(1.8, 7);
        door.closeSubpath();
        return {{polygon({{-5.5, 7},
                          {-5.5, -6.5},
                          {-3, -6.5},
                          {-3, -4.5},
                          {-1.2, -4.5},
                          {-1.2, -6.5},
                          {1.2, -6.5},
                          {1.2, -4.5},
                          {2.4, -4.5},
                          {3.2, -2.8},
                          {4.2, -4.2},
                          {5.5, -3.2},
                          {5.5, 7}}),
                 stone, ink, 1.1},
                {door, QColor(40, 34, 30), none, 0},
                {rect(-7.5, 6, 7.5, 7.5), QColor(140, 130, 112), ink, 0.8}};
    }
    case Category::Cave: {
        QPainterPath mound;
        mound.moveTo(-7.5, 7);
        // The control points beside the top share its height, so the two halves meet there without
        // a kink.
        mound.cubicTo(-6.5, -1, -3.5, -6.5, 0, -6.5);
        mound.cubicTo(3.5, -6.5, 6.5, -1, 7.5, 7);
        mound.closeSubpath();
        QPainterPath mouth;
        mouth.moveTo(-3.6, 7);
        mouth.cubicTo(-3.6, 2.2, -2.2, -0.6, 0, -0.6);
        mouth.cubicTo(2.2, -0.6, 3.6, 2.2, 3.6, 7);
        mouth.closeSubpath();
        return {{mound, QColor(156, 122, 84), QColor(56, 38, 22), 1.1},
                {mouth, QColor(24, 18, 16), none, 0}};
    }
    case Category::Mine: {
        QPainterPath mound;
        mound.moveTo(-7.5, 7);
        mound.lineTo(-5, -3.5);
        mound.lineTo(-1.5, -6.5);
        mound.lineTo(2.5, -5.5);
        mound.lineTo(5.5, -2);
        mound.lineTo(7.5, 7);
        mound.closeSubpath();
        const QColor timber(196, 150, 92);
        const QColor ink(52, 36, 22);
        // The posts overlap the sides of the dark opening by 0.2, so no rock shows between them,
        // and the beam comes last to cover the tops of the posts.
        return {{mound, QColor(142, 136, 128), QColor(44, 42, 40), 1.1},
                {rect(-3.2, -0.5, 3.2, 7), QColor(22, 20, 20), none, 0},
                {rect(-4.6, -1.8, -3, 7), timber, ink, 0.7},
                {rect(3, -1.8, 4.6, 7), timber, ink, 0.7},
                {rect(-5, -2.6, 5, -0.9), timber, ink, 0.7}};
    }
    case Category::Camp: {
        const QColor ink(78, 54, 30);
        // Left open on purpose of shape: filling closes a path by itself, and the edge without ink
        // would only run along the mast.
        QPainterPath pole;
        pole.moveTo(0, -5.5);
        pole.lineTo(0, -8);
        pole.lineTo(2.6, -7.2);
        pole.lineTo(0, -6.4);
        return {{polygon({{-7.5, 7}, {0, -5.5}, {7.5, 7}}), QColor(230, 212, 164), ink, 1.1},
                {polygon({{-2.4, 7}, {0, 1.5}, {2.4, 7}}), QColor(70, 46, 26), none, 0},
                {pole, QColor(200, 50, 40), ink, 0.8}};
    }
    case Category::Inn: {
        const QColor ink(70, 42, 18);
        QPainterPath handle;
        // The handle's ends lie on the mug's right side at x 3, so it is painted before the mug,
        // whose ink then covers the joints.
        handle.moveTo(3, -1.8);
        handle.cubicTo(7.6, -1.8, 7.6, 4.4, 3, 4.4);
        handle.lineTo(3, 2.6);
        handle.cubicTo(5.4, 2.6, 5.4, 0, 3, 0);
        handle.closeSubpath();
        QPainterPath foam;
        foam.addEllipse(QRectF(-6.2, -7.2, 4.6, 4.2));
        foam.addEllipse(QRectF(-3.4, -7.6, 4.6, 4.4));
        foam.addEllipse(QRectF(-0.6, -6.8, 4.4, 3.9));
        // The ellipses overlap, and the default odd-even rule would leave holes there.
        // simplified() then merges them into one outline, so no ink runs through the foam.
        foam.setFillRule(Qt::WindingFill);
        return {{handle, QColor(210, 156, 66), ink, 0.9},
                {rect(-5.5, -4.2, 3, 7), QColor(214, 160, 68), ink, 1.1},
                {foam.simplified(), QColor(252, 250, 240), ink, 0.9},
                {rect(-3.5, -1.5, -2.3, 5), QColor(240, 196, 110), none, 0}};
    }
    case Category::City: {
        QPainterPath disc;
        disc.addEllipse(QPointF(0, 0), 7, 7);
        return {{disc, QColor(176, 34, 30), QColor(56, 12, 10), 1.2},
                {polygon({{-3, 4},
                          {-3, -3.5},
                          {-1.6, -3.5},
                          {-1.6, -2.2},
                          {-0.7, -2.2},
                          {-0.7, -3.5},
                          {0.7, -3.5},
                          {0.7, -2.2},
                          {1.6, -2.2},
                          {1.6, -3.5},
                          {3, -3.5},
                          {3, 4}}),
                 QColor(250, 242, 226), none, 0}};
    }
    }
    return {};
}

void paintShapes(QPainter& painter, const std::vector<Shape>& shapes, QPoint centre) {
    // Saving and restoring undoes the move, so the caller's painter keeps its own transform.
    painter.save();
    painter.translate(centre);
    const QColor halo(252, 246, 228, 215);
    // The halos need a pass of their own: drawn shape by shape, the halo of a later shape would
    // spill over the ink of an earlier one.
    for (const Shape& shape : shapes) {
        // A stroke lies half on each side of its path, so the extra 2.4 shows as a rim of 1.2
        // outside the ink.
        painter.strokePath(shape.path, QPen(halo, shape.inkWidth + 2.4, Qt::SolidLine, Qt::RoundCap,
                                            Qt::RoundJoin));
    }
    for (const Shape& shape : shapes) {
        painter.fillPath(shape.path, shape.fill);
        // Qt draws a pen of width 0 as a thin line, not as nothing, so shapes without ink must
        // skip the stroke.
        if (shape.inkWidth > 0) {
            painter.strokePath(shape.path, QPen(shape.ink, shape.inkWidth, Qt::SolidLine,
                                                Qt::RoundCap, Qt::RoundJoin));
        }
    }
    painter.restore();
}

} // namespace

void drawPlaceSymbol(QPainter& painter, Category category, QPoint centre) {
    paintShapes(painter, shapesOf(category), centre);
}

void drawStandingStone(QPainter& painter, QPoint centre) {
    QPainterPath stone =
        polygon({{-2.6, 5.5}, {-3.1, -2.5}, {-1.6, -6}, {1.4, -5.6}, {3, -2.2}, {2.6, 5.5}});
    QPainterPath ground;
    ground.addEllipse(QRectF(-4.5, 4.2, 9, 2.8));
    QPainterPath rune;
    rune.addEllipse(QRectF(-0.9, -2.6, 1.8, 1.8));
    // The ground goes first so that the stone's foot, at y 5.5, stands in the ellipse, and the
    // rune goes last to lie on the stone.
    paintShapes(painter,
                {{ground, QColor(92, 98, 84), QColor(0, 0, 0, 0), 0},
                 {stone, QColor(150, 152, 162), QColor(36, 36, 48), 1.0},
                 {rune, QColor(90, 170, 240), QColor(0, 0, 0, 0), 0}},
                centre);
}

} // namespace velmora::mapgen
