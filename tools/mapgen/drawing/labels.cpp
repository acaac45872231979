/*
 * Draws names as haloed outlines and finds room for them on a board of boxes already taken. A
 * blocked box is filed under the grid cells it touches, and isFree and cost look only into the
 * cells of the box they are asked about. write takes the cheapest spot and writeWhereFree the
 * first free one; both then block the name's box, so an earlier name shapes the choice for later
 * ones. Boxes to be avoided must therefore be blocked, and the pixel scale and name weight set,
 * before the names are written.
 */
#include "tools/mapgen/drawing/labels.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora::mapgen {

namespace {

// The board's cells: a name only looks at the boxes in the cells it touches.
constexpr int CellSize = 40;
// Each later spot costs this much more, so that ties go to the spot listed first.
constexpr double SpotOrderCost = 2.0;
// A box partly outside the frame is the last resort.
constexpr double OutsideFrameCost = 1e7;
// Per pixel of the box on the wrong ground.
constexpr double WrongGroundCost = 0.6;
// A written name keeps others this far away, across and down, in pixels of the picture, at this
// weight.
constexpr double NameGapX = 4;
constexpr double NameGapY = 3;
// Far below Solid, so a name would sooner cross another name than a symbol: 10 square units cost
// 60 here and 2000 there.
constexpr double NameWeight = 6.0;
// The water test samples the box on a grid of this many steps across and down.
constexpr int WaterStepsX = 8;
constexpr int WaterStepsY = 4;

double overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0.0 : both.width() * both.height();
}

} // namespace

QFont labelFont(int pixelSize, bool bold, bool italic, double letterSpacing) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (letterSpacing > 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return font;
}

void drawLabel(QPainter& painter, const QRectF& box, const LabelStyle& style,
               const QStringList& lines, Qt::Alignment align) {
    const QFontMetricsF metrics(style.font);
    QPainterPath path;
    // addText places text by its baseline, so the first line starts one ascent below the box's
    // top.
    double y = box.top() + metrics.ascent();
    for (const QString& line : lines) {
        double x = box.left();
        const double width = metrics.horizontalAdvance(line);
        if (align & Qt::AlignHCenter) {
            x = box.center().x() - width / 2;
        } else if (align & Qt::AlignRight) {
            x = box.right() - width;
        }
        path.addText(QPointF(x, y), style.font, line);
        y += metrics.height();
    }
    painter.save();
    // The halo goes first and the ink over it, which hides the stroke's inner half: a haloWidth of
    // 4 shows as 2 around the letters.
    painter.strokePath(
        path, QPen(style.halo, style.haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, style.ink);
    painter.restore();
}

// The grid starts at 0, not at the frame's left or top, and runs past the frame's far edges: a
// right edge of 1000 gives 1080 / 40 = 27 columns. columns_ and rows_ are declared before cells_,
// whose size is computed from them.
LabelBoard::LabelBoard(const QRectF& frame, std::function<bool(int, int)> isWater)
    : frame_(frame), isWater_(std::move(isWater)),
      columns_(static_cast<int>(std::ceil(frame.right() + 2 * CellSize)) / CellSize),
      rows_(static_cast<int>(std::ceil(frame.bottom() + 2 * CellSize)) / CellSize),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)),
      nameWeight_(NameWeight) {}

// Positions off the grid are clamped into its border cells: with 27 columns, -30 falls in column 0
// and 1200 in column 26. Two overlapping boxes thus share a cell even outside the grid, and the
// lookups can't miss one.
LabelBoard::Cells LabelBoard::cellsOf(const QRectF& box) const {
    auto clampTo = [](double v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / CellSize)), 0, count - 1);
    };
    return {clampTo(box.left(), columns_), clampTo(box.right(), columns_),
            clampTo(box.top(), rows_), clampTo(box.bottom(), rows_)};
}

void LabelBoard::block(const QRectF& box, double weight) {
    const Cells cells = cellsOf(box);
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            // The box is appended after the loop, so the present size is the index it will have.
            // The cells hold indexes rather than pointers because taken_ may move its contents as
            // it grows.
            cells_[static_cast<std::size_t>(y) * columns_ + x].push_back(taken_.size());
        }
    }
    taken_.push_back({box, weight, cells});
}

bool LabelBoard::isFree(const QRectF& box) const {
    if (!frame_.contains(box)) {
        return false;
    }
    const Cells cells = cellsOf(box);
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            for (const std::size_t i : cells_[static_cast<std::size_t>(y) * columns_ + x]) {
                // Boxes that merely share an edge do not intersect, so a name may stand flush
                // against a taken box.
                if (taken_[i].box.intersects(box)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Both edges are sampled, which makes 9 x 5 = 45 points; 9 wet ones give 0.2. isWater_ must be
// set, which cost checks first, and it is also asked about points outside the frame when the box
// reaches there.
double LabelBoard::waterShare(const QRectF& box) const {
    int wet = 0;
    int total = 0;
    for (int j = 0; j <= WaterStepsY; ++j) {
        for (int i = 0; i <= WaterStepsX; ++i) {
            const int x = static_cast<int>(box.left() + box.width() * i / WaterStepsX);
            const int y = static_cast<int>(box.top() + box.height() * j / WaterStepsY);
            ++total;
            if (isWater_(x, y)) {
                ++wet;
            }
        }
    }
    return static_cast<double>(wet) / total;
}

double LabelBoard::cost(const QRectF& box, LabelGround ground) const {
    double cost = frame_.contains(box) ? 0.0 : OutsideFrameCost;
    const Cells cells = cellsOf(box);
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            for (const std::size_t i : cells_[static_cast<std::size_t>(y) * columns_ + x]) {
                // Both boxes are listed in all the cells they share. With this box in columns 2 to
                // 4 and the taken one in 3 to 6, only column 3 counts it.
                const Taken& t = taken_[i];
                // A box spanning several cells counts once: in the first cell both share.
                if (x == std::max(cells.x0, t.cells.x0) && y == std::max(cells.y0, t.cells.y0)) {
                    cost += overlap(box, t.box) * t.weight;
                }
            }
        }
    }
    if (ground != LabelGround::Any && isWater_) {
        const double wet = waterShare(box);
        // A box of 100 x 20 that is a quarter wet costs a Land name 0.25 * 2000 * 0.6 = 300, as
        // much as covering 1.5 square units of a Solid box.
        cost += (ground == LabelGround::Land ? wet : 1 - wet) * box.width() * box.height() *
                WrongGroundCost;
    }
    return cost;
}

std::optional<std::size_t> LabelBoard::firstFree(std::span<const QRectF> boxes) const {
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (isFree(boxes[k])) {
            return k;
        }
    }
    return std::nullopt;
}

// An empty span gives 0, which is then no valid index, so write needs at least one spot. The order
// cost also decides near ties: a first box costing 5 beats a fourth one costing 0 + 3 * 2 = 6.
std::size_t LabelBoard::cheapest(std::span<const QRectF> boxes, LabelGround ground) const {
    std::size_t best = 0;
    double bestCost = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const double c = cost(boxes[k], ground) + static_cast<double>(k) * SpotOrderCost;
        if (c < bestCost) {
            bestCost = c;
            best = k;
        }
    }
    return best;
}

QRectF LabelBoard::write(QPainter& painter, const QString& text, const LabelStyle& style,
                         QPointF anchor, std::span<const LabelSpot> spots, LabelGround ground) {
    const QFontMetricsF metrics(style.font);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    std::vector<QRectF> boxes;
    boxes.reserve(spots.size());
    for (const LabelSpot& spot : spots) {
        const QPointF at = anchor + spot.offset;
        // The spot's alignment shifts the box back from the point: a name 80 wide with alignX 0.5
        // at x = 300 starts at 260.
        boxes.emplace_back(at.x() - width * spot.alignX, at.y() - height * spot.alignY, width,
                           height);
    }
    const QRectF best = boxes[cheapest(boxes, ground)];
    drawLabel(painter, best, style, {text}, Qt::AlignLeft);
    // Only the blocked box includes the gap; the box listed and returned is that of the text
    // itself.
    block(gapRound(best), nameWeight_);
    written_.push_back(best);
    record(text, best, style.font);
    return best;
}

std::optional<QRectF> LabelBoard::writeWhereFree(QPainter& painter, const QString& text,
                                                 const LabelStyle& style, QPointF anchor,
                                                 std::span<const LabelSpot> spots) {
    const QFontMetricsF metrics(style.font);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    for (const LabelSpot& spot : spots) {
        const QPointF at = anchor + spot.offset;
        const QRectF box(at.x() - width * spot.alignX, at.y() - height * spot.alignY, width,
                         height);
        // The bare box is tested, since names taken before already include their gap; testing with
        // a gap here would count it twice.
        if (isFree(box)) {
            drawLabel(painter, box, style, {text}, Qt::AlignLeft);
            block(gapRound(box), nameWeight_);
            written_.push_back(box);
            record(text, box, style.font);
            return box;
        }
    }
    return std::nullopt;
}

// The gap is set in picture pixels and divided into board units: at 0.5 pixels per unit, 4 and 3
// pixels become 8 and 6 units.
QRectF LabelBoard::gapRound(const QRectF& box) const {
    const double x = NameGapX / pixelsPerUnit_;
    const double y = NameGapY / pixelsPerUnit_;
    return box.adjusted(-x, -y, x, y);
}

// This only lists the name and takes no room. A caller that draws a name itself must also block
// its box to keep others off it.
void LabelBoard::record(const QString& text, const QRectF& box, const QFont& font) {
    placed_.push_back({text, box, QFontMetricsF(font).capHeight() * pixelsPerUnit_});
}

} // namespace velmora::mapgen
