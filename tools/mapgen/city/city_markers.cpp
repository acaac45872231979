/*
 * Turns the rows of a city's directory into markers and draws them. layoutMarkers makes one marker
 * for each row, in row order, with its footprint already turned and moved into place. groupsOf
 * then gathers rows of one name by their index in that list, and paintMarkers sends buildings to
 * paintBuilding and the rest to the rings and stars drawn here.
 */
#include "catalogue/strtoint.h"
#include "tools/mapgen/city/city_scene.h"
#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/noise.h"

#include <QTransform>
#include <cassert>

namespace velmora::mapgen::city {

namespace {

// The direction, in degrees, of the nearest segment closer than `within`, or 0 if there is none.
// Distance is measured to the segment's middle line, without its half width. A piece from (0, 0)
// to (10, 10) gives 45, which on screen slopes down to the right, the same sense in which
// QTransform turns.
double angleOfNearest(QPointF p, const std::vector<Segment>& segments, double within) {
    double best = within;
    double angle = 0;
    for (const Segment& s : segments) {
        const double d = distanceTo(p, s.a, s.b);
        if (d < best) {
            best = d;
            angle = std::atan2(s.b.y() - s.a.y(), s.b.x() - s.a.x()) * DegreesPerRadian;
        }
    }
    return angle;
}

// A marked spot for what is not one building: a ring, a district's double ring, a land's star.
void paintSpot(QPainter& p, const Marker& m) {
    switch (m.kind) {
    case Kind::Spot:
    case Kind::Arena:
    case Kind::District: {
        const double r = m.kind == Kind::District ? 9 : 7.5;
        // The light ring is 4 wide and the red one on top 2.2, leaving 0.9 of light on either side
        // to lift it off the ground.
        p.setPen(QPen(QColor(250, 240, 214), 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m.centre, r - 1, r - 1);
        p.setPen(QPen(QColor(150, 40, 32), 2.2));
        p.drawEllipse(m.centre, r - 1, r - 1);
        if (m.kind == Kind::District) {
            p.setPen(QPen(QColor(150, 40, 32), 1));
            p.drawEllipse(m.centre, r - 4.5, r - 4.5);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2, 2);
        break;
    }
    case Kind::Land: {
        p.setPen(QPen(QColor(250, 240, 214), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(m.shape);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(150, 40, 32));
        p.drawPath(m.shape);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(m.centre, 2, 2);
        break;
    }
    default:
        break;
    }
}

} // namespace

std::vector<Marker> layoutMarkers(const catalogue::CityDirectory& city,
                                  std::span<const catalogue::KindOfRow> kinds,
                                  const Network& network) {
    // Kinds are matched to places by index alone, so both lists need the same length and order.
    assert(kinds.size() == city.places.size());
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < city.places.size(); ++i) {
        const catalogue::PlaceEntry& place = city.places[i];
        // A coordinate that does not read as a number counts as 0, so the row still gets a marker
        // and the later indexes stay in step.
        const int x = catalogue::StrToInt(place.X).value_or(0);
        const int y = catalogue::StrToInt(place.Y).value_or(0);
        // Rows are numbered from 1. Adding 0.5 puts the centre in the middle of the pixel rather
        // than on its corner.
        Marker m{i + 1, place.Name, QPointF(x + 0.5, y + 0.5), kinds[i].kind, 0, {}, {}};
        switch (m.kind) {
        case Kind::House:
        case Kind::AbandonedHouse:
        case Kind::Shop:
        case Kind::Inn:
        case Kind::Hall:
            // Houses and the like face the nearest street within 90 pixels, gates the wall within
            // 60; other kinds stay unturned.
            m.angle = angleOfNearest(m.centre, network.streets, 90);
            break;
        case Kind::Gate:
            m.angle = angleOfNearest(m.centre, network.wall, 60);
            break;
        default:
            break;
        }
        // Points are rotated first and then moved, so a footprint turns about its own origin and
        // not about the corner of the picture.
        QTransform t;
        t.translate(m.centre.x(), m.centre.y());
        t.rotate(m.angle);
        // The variety depends on the position alone, so a row keeps its shape when other rows are
        // added.
        m.shape = t.map(footprint(m.kind, hash3(x, y, 11)));
        m.bounds = m.shape.boundingRect();
        markers.push_back(std::move(m));
    }
    return markers;
}

// Rows of one name that lie close together form one building or precinct.
std::vector<std::vector<std::size_t>> groupsOf(const std::vector<Marker>& markers) {
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        bool joined = false;
        for (auto& g : groups) {
            // Only the last member of a group is measured, so a group can grow as a chain: rows of
            // one name at 0, 150 and 300 along a line form one group, though its ends are 300
            // apart. A land row always starts a group of its own.
            const Marker& last = markers[g.back()];
            if (last.name == markers[i].name && length(last.centre - markers[i].centre) < 170 &&
                markers[i].kind != Kind::Land) {
                g.push_back(i);
                joined = true;
                break;
            }
        }
        if (!joined) {
            groups.push_back({i});
        }
    }
    return groups;
}

void paintMarkers(QPainter& p, const std::vector<Marker>& markers) {
    for (const Marker& m : markers) {
        if (isBuilding(m.kind)) {
            paintBuilding(p, m);
        } else {
            paintSpot(p, m);
        }
    }
}

} // namespace velmora::mapgen::city
