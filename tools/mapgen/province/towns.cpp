/*
 * Draws the province map's cities from above. townSites pairs each city's record with its drawing
 * by index, and drawTowns walks those sites: an IslandRing city goes to drawImperialCity, while
 * the others get houses, then walls, then a keep and piers where their drawing asks for them.
 * Houses come first so that walls and keeps cover what they overlap. The surface mask decides
 * where houses and ordinary walls may stand, and the town's seed varies their layout. Several
 * helpers leave their pen and brush set, so drawTowns saves and restores the painter around the
 * whole pass.
 */
#include "tools/mapgen/province/towns.h"

#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/noise.h"
#include "tools/mapgen/drawing/paths.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {

// Rounds to the nearest pixel. A point off the map counts as not dry, which also keeps the mask
// from being read out of bounds, and a bridge is refused so that no house or wall is set on it.
bool dryAt(const SurfaceMask& mask, double x, double y) {
    const int ix = static_cast<int>(std::lround(x));
    const int iy = static_cast<int>(std::lround(y));
    if (ix < 0 || iy < 0 || ix >= mask.width() || iy >= mask.height()) {
        return false;
    }
    return !mask.isWater(ix, iy) && mask.at(ix, iy) != Ground::Bridge;
}

// The distance from p to the line through `through` at angle `angle`.
double fromStreet(Point p, Point through, double angle) {
    // The offset's dot product with the street's unit normal (-sin, cos). The line runs both ways
    // through the town, so angles half a turn apart name the same street.
    const double dx = p.x - through.x;
    const double dy = p.y - through.y;
    return std::fabs(-std::sin(angle) * dx + std::cos(angle) * dy);
}

void drawRoof(QPainter& painter, Point at, double w, double h, double angle, const TownStyle& style,
              std::uint32_t id) {
    painter.save();
    // Moving the origin to the house first makes it turn about its own middle; the angle comes in
    // radians, while Qt turns in degrees.
    painter.translate(at.x, at.y);
    painter.rotate(angle * DegreesPerRadian);
    const QRectF body(-w / 2, -h / 2, w, h);
    QColor roof = QColor::fromRgb(style.roof);
    // One of five tints, -12, -6, 0, 6 or 12, picked by the house's id. Green moves by half and
    // blue by a third, so 12 adds 12, 6 and 4 and the roof warms as it lightens.
    const int shift = static_cast<int>(id % 5) * 6 - 12;
    roof.setRgb(std::clamp(roof.red() + shift, 0, 255),
                std::clamp(roof.green() + shift / 2, 0, 255),
                std::clamp(roof.blue() + shift / 3, 0, 255));
    painter.setPen(QPen(QColor(62, 44, 34), 0.7));
    painter.setBrush(roof);
    painter.drawRect(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(style.roofShade));
    // The shaded half is inset by 0.35, half the 0.7 pen, so that it does not cover the outline.
    painter.drawRect(QRectF(-w / 2 + 0.35, 0, w - 0.7, h / 2 - 0.35));
    painter.restore();
}

void drawWalls(QPainter& painter, const SurfaceMask& mask, const TownSite& town,
               const TownStyle& style, std::uint32_t seed) {
    constexpr int Corners = 16;
    std::vector<Point> ring;
    for (int k = 0; k < Corners; ++k) {
        const double a = 2 * Pi * k / Corners;
        // The ring is slightly uneven: a lattice value of 0 puts a corner at 0.965 of the radius
        // and a value of 1 at 1.035.
        const double r = town.radius * (1 + 0.07 * (latticeValue(k, 0, seed) - 0.5));
        ring.push_back({town.centre.x + r * std::cos(a), town.centre.y + r * std::sin(a)});
    }
    for (int k = 0; k < Corners; ++k) {
        const Point a = ring[static_cast<std::size_t>(k)];
        const Point b = ring[static_cast<std::size_t>((k + 1) % Corners)];
        const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The middle is tested as well as the ends, since a narrow river can cross between two dry
        // corners. A wet stretch is left open as a gap in the wall.
        if (!dryAt(mask, a.x, a.y) || !dryAt(mask, b.x, b.y) || !dryAt(mask, mid.x, mid.y)) {
            continue;
        }
        painter.setPen(QPen(QColor(70, 62, 54), 4.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
        painter.setPen(
            QPen(QColor::fromRgb(style.wall).lighter(135), 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
    }
    painter.setPen(QPen(QColor(62, 54, 48), 0.9));
    painter.setBrush(QColor::fromRgb(style.wall).lighter(120));
    // Towers stand on every second corner, eight in all, and are drawn after the whole wall so
    // that they cover its joints. Each needs only its own corner dry, even where the wall beside
    // it was left out.
    for (int k = 0; k < Corners; k += 2) {
        const Point a = ring[static_cast<std::size_t>(k)];
        if (dryAt(mask, a.x, a.y)) {
            painter.drawEllipse(QPointF(a.x, a.y), 3.0, 3.0);
        }
    }
}

void drawHouses(QPainter& painter, const SurfaceMask& mask, const TownSite& town,
                const TownStyle& style, double inner, double outer, int streets, std::uint32_t seed,
                bool overRiver) {
    const double angle0 = latticeValue(1, 2, seed) * Pi;
    constexpr double Step = 6.4;
    // One step beyond the radius, so that the square grid covers the circle: an outer radius of 40
    // gives 6 + 1 = 7, and seven steps reach 44.8.
    const int n = static_cast<int>(outer / Step) + 1;
    for (int j = -n; j <= n; ++j) {
        for (int i = -n; i <= n; ++i) {
            const std::uint32_t id = hash3(i, j, seed);
            // Leaves out about one plot in seven for an irregular look. The same id later picks
            // the roof's tint.
            if (id % 7 == 0) {
                continue;
            }
            const Point p{town.centre.x + i * Step + (latticeValue(i, j, seed + 1) - 0.5) * 1.6,
                          town.centre.y + j * Step + (latticeValue(i, j, seed + 2) - 0.5) * 1.6};
            const double d = distance(p, town.centre);
            if (d > outer || d < inner) {
                continue;
            }
            bool street = false;
            for (int s = 0; s < streets; ++s) {
                // Streets divide half a turn evenly: two cross at right angles, four lie 45
                // degrees apart. House centres keep 3.4 pixels from the line, so roofs may still
                // reach a little way into the street.
                street = street || fromStreet(p, town.centre, angle0 + Pi * s / streets) < 3.4;
            }
            if (street) {
                continue;
            }
            bool dry = true;
            // The centre and four points 3 pixels out must all pass, so that a house near the
            // shore does not hang over the water. With overRiver set, river pixels pass too, but
            // sea, lake and bridge still do not.
            for (const Point c : {p, Point{p.x - 3, p.y - 3}, Point{p.x + 3, p.y - 3},
                                  Point{p.x - 3, p.y + 3}, Point{p.x + 3, p.y + 3}}) {
                const int cx = static_cast<int>(std::lround(c.x));
                const int cy = static_cast<int>(std::lround(c.y));
                const bool river = cx >= 0 && cy >= 0 && cx < mask.width() && cy < mask.height() &&
                                   mask.at(cx, cy) == Ground::River;
                dry = dry && (dryAt(mask, c.x, c.y) || (overRiver && river));
            }
            if (!dry) {
                continue;
            }
            const double w = 4.0 + 2.0 * latticeValue(i, j, seed + 3);
            const double h = 3.4 + 1.4 * latticeValue(i, j, seed + 4);
            drawRoof(painter, p, w, h, angle0, style, id);
        }
    }
}

void drawKeep(QPainter& painter, Point at, const TownStyle& style) {
    painter.setPen(QPen(QColor(50, 46, 42), 1.0));
    painter.setBrush(QColor(178, 172, 162));
    painter.drawRect(QRectF(at.x - 7, at.y - 6, 14, 12));
    painter.setBrush(QColor::fromRgb(style.roof));
    painter.drawRect(QRectF(at.x - 4, at.y - 3.5, 8, 7));
    painter.setBrush(QColor(196, 190, 180));
    for (const QPointF c : {QPointF(at.x - 7, at.y - 6), QPointF(at.x + 7, at.y - 6),
                            QPointF(at.x - 7, at.y + 6), QPointF(at.x + 7, at.y + 6)}) {
        painter.drawEllipse(c, 2.6, 2.6);
    }
}

// Wooden piers run from the harbour's north shore into the bay.
void drawPiers(QPainter& painter, const SurfaceMask& mask) {
    for (const double x : {302.0, 313.0, 323.0}) {
        double top = AnvilHarbour.centre.y - AnvilHarbour.radiusY;
        // Walks down from the top of the harbour's ellipse to the last dry pixel, stopping at its
        // centre at the latest. The pier starts 2 pixels above that and is 15 long, so 13 reach
        // beyond it. The x positions are map pixels and have to move with AnvilHarbour.
        while (top < AnvilHarbour.centre.y && dryAt(mask, x, top + 1)) {
            top += 1;
        }
        painter.setPen(QPen(QColor(70, 48, 30), 0.8));
        painter.setBrush(QColor(150, 110, 70));
        painter.drawRect(QRectF(x - 1.4, top - 2, 2.8, 15));
    }
}

void drawImperialCity(QPainter& painter, const SurfaceMask& mask, const TownSite& town) {
    const TownStyle& style = town.drawing->style;
    const Point c = town.centre;
    // Houses fill the ring between the inner wall at 32 and the outer one; starting at 36 leaves
    // room for half a roof. Only they consult the mask: the walls here are whole circles.
    drawHouses(painter, mask, town, style, 36, town.radius - 5, 4, town.drawing->townSeed, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(80, 74, 66), 5.0));
    painter.drawEllipse(QPointF(c.x, c.y), town.radius, town.radius);
    painter.setPen(QPen(QColor(236, 230, 214), 2.4));
    painter.drawEllipse(QPointF(c.x, c.y), town.radius, town.radius);
    painter.setPen(QPen(QColor(62, 56, 50), 1.0));
    painter.setBrush(QColor(236, 230, 214));
    for (int k = 0; k < 12; ++k) {
        // The half-step of 15 degrees puts the towers at 15, 45, 75 and so on, clear of the four
        // compass points.
        const double a = 2 * Pi * k / 12 + Pi / 12;
        painter.drawEllipse(
            QPointF(c.x + town.radius * std::cos(a), c.y + town.radius * std::sin(a)), 3.4, 3.4);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 156, 84));
    painter.drawEllipse(QPointF(c.x, c.y), 30, 30);
    painter.setBrush(QColor(98, 136, 68));
    for (int k = 0; k < 24; ++k) {
        const double a = 2 * Pi * k / 24;
        // For lattice values from 0 to 1 the trees stand 17 to 25 from the middle, inside the
        // green's edge at 30 and clear of the marble at 9.
        const double r = 17 + 8 * latticeValue(k, 5, 903);
        painter.drawEllipse(QPointF(c.x + r * std::cos(a), c.y + r * std::sin(a)), 2.6, 2.6);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(80, 74, 66), 3.0));
    painter.drawEllipse(QPointF(c.x, c.y), 32, 32);
    painter.setPen(QPen(QColor(236, 230, 214), 1.4));
    painter.drawEllipse(QPointF(c.x, c.y), 32, 32);
    QRadialGradient marble(QPointF(c.x - 3, c.y - 3), 11);
    marble.setColorAt(0, QColor(255, 253, 244));
    marble.setColorAt(1, QColor(196, 190, 172));
    painter.setPen(QPen(QColor(70, 66, 60), 1.1));
    painter.setBrush(marble);
    painter.drawEllipse(QPointF(c.x, c.y), 9, 9);
    painter.setBrush(QColor(226, 190, 90));
    painter.drawEllipse(QPointF(c.x, c.y), 3, 3);
}

} // namespace

std::vector<TownSite> townSites() {
    std::vector<TownSite> towns;
    for (std::size_t i = 0; i < CityDrawings.size(); ++i) {
        // The walls stand where the city's record has them; its gates are on or just inside.
        const catalogue::CityDirectory& city = catalogue::CityDirectories[i];
        // Both tables are read with the same index, so their order must match. The site keeps a
        // pointer into CityDrawings, not a copy.
        towns.push_back({city.caption, wallCentre(city), static_cast<double>(city.walls.radius),
                         &CityDrawings[i]});
    }
    return towns;
}

void drawTowns(QPainter& painter, const ProvinceLayout& layout,
               const std::vector<TownSite>& towns) {
    painter.save();
    for (const TownSite& town : towns) {
        const CityDrawing& drawing = *town.drawing;
        if (drawing.form == TownForm::IslandRing) {
            drawImperialCity(painter, layout.mask, town);
            continue;
        }
        const TownStyle& style = drawing.style;
        drawHouses(painter, layout.mask, town, style, 0, town.radius - 5, 2, drawing.townSeed,
                   drawing.housesOverRiver);
        drawWalls(painter, layout.mask, town, style, drawing.townSeed);
        for (const ProvincePlace& place : layout.places) {
            // A row counts within its own category's table, so the category has to match as well
            // as the number.
            if (place.category == Category::City && place.row == drawing.keepRow) {
                drawKeep(painter, {static_cast<double>(place.x), static_cast<double>(place.y)},
                         style);
            }
        }
        if (drawing.piers) {
            drawPiers(painter, layout.mask);
        }
    }
    painter.restore();
}

} // namespace velmora::mapgen
