/*
 * Writes the lettering of a city map and keeps its parts from covering one another. paintNames
 * sets up one LabelBoard, blocks the markers and walls on it, then hands it to each pass in turn:
 * title plate, compass, district names, land names, the plan's own names, building names, scale
 * bar. A pass blocks what it has drawn, so the order of the calls is the order of precedence and a
 * later name gives way to an earlier one. Names are laid out in the map's pixels even for a
 * reduced level, where the painter carries the scale and LevelNames gives the larger letter sizes.
 * paintFrame stands apart and uses no board.
 */
#include "catalogue/distance.h"
#include "tools/mapgen/city/city_scene.h"
#include "tools/mapgen/drawing/constants.h"
#include "tools/mapgen/drawing/scale_bar.h"

#include <QFontMetricsF>
#include <QTransform>
#include <array>
#include <optional>

namespace velmora::mapgen::city {

namespace {

// Every name of a city map is written on the same pale halo.
const QColor Halo(244, 234, 208, 235);
// In the map's pixels at the base letter size; paintLabels multiplies it by how much a level
// enlarges the letters.
constexpr double HaloWidth = 3.2;
// Names keep this far inside the picture's edges, clear of the frame.
constexpr double NameMargin = 22;

void drawHaloText(QPainter& p, const QRectF& box, const QFont& font, const QStringList& lines,
                  const QColor& ink, Qt::Alignment align, double halo = HaloWidth) {
    drawLabel(p, box, {font, ink, Halo, halo}, lines, align);
}

// Cuts at the space nearest the middle, and at the earlier of two equally near. "Inn of the Sea"
// has 14 characters and its middle at 7; its spaces at 3, 6 and 10 lie 4, 1 and 3 away, so it
// becomes "Inn of" and "the Sea". A text without a space comes back as one line, which paintLabels
// takes as a sign that splitting is no use.
QStringList splitInTwo(const QString& text) {
    const qsizetype mid = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - mid) < std::abs(best - mid))) {
            best = i;
        }
    }
    if (best < 0) {
        return {text};
    }
    return {text.left(best), text.mid(best + 1)};
}

// A name that fits nowhere beside its marker is split in two lines, then smaller, then left out.
void paintLabels(QPainter& p, const std::vector<Marker>& markers,
                 const std::vector<std::vector<std::size_t>>& groups, LabelBoard& board,
                 const LevelNames& level) {
    // A lower number is placed earlier and so gets the better choice of room. The group's first
    // marker speaks for the whole group, so a group must not be empty.
    auto priority = [&](const std::vector<std::size_t>& g) {
        switch (markers[g.front()].kind) {
        case Kind::Castle:
        case Kind::GreatTower:
            return 0;
        case Kind::Chapel:
        case Kind::Gate:
            return 1;
        case Kind::Hall:
        case Kind::Inn:
        case Kind::Tower:
            return 2;
        case Kind::Spot:
        case Kind::Arena:
            return 3;
        default:
            return 4;
        }
    };
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The stable sort keeps groups of equal rank in the order they came in, so the same directory
    // gives the same placing each time.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return priority(groups[a]) < priority(groups[b]);
    });
    for (std::size_t gi : order) {
        const auto& g = groups[gi];
        const Marker& first = markers[g.front()];
        // paintNames has already written these through paintAreaName and paintLandName.
        if (first.kind == Kind::District || first.kind == Kind::Land) {
            continue;
        }
        // Starts as a null rectangle, which united() ignores, so the anchor becomes the box round
        // every marker of the group and the name stands beside the whole precinct.
        QRectF anchor;
        for (std::size_t i : g) {
            anchor = anchor.united(markers[i].bounds);
        }
        const QString text =
            QString::fromLatin1(first.name.data(), static_cast<qsizetype>(first.name.size()));
        const bool major = priority(g) <= 1;
        bool placed = false;
        // The three tries are one line at 12, two lines at 12, and two lines at 11. A name that
        // cannot be split skips the last two, so it is tried at 12 alone.
        for (int attempt = 0; attempt < 3 && !placed; ++attempt) {
            const int size = attempt < 2 ? 12 : 11;
            const QFont font = labelFont(level.minor(size), major, false);
            // How much the level enlarges the letters over the base size; the halo grows by the
            // same factor. A base of 12 shown at 24 would give 2 and a halo of 6.4.
            const double enlarged = static_cast<double>(font.pixelSize()) / size;
            const QFontMetricsF fm(font);
            const QStringList lines = attempt == 0 ? QStringList{text} : splitInTwo(text);
            if (attempt > 0 && lines.size() == 1) {
                continue;
            }
            double width = 0;
            for (const QString& l : lines) {
                width = std::max(width, fm.horizontalAdvance(l));
            }
            const double height = fm.height() * static_cast<double>(lines.size()) - 1;
            const QPointF c = anchor.center();
            struct Candidate {
                QRectF box;
                Qt::Alignment align;
            };
            std::vector<Candidate> candidates;
            // Three rings of eight places, the nearest ring first: right, left, above, below, then
            // the four corners. Corner boxes slide 4 back towards the anchor's height: with a gap
            // of 4, d is 2, and the upper right box starts 2 to the right of the anchor and ends 2
            // below its top edge. The alignment pushes a shorter second line towards the marker
            // rather than away from it.
            for (const double gap : {4.0, 14.0, 26.0}) {
                const double d = gap - 2;
                candidates.insert(
                    candidates.end(),
                    {
                        {QRectF(anchor.right() + gap, c.y() - height / 2, width, height),
                         Qt::AlignLeft},
                        {QRectF(anchor.left() - gap - width, c.y() - height / 2, width, height),
                         Qt::AlignRight},
                        {QRectF(c.x() - width / 2, anchor.top() - gap - height, width, height),
                         Qt::AlignHCenter},
                        {QRectF(c.x() - width / 2, anchor.bottom() + gap, width, height),
                         Qt::AlignHCenter},
                        {QRectF(anchor.right() + d, anchor.top() - height - d + 4, width, height),
                         Qt::AlignLeft},
                        {QRectF(anchor.right() + d, anchor.bottom() + d - 4, width, height),
                         Qt::AlignLeft},
                        {QRectF(anchor.left() - d - width, anchor.top() - height - d + 4, width,
                                height),
                         Qt::AlignRight},
                        {QRectF(anchor.left() - d - width, anchor.bottom() + d - 4, width, height),
                         Qt::AlignRight},
                    });
            }
            std::vector<QRectF> padded;
            padded.reserve(candidates.size());
            // Padded boxes keep the order of the candidates, so one index serves both lists. With
            // a gap of 4 and a side padding of 2, the box on the right starts 2 from the marker,
            // just where the block paintNames put round that marker ends.
            for (const Candidate& cand : candidates) {
                padded.push_back(cand.box.adjusted(-2, -1, 2, 1));
            }
            if (const std::optional<std::size_t> k = board.firstFree(padded)) {
                drawHaloText(p, candidates[*k].box, font, lines, Ink, candidates[*k].align,
                             HaloWidth * enlarged);
                // Blocks the padded box so that later names keep their distance, but records the
                // box the letters were drawn in.
                board.block(padded[*k]);
                board.record(text, candidates[*k].box, font);
                placed = true;
            }
        }
    }
}

// Capitals with a thin space between each two characters. None follows the last one, since it
// would widen the measured text and push the lettering off centre.
QString spaced(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i].toUpper();
        if (i + 1 < text.size()) {
            out += QChar(0x2009);
        }
    }
    return out;
}

// Big lettering for districts, lands and waters, placed before the building names.
void paintAreaName(QPainter& p, const QString& text, QPointF at, double angle, int size, bool water,
                   LabelBoard& board, bool mustFit, const LevelNames& level) {
    // Callers pass the base size; the level's enlargement is applied here, so it must not be
    // applied beforehand.
    const int shownSize = level.minor(size);
    const double enlarged = static_cast<double>(shownSize) / size;
    const QFont font = labelFont(shownSize, false, true);
    const QString shown = spaced(text);
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(shown);
    const double h = fm.height() - 2;
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotate(angle);
    // Centred on the origin, so that the rotation turns the name about its own middle, which lands
    // on `at`.
    const QRectF local(-w / 2, -h / 2, w, h);
    // The upright box round the turned name, which for a slant is larger than the lettering: a
    // name 100 by 20 at 45 degrees takes a square of about 85.
    const QRectF box = t.mapRect(local);
    // Without mustFit the name is written even over blocked ground, and it still blocks its box
    // for those that follow.
    if (mustFit && !board.isFree(box)) {
        return;
    }
    p.save();
    // Combined with the painter's current transform, which at a level holds the reduction;
    // replacing it would write the name at the map's scale and position.
    p.setTransform(t, true);
    drawHaloText(p, local, font, {shown}, water ? WaterInk : InkSoft, Qt::AlignHCenter,
                 (water ? 2.5 : 3.0) * enlarged);
    p.restore();
    board.block(box);
    // The name is recorded as the plan or directory spells it, not in the spaced capitals that
    // were drawn.
    board.record(text, box, font);
}

// Land names run across above or below their spot, or upright where the walls leave no room.
void paintLandName(QPainter& p, const Marker& m, LabelBoard& board, int width,
                   const LevelNames& level) {
    const QString text = QString::fromLatin1(m.name.data(), static_cast<qsizetype>(m.name.size()));
    // The larger size goes through all its places before the smaller is tried. A land for which
    // none of the 16 trials is free gets no name.
    for (const int size : {19, 16}) {
        const QFont font = labelFont(level.minor(size), false, true);
        const QFontMetricsF fm(font);
        const double tw = fm.horizontalAdvance(spaced(text));
        const double th = fm.height();
        struct Place {
            QPointF at;
            double angle;
        };
        const std::array<Place, 8> places{{
            {m.centre + QPointF(0, -26), 0},
            {m.centre + QPointF(0, 26), 0},
            {m.centre + QPointF(0, -40), 0},
            {m.centre + QPointF(0, 40), 0},
            {m.centre + QPointF(-22, 0), -90},
            {m.centre + QPointF(22, 0), 90},
            {m.centre + QPointF(-22, 0), 90},
            {m.centre + QPointF(22, 0), -90},
        }};
        for (Place place : places) {
            if (place.angle == 0) {
                // Slides a name that runs across so that it stays 30 from both sides of the
                // picture. std::clamp needs its lower bound no higher than its upper, so the name
                // must be no wider than the picture less 60.
                place.at.setX(std::clamp(place.at.x(), 30 + tw / 2, width - 30 - tw / 2));
            }
            // An upright name is turned by a quarter, so its width and height change places.
            const QRectF box = place.angle == 0
                                   ? QRectF(place.at.x() - tw / 2, place.at.y() - th / 2, tw, th)
                                   : QRectF(place.at.x() - th / 2, place.at.y() - tw / 2, th, tw);
            if (board.isFree(box)) {
                // Hands on the base size, because paintAreaName enlarges it itself. That method
                // measures the same text round the same centre, 2 less in height, so its box lies
                // inside the one tested here.
                paintAreaName(p, text, place.at, place.angle, size, false, board, true, level);
                return;
            }
        }
    }
}

void paintCartouche(QPainter& p, const QString& title, QPointF centre, LabelBoard& board,
                    const LevelNames& level) {
    const QFont big = labelFont(level.major(34), true, false);
    const QFont small = labelFont(level.minor(13), false, true);
    const QString shown = spaced(title);
    const QString sub = QStringLiteral("in the province of Velmora");
    const QFontMetricsF fb(big);
    const QFontMetricsF fs(small);
    // The wider of the two lines plus 28 on each side. Of the 30 added to the height, 12 go above
    // the title, 2 between the lines and 16 below.
    const double w = std::max(fb.horizontalAdvance(shown), fs.horizontalAdvance(sub)) + 56;
    const double h = fb.height() + fs.height() + 30;
    QRectF box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    if (level.reduced()) {
        // Enlarged for a level, it is moved back inside the frame where it would run past it.
        const QRectF inside = board.frame();
        // The clamps need the plate to be no larger than the board's frame, or their bounds would
        // cross.
        box.moveLeft(std::clamp(box.left(), inside.left(), inside.right() - box.width()));
        box.moveTop(std::clamp(box.top(), inside.top(), inside.bottom() - box.height()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 36, 24, 60));
    p.drawRoundedRect(box.translated(4, 5), 10, 10);
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(242, 232, 204));
    p.drawRoundedRect(box, 10, 10);
    p.setPen(QPen(InkSoft, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(6, 6, -6, -6), 6, 6);
    const QRectF titleBox(box.left(), box.top() + 12, w, fb.height());
    // The plate already gives the letters a plain ground, so the halo is cut to 0.1.
    drawHaloText(p, titleBox, big, {shown}, QColor(110, 34, 26), Qt::AlignHCenter, 0.1);
    const QRectF subBox(box.left(), titleBox.bottom() + 2, w, fs.height());
    drawHaloText(p, subBox, small, {sub}, InkSoft, Qt::AlignHCenter, 0.1);
    // The plate is drawn without asking whether the place is free; it comes before the names, so
    // they have to move round it.
    board.block(box.adjusted(-4, -4, 4, 4));
    // The title goes into the list of written names, the line below it does not.
    board.record(title, titleBox, big);
}

void paintCompass(QPainter& p, QPointF c, LabelBoard& board, const LevelNames& level) {
    // The rose keeps this radius at a level too; there the letter above it is what grows.
    const double r = 46;
    p.setPen(QPen(InkSoft, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.72, r * 0.72);
    p.drawEllipse(c, r * 0.64, r * 0.64);
    for (int k = 0; k < 8; ++k) {
        const double a = k * Pi / 4;
        const double len = k % 2 == 0 ? r : r * 0.55;
        // Angles start at north and run clockwise: y grows downwards, hence the minus before the
        // cosine. k = 2 gives a quarter turn and a tip pointing right. Even points reach the full
        // 46, the odd ones between them 25.3.
        const QPointF tip = c + QPointF(std::sin(a), -std::cos(a)) * len;
        const QPointF left =
            c + QPointF(std::sin(a - Pi / 2), -std::cos(a - Pi / 2)) * (len * 0.16);
        const QPointF right =
            c + QPointF(std::sin(a + Pi / 2), -std::cos(a + Pi / 2)) * (len * 0.16);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(242, 232, 204));
        // Each point is drawn as two halves, light on the left and dark on the right, with the
        // dark half red for north.
        p.drawPolygon(QPolygonF() << c << tip << left);
        p.setBrush(k == 0 ? QColor(150, 40, 32) : InkSoft);
        p.drawPolygon(QPolygonF() << c << tip << right);
    }
    const QFont f = labelFont(level.minor(15), true, false);
    const QFontMetricsF fm(f);
    const QRectF n(c.x() - 10, c.y() - r - fm.height() - 1, 20, fm.height());
    drawHaloText(p, n, f, {QStringLiteral("N")}, Ink, Qt::AlignHCenter);
    // Covers the rose and its letter with a margin of 4 at the sides and below.
    board.block(
        QRectF(c.x() - r - 4, c.y() - r - fm.height() - 4, 2 * r + 8, 2 * r + fm.height() + 8));
}

} // namespace

// Width and height are the map's, also at a level, where the painter must already be scaled down.
// Every group needs at least one index, since its first marker is read.
std::vector<PlacedName> paintNames(QPainter& p, std::string_view caption, const CityPlan& plan,
                                   const std::vector<Marker>& markers,
                                   const std::vector<std::vector<std::size_t>>& groups,
                                   const std::vector<Segment>& wall, int width, int height,
                                   const LevelNames& level) {
    LabelBoard board(
        QRectF(NameMargin, NameMargin, width - 2 * NameMargin, height - 2 * NameMargin));
    // One map pixel covers 1 / denominator of a picture pixel: half a pixel at a denominator of 2.
    board.setPixelsPerUnit(1.0 / level.denominator);
    for (const Marker& m : markers) {
        board.block(m.bounds.adjusted(-2, -2, 2, 2));
    }

    // Walls are blocked as small squares every 8 pixels, because a single box round a slanting
    // piece would also close the open ground beside it. A piece 20 long gets squares at 0, 8 and
    // 16. One of no length gets a single square, and the test on len spares it a division by zero.
    for (const Segment& s : wall) {
        const double len = length(s.b - s.a);
        for (double t = 0; t <= len; t += 8) {
            const QPointF q = s.a + (s.b - s.a) * (len > 0 ? t / len : 0);
            board.block(
                QRectF(q.x() - s.halfWidth, q.y() - s.halfWidth, 2 * s.halfWidth, 2 * s.halfWidth));
        }
    }
    paintCartouche(p, QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())),
                   plan.cartouche, board, level);
    paintCompass(p, plan.compass, board, level);
    for (const Marker& m : markers) {
        if (m.kind == Kind::District) {
            const QString text =
                QString::fromLatin1(m.name.data(), static_cast<qsizetype>(m.name.size()));
            // District names stand 24 above their spot. Passing level.reduced() as mustFit means a
            // reduced level drops a name that finds no room, while otherwise it is written
            // regardless.
            paintAreaName(p, text, m.centre - QPointF(0, 24), 0, 17, false, board, level.reduced(),
                          level);
        }
    }
    for (const auto& g : groups) {
        const Marker& m = markers[g.front()];
        // groupsOf lets no land row join an earlier group, so each land is the first of its own
        // and is found here.
        if (m.kind == Kind::Land) {
            paintLandName(p, m, board, width, level);
        }
    }
    for (const AreaName& n : plan.names) {
        paintAreaName(p, n.text, n.at, n.angle, n.pixelSize, n.water, board, level.reduced(),
                      level);
    }
    paintLabels(p, markers, groups, board, level);
    // The scale bar stands in the first corner the names and buildings leave free.
    const QSizeF map(width, height);
    // Stays the choice when no corner is free, so the bar is drawn in any case.
    Corner corner = Corner::BottomRight;
    for (const Corner c : Corners) {
        if (board.isFree(
                mapScaleBarBoxOnMap(map, level.denominator, catalogue::PacesPerCityPixel, c))) {
            corner = c;
            break;
        }
    }
    p.save();
    // The bar is laid out in the picture's own pixels, so the level's scale has to go first. One
    // such pixel spans denominator times as many paces as a pixel of the map.
    p.resetTransform();
    drawMapScaleBar(p, QSizeF(p.device()->width(), p.device()->height()),
                    static_cast<double>(catalogue::PacesPerCityPixel) * level.denominator, corner);
    p.restore();
    return board.placed();
}

// A pale band fills the outer 12 pixels, with two dark lines inside it. The half pixel offsets set
// the inner line squarely on one row of pixels; it ends at 18, short of the NameMargin of 22.
void paintFrame(QPainter& p, int w, int h) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 212, 178), 12));
    p.drawRect(QRectF(6, 6, w - 12, h - 12));
    p.setPen(QPen(Ink, 2.2));
    p.drawRect(QRectF(12.5, 12.5, w - 25, h - 25));
    p.setPen(QPen(Ink, 1));
    p.drawRect(QRectF(17.5, 17.5, w - 35, h - 35));
}

} // namespace velmora::mapgen::city
