/*
 * Draws the built parts of a city map with QPainter: the grounds around groups of markers, the
 * unnamed houses along the streets, and the named buildings with their roofs and towers.
 * footprint() gives each kind's outline around the origin, and paintBuilding() uses the same local
 * coordinates for the details it turns and moves onto a marker. Variation comes from hashes of
 * positions, serial numbers and a seed, so the same input gives the same picture. Precinct grounds
 * are filled with opaque colours and would cover buildings painted before them. The painter's pen
 * and brush are left changed.
 */
#include "tools/mapgen/city/city_scene.h"
#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/noise.h"

#include <QTransform>
#include <array>

namespace velmora::mapgen::city {

namespace {

QColor roofOf(const Marker& m) {
    // The hash takes the centre cut to whole pixels, so a house keeps its roof colour for as long
    // as it stays on its pixel.
    const std::uint32_t h =
        hash3(static_cast<int>(m.centre.x()), static_cast<int>(m.centre.y()), 5);
    switch (m.kind) {
    case Kind::AbandonedHouse:
        return QColor(150, 142, 132);
    case Kind::House: {
        static const std::array<QColor, 4> roofs{QColor(176, 86, 58), QColor(160, 96, 64),
                                                 QColor(186, 106, 70), QColor(150, 78, 60)};
        return roofs[h % roofs.size()];
    }
    case Kind::Shop:
        return QColor(196, 142, 62);
    case Kind::Inn:
        return QColor(186, 64, 44);
    case Kind::Hall:
        return QColor(128, 96, 132);
    case Kind::Chapel:
        return QColor(92, 118, 150);
    default:
        return Stone;
    }
}

// The group holds indices into the markers and must have at least one, as the first is read before
// the size is checked. That first marker's kind decides the look of the whole precinct, and a
// group of one gets no ground.
void paintPrecinct(QPainter& p, const std::vector<Marker>& markers,
                   const std::vector<std::size_t>& group) {
    const Marker& first = markers[group.front()];
    if (group.size() < 2 || first.kind == Kind::Land || first.kind == Kind::Tower ||
        first.kind == Kind::Gate) {
        return;
    }
    const bool holy = first.kind == Kind::Chapel;
    QPainterPath shape;
    if (first.kind == Kind::Arena) {
        QRectF box;
        for (std::size_t i : group) {
            // Uniting with a null rectangle gives the other one, so the empty start doesn't pull
            // the box towards the origin.
            box = box.united(markers[i].bounds);
        }
        box = box.adjusted(-60, -70, 60, 70);
        shape.addEllipse(box);
        p.setPen(QPen(Ink, 1.6));
        p.setBrush(QColor(190, 168, 128));
        p.drawPath(shape);
        p.setPen(QPen(StoneDark, 1));
        p.setBrush(QColor(226, 206, 160));
        p.drawEllipse(box.center(), box.width() / 2 - 22, box.height() / 2 - 22);
        // 36 strokes stand 10 degrees apart, each running from 0.86 to 0.99 of the way from the
        // centre to the outer ellipse.
        for (int k = 0; k < 36; ++k) {
            const double a = k * Pi / 18;
            const QPointF u(std::cos(a) * box.width() / 2, std::sin(a) * box.height() / 2);
            p.drawLine(box.center() + u * 0.86, box.center() + u * 0.99);
        }
        return;
    }
    QPolygonF corners;
    for (std::size_t i : group) {
        const double margin = holy ? 18 : 8;
        const QRectF b = markers[i].bounds.adjusted(-margin, -margin, margin, margin);
        // All four padded corners go in, so the hull encloses whole buildings with a margin and
        // not just their centres.
        corners << b.topLeft() << b.topRight() << b.bottomRight() << b.bottomLeft();
    }
    std::vector<QPointF> pts(corners.begin(), corners.end());
    // The hull passes below rely on this order by x, with ties broken by y.
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // Positive where the path o, a, b turns clockwise on the screen, whose y runs down, and zero
    // where the three lie on one line.
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull;
    // Each pass builds one side of the convex hull, the second walking the points backwards.
    // Points that make no clockwise turn are dropped, which also removes duplicates and points
    // along an edge. For the corners of a unit square the first pass leaves (0,0), (1,0) and the
    // second adds (1,1), (0,1).
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass may only remove points it added itself, never those of the finished
        // side.
        const std::size_t start = hull.size();
        for (const QPointF q : pts) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), q) <= 0) {
                hull.pop_back();
            }
            hull.push_back(q);
        }
        // The last point of a pass is the first of the other one, so keeping it would put it in
        // the hull twice.
        hull.pop_back();
        std::reverse(pts.begin(), pts.end());
    }
    shape = curvePath(Outline(hull.begin(), hull.end()), true);
    p.setPen(QPen(InkSoft, 1.1, Qt::DashLine));
    p.setBrush(holy ? QColor(176, 190, 130) : QColor(206, 204, 152));
    p.drawPath(shape);
}

} // namespace

// A footprint symmetric about the origin, so that its drawn bounds are centred on the point.
QPainterPath footprint(Kind kind, std::uint32_t variety) {
    QPainterPath p;
    // Only houses use the variety: it widens them from 20 to 24 in steps of one. A variety of 7
    // gives v = 2, a house from -11 to 11, still 13 deep.
    const double v = static_cast<double>(variety % 5);
    switch (kind) {
    case Kind::House:
    case Kind::AbandonedHouse:
        p.addRect(QRectF(-10 - v * 0.5, -6.5, 20 + v, 13));
        break;
    case Kind::Shop:
        p.addRect(QRectF(-11, -7, 22, 14));
        break;
    case Kind::Inn:
        p.addRect(QRectF(-13, -8, 26, 16));
        break;
    case Kind::Hall:
        p.addRect(QRectF(-14, -9, 28, 18));
        break;
    case Kind::Chapel:
        p.addRect(QRectF(-15, -5.5, 30, 11));
        p.addRect(QRectF(-5.5, -11, 11, 22));
        // Merges the two bars into one outline. Left apart, their overlap would be a hole under
        // the path's odd-even fill, and the inner edges would be stroked.
        p = p.simplified();
        break;
    case Kind::Castle:
        p.addRect(QRectF(-16, -16, 32, 32));
        for (const QPointF c :
             {QPointF(-16, -16), QPointF(16, -16), QPointF(-16, 16), QPointF(16, 16)}) {
            p.addEllipse(c, 6.5, 6.5);
        }
        p = p.simplified();
        break;
    case Kind::Tower:
        p.addEllipse(QPointF(0, 0), 9, 9);
        break;
    case Kind::GreatTower:
        p.addEllipse(QPointF(0, 0), 24, 24);
        break;
    case Kind::Gate:
        p.addRect(QRectF(-13, -6, 26, 12));
        p.addEllipse(QPointF(-13, 0), 7, 7);
        p.addEllipse(QPointF(13, 0), 7, 7);
        p = p.simplified();
        break;
    case Kind::Spot:
    case Kind::Arena:
        p.addEllipse(QPointF(0, 0), 7.5, 7.5);
        break;
    case Kind::District:
        p.addEllipse(QPointF(0, 0), 9, 9);
        break;
    case Kind::Land: {
        // Eight corners 45 degrees apart, alternately 10 and 3.5 from the centre, make a star of
        // four points. The first is (0, -10), straight up on the screen.
        QPolygonF star;
        for (int i = 0; i < 8; ++i) {
            const double r = i % 2 == 0 ? 10.0 : 3.5;
            const double a = i * Pi / 4;
            star << QPointF(r * std::sin(a), -r * std::cos(a));
        }
        p.addPolygon(star);
        p.closeSubpath();
        break;
    }
    }
    return p;
}

// This lists the kinds that are not buildings, so a kind newly added to the enum counts as one
// until it is named here.
bool isBuilding(Kind kind) {
    return kind != Kind::Land && kind != Kind::Spot && kind != Kind::Arena &&
           kind != Kind::District;
}

// Unnamed houses along the streets, so that the town reads as built up around the named ones.
void paintTownFabric(QPainter& p, const CityPlan& plan, const Masks& masks,
                     const std::vector<Segment>& streets, const std::vector<Segment>& wall,
                     const std::vector<Marker>& markers, std::uint32_t seed) {
    std::vector<QPolygonF> blocked;
    for (const Outline& o : plan.greens) {
        blocked.push_back(QPolygonF(QList<QPointF>(o.begin(), o.end())));
    }
    for (const Outline& o : plan.plazas) {
        blocked.push_back(QPolygonF(QList<QPointF>(o.begin(), o.end())));
    }
    const SegmentIndex streetIndex(streets, masks.width, masks.height);
    const SegmentIndex wallIndex(wall, masks.width, masks.height);
    std::vector<QPointF> houses;
    // Accepted houses are filed by cells of 16 pixels, so that the spacing test looks at nearby
    // houses only. The grid holds indices into the list of houses.
    const double cell = 16;
    std::vector<std::vector<std::size_t>> grid(
        static_cast<std::size_t>((masks.width / cell + 2) * (masks.height / cell + 2)));
    // The cut to whole cells must be the same wherever a cell index is made. For a width of 100,
    // 6.25 cells become 6 + 2 = 8 columns, and the grid's size, taken from the uncut values, is
    // never less than the full rows need.
    const int columns = static_cast<int>(masks.width / cell) + 2;
    auto crowded = [&](QPointF q, double spacing) {
        const int gx = static_cast<int>(q.x() / cell);
        const int gy = static_cast<int>(q.y() / cell);
        // Two cells each way reach at least 32 pixels from the point, well beyond the spacing of
        // 11.5 asked for below. A larger spacing than 32 would need a wider search.
        for (int oy = -2; oy <= 2; ++oy) {
            for (int ox = -2; ox <= 2; ++ox) {
                const int cx = gx + ox;
                const int cy = gy + oy;
                // A column past the right edge has to be skipped here, as its index would land in
                // the next row. A row too far down is caught by the check against the grid's size.
                if (cx < 0 || cy < 0 || cx >= columns) {
                    continue;
                }
                const auto idx = static_cast<std::size_t>(cy) * columns + cx;
                if (idx >= grid.size()) {
                    continue;
                }
                for (std::size_t k : grid[idx]) {
                    if (length(houses[k] - q) < spacing) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // Houses stand every HouseSpacing pixels along a street, counted over the whole street and
    // not per segment, so that a finely drawn curve is built up like a straight one.
    constexpr double FirstHouse = 6;
    constexpr double HouseSpacing = 15;
    std::uint32_t serial = 0;
    double carried = FirstHouse;
    const Segment* previous = nullptr;
    for (const Segment& s : streets) {
        // The count goes on only if this segment starts where the one before it in the list ended
        // and is as wide. The segments of a street must therefore stand in order, or the spacing
        // starts afresh.
        const bool continues =
            previous != nullptr && previous->b == s.a && previous->halfWidth == s.halfWidth;
        previous = &s;
        const double start = continues ? carried : FirstHouse;
        const QPointF d = s.b - s.a;
        const double len = length(d);
        if (len <= 0) {
            // A segment without length has no direction to divide by. It hands the offset on
            // unchanged, so the next segment continues as if it weren't there.
            carried = start;
            continue;
        }
        const QPointF u = d / len;
        // The unit vector across the street; the side, -1 or 1, picks which way it points.
        const QPointF n(-u.y(), u.x());
        const double angle = std::atan2(u.y(), u.x()) * DegreesPerRadian;
        double t = start;
        for (; t < len; t += HouseSpacing) {
            for (int side = -1; side <= 1; side += 2) {
                for (int depth = 0; depth < 2; ++depth) {
                    // Rejected spots are counted too, so a new obstacle removes houses without
                    // changing the size or colour of the others. A change to the streets does
                    // shift the numbers of the spots that come after it.
                    ++serial;
                    const std::uint32_t hc = hash3(static_cast<int>(serial), 7, seed + 211);
                    // The second row is thinned by the hash, so that it has gaps where the first
                    // row tries every spot.
                    if (depth == 1 && unitOf(hc) < 0.45f) {
                        continue;
                    }
                    const double hw = 5.5 + unitOf(hc * 3u) * 2.5;
                    const double hh = 3.8 + unitOf(hc * 5u) * 1.2;
                    // The front wall stands 3 pixels off the street's edge whatever the house's
                    // depth, because hh is part of the offset. The second row lies 11 further out.
                    const QPointF q =
                        s.a + u * t + n * (side * (s.halfWidth + 3 + hh + depth * 11));
                    if (!masks.inTown(q) || masks.wet(q)) {
                        continue;
                    }
                    const std::size_t i =
                        masks.index(static_cast<int>(q.x()), static_cast<int>(q.y()));
                    if (masks.toWater[i] < 8) {
                        continue;
                    }
                    // A first-row centre lies hh + 3 from the edge of its own street, slightly
                    // more than the hh + 2.5 asked for here.
                    bool ok = !streetIndex.near(q, hh + 2.5) && !wallIndex.near(q, 12);
                    for (const Marker& m : markers) {
                        // The marker counts as a circle around its longer side: bounds of 28 by 18
                        // keep house centres 14 + 14 = 28 pixels away.
                        if (ok && length(m.centre - q) <
                                      std::max(m.bounds.width(), m.bounds.height()) / 2 + 14) {
                            ok = false;
                        }
                    }
                    for (const QPolygonF& b : blocked) {
                        if (ok && b.containsPoint(q, Qt::OddEvenFill)) {
                            ok = false;
                        }
                    }
                    if (!ok || crowded(q, 11.5)) {
                        continue;
                    }
                    const int gx = static_cast<int>(q.x() / cell);
                    const int gy = static_cast<int>(q.y() / cell);
                    // The index is taken before the house is added, so it is the place the house
                    // is about to get.
                    grid[static_cast<std::size_t>(gy) * columns + gx].push_back(houses.size());
                    houses.push_back(q);
                    // The call made last acts first on a point, so the house is turned about its
                    // own centre and then moved to its spot.
                    QTransform tr;
                    tr.translate(q.x(), q.y());
                    tr.rotate(angle);
                    QPainterPath body;
                    body.addRect(QRectF(-hw, -hh, 2 * hw, 2 * hh));
                    const QPainterPath shape = tr.map(body);
                    static const std::array<QColor, 4> roofs{
                        QColor(214, 184, 150), QColor(204, 176, 146), QColor(218, 194, 160),
                        QColor(200, 184, 162)};
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(60, 44, 30, 45));
                    // The shadow is shifted after the turn, so shadows fall the same way on the
                    // map whatever the street's direction.
                    p.drawPath(shape.translated(1.5, 2));
                    p.setPen(QPen(QColor(138, 114, 90), 0.7));
                    p.setBrush(roofs[hc % roofs.size()]);
                    p.drawPath(shape);
                }
            }
        }
        // What the last step overshot is the offset into the next segment. On a length of 40 from
        // offset 6, houses are tried at 6, 21 and 36; t ends at 51, and the next spot lies 11 into
        // the following segment, again 15 from the last.
        carried = t - len;
    }
}

// Groups are painted in the order given, so where two grounds overlap the later one covers the
// earlier.
void paintPrecincts(QPainter& p, const std::vector<Marker>& markers,
                    const std::vector<std::vector<std::size_t>>& groups) {
    for (const auto& g : groups) {
        paintPrecinct(p, markers, g);
    }
}

void paintBuilding(QPainter& p, const Marker& m) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 36, 24, 70));
    // The marker's shape is already in map coordinates and is drawn as it is, while the details
    // below are given around the origin and go through the transform.
    p.drawPath(m.shape.translated(2.5, 3));
    QTransform t;
    t.translate(m.centre.x(), m.centre.y());
    t.rotate(m.angle);
    auto local = [&](QPointF q) { return t.map(q); };
    switch (m.kind) {
    case Kind::House:
    case Kind::AbandonedHouse:
    case Kind::Shop:
    case Kind::Inn:
    case Kind::Hall: {
        const QColor roof = roofOf(m);
        p.setPen(Qt::NoPen);
        p.setBrush(roof);
        p.drawPath(m.shape);
        // The marker's own shape is already turned, so the upright box is taken from a fresh
        // footprint. For houses the variety sets the width, so ridge and shading meet the walls
        // only if the shape was made with this same hash.
        const QRectF r = footprint(m.kind, hash3(static_cast<int>(m.centre.x()),
                                                 static_cast<int>(m.centre.y()), 11))
                             .boundingRect();
        QPainterPath lower;
        // The half below the ridge, from y = 0 down in local coordinates, is darkened to make the
        // roof look pitched. The outline is stroked after it, or the shading would cover part of
        // the line.
        lower.addRect(QRectF(r.left(), 0, r.width(), r.bottom()));
        p.setBrush(roof.darker(125));
        p.drawPath(t.map(lower));
        p.setPen(QPen(Ink, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m.shape);
        p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::FlatCap));
        // The ridge stops 2.5 short of each gable: on a house 20 wide it runs from -7.5 to 7.5.
        p.drawLine(local(QPointF(r.left() + 2.5, 0)), local(QPointF(r.right() - 2.5, 0)));
        if (m.kind == Kind::Inn) {
            p.setPen(QPen(QColor(240, 214, 120), 1.2));
            p.setBrush(QColor(120, 40, 30));
            // Placed from the box's corner in local coordinates, here (9, -4.5), so the sign turns
            // with the inn.
            p.drawEllipse(local(QPointF(r.right() - 4, r.top() + 3.5)), 2.2, 2.2);
        }
        if (m.kind == Kind::Hall) {
            p.setPen(QPen(Ink, 1.0));
            // Two lines across the roof, 6 in from each end: at x = -8 and x = 8 for a hall 28
            // wide.
            p.drawLine(local(QPointF(r.left() + 6, -r.height() / 2)),
                       local(QPointF(r.left() + 6, r.height() / 2)));
            p.drawLine(local(QPointF(r.right() - 6, -r.height() / 2)),
                       local(QPointF(r.right() - 6, r.height() / 2)));
        }
        break;
    }
    case Kind::Chapel: {
        p.setPen(QPen(Ink, 1.3));
        p.setBrush(roofOf(m));
        p.drawPath(m.shape);
        p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::FlatCap));
        // These ridges end 2.5 inside the arms of the footprint, which reach 15 and 11 from the
        // centre. A change of the footprint's size must be followed here.
        p.drawLine(local(QPointF(-12.5, 0)), local(QPointF(12.5, 0)));
        p.drawLine(local(QPointF(0, -8.5)), local(QPointF(0, 8.5)));
        p.setPen(QPen(QColor(236, 220, 150), 1.2));
        p.setBrush(QColor(200, 170, 80));
        p.drawEllipse(local(QPointF(-11, 0)), 2.4, 2.4);
        break;
    }
    case Kind::Castle: {
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Stone);
        p.drawPath(m.shape);
        QPainterPath yard;
        yard.addRect(QRectF(-10, -10, 20, 20));
        p.setBrush(QColor(214, 200, 168));
        p.setPen(QPen(StoneDark, 1));
        p.drawPath(t.map(yard));
        QPainterPath keep;
        keep.addRect(QRectF(-5.5, -5.5, 11, 11));
        p.setBrush(QColor(150, 70, 54));
        p.setPen(QPen(Ink, 1.2));
        p.drawPath(t.map(keep));
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2, 2);
        // The corners repeat those of the footprint, so each ring of 3.2 sits in the middle of its
        // corner tower of 6.5.
        for (const QPointF c :
             {QPointF(-16, -16), QPointF(16, -16), QPointF(-16, 16), QPointF(16, 16)}) {
            p.setPen(QPen(StoneDark, 0.9));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(local(c), 3.2, 3.2);
        }
        break;
    }
    case Kind::Tower:
    case Kind::GreatTower: {
        // The radii repeat those in the footprint and must change with them. The circles are drawn
        // straight around the centre, and the marker's angle has no effect on a tower.
        const double r = m.kind == Kind::Tower ? 9 : 24;
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Stone);
        p.drawEllipse(m.centre, r, r);
        if (m.kind == Kind::Tower) {
            p.setPen(QPen(Ink, 1.0));
            p.setBrush(QColor(168, 74, 52));
            p.drawEllipse(m.centre, r * 0.66, r * 0.66);
            p.setPen(QPen(QColor(110, 44, 32), 0.9));
            for (int k = 0; k < 4; ++k) {
                // Four roof lines on the diagonals. They end at 0.62 of the radius, just inside
                // the roof's edge at 0.66.
                const double a = k * Pi / 2 + Pi / 4;
                p.drawLine(m.centre, m.centre + QPointF(std::cos(a), std::sin(a)) * r * 0.62);
            }
        } else {
            p.setPen(QPen(StoneDark, 1.1));
            p.setBrush(QColor(206, 194, 170));
            p.drawEllipse(m.centre, r * 0.62, r * 0.62);
            p.setPen(QPen(Ink, 1.0));
            p.setBrush(QColor(226, 216, 196));
            p.drawEllipse(m.centre, r * 0.34, r * 0.34);
            // Twelve strokes, one every 30 degrees, stay in the ring between the inner circle at
            // 0.62 and the outer wall.
            for (int k = 0; k < 12; ++k) {
                const double a = k * Pi / 6;
                p.drawLine(m.centre + QPointF(std::cos(a), std::sin(a)) * r * 0.66,
                           m.centre + QPointF(std::cos(a), std::sin(a)) * r * 0.94);
            }
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2.2, 2.2);
        break;
    }
    case Kind::Gate: {
        p.setPen(QPen(Ink, 1.4));
        p.setBrush(Stone);
        p.drawPath(m.shape);
        p.setPen(QPen(StoneDark, 1));
        p.setBrush(QColor(206, 194, 170));
        p.drawEllipse(local(QPointF(-13, 0)), 3.5, 3.5);
        p.drawEllipse(local(QPointF(13, 0)), 3.5, 3.5);
        p.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::FlatCap));
        // The line crosses the gatehouse from front to back, the full 12 pixels of its footprint's
        // depth.
        p.drawLine(local(QPointF(0, -6)), local(QPointF(0, 6)));
        break;
    }
    // Land, spots, arenas and districts have no case here, so a marker of these kinds gets only
    // the shadow drawn at the top.
    default:
        break;
    }
}

} // namespace velmora::mapgen::city
