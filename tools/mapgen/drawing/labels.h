#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velmora::mapgen {

// The face every name of every map is written in.
QFont labelFont(int pixelSize, bool bold, bool italic, double letterSpacing = 0);

struct LabelStyle {
    QFont font;
    QColor ink;
    QColor halo;
    double haloWidth;
};

// Writes the lines into the box, each aligned within it, in ink on a pale halo.
void drawLabel(QPainter& painter, const QRectF& box, const LabelStyle& style,
               const QStringList& lines, Qt::Alignment align);

// What a label would rather stand on, where the board knows the water.
enum class LabelGround { Any, Land, Water };

// A name as the board placed it: its text, its box in the board's units, and the height of its
// capitals in pixels of the picture it is drawn on.
struct PlacedName {
    QString text;
    QRectF box;
    double capPixels;
};

// Where a label may go relative to its anchor: the point `offset` from the anchor, and which
// point of the label's box sits there (0 left or top, 0.5 middle, 1 right or bottom).
struct LabelSpot {
    QPointF offset;
    double alignX;
    double alignY;
};

// The generator's one label placer, for the province map and the city maps alike: it keeps the
// boxes that symbols, walls and names already took, each with the weight of covering it, and
// finds where a new name costs least or covers nothing.
class LabelBoard {
public:
    // Covering a box of this weight is never worth it; isFree treats every box as solid.
    static constexpr double Solid = 200;

    // Names stay inside `frame`; `isWater` tells land from water for LabelGround.
    explicit LabelBoard(const QRectF& frame, std::function<bool(int, int)> isWater = {});

    // The picture's pixels in one of the board's units: below 1 where a map's level is drawn in
    // the map's own pixels. The names' capitals are told in the picture's pixels.
    void setPixelsPerUnit(double pixels) { pixelsPerUnit_ = pixels; }
    // How much covering a name written before costs, per unit of area.
    void setNameWeight(double weight) { nameWeight_ = weight; }

    void block(const QRectF& box, double weight = Solid);

    // Where names must stay.
    const QRectF& frame() const { return frame_; }

    // Inside the frame and touching no box taken so far.
    bool isFree(const QRectF& box) const;

    // The weighted area of the boxes it covers, plus the share on the wrong ground.
    double cost(const QRectF& box, LabelGround ground) const;

    // The first box that is free, if any.
    std::optional<std::size_t> firstFree(std::span<const QRectF> boxes) const;

    // The box of least cost; of two boxes of nearly the same cost the earlier one.
    std::size_t cheapest(std::span<const QRectF> boxes, LabelGround ground) const;

    // Writes one line of text at the cheapest of the spots around the anchor, keeps other names
    // a little away from it, and returns the box it took.
    QRectF write(QPainter& painter, const QString& text, const LabelStyle& style, QPointF anchor,
                 std::span<const LabelSpot> spots, LabelGround ground);

    // Writes the line at the first of the spots where it covers nothing, and returns its box;
    // nothing, and writes nothing, where every spot covers something.
    std::optional<QRectF> writeWhereFree(QPainter& painter, const QString& text,
                                         const LabelStyle& style, QPointF anchor,
                                         std::span<const LabelSpot> spots);

    // Tells the board of a name written in `font` into `box` by its caller.
    void record(const QString& text, const QRectF& box, const QFont& font);

    // The boxes that write() took, in order.
    const std::vector<QRectF>& written() const { return written_; }
    // Every name written or recorded, in order.
    const std::vector<PlacedName>& placed() const { return placed_; }

private:
    struct Cells {
        int x0;
        int x1;
        int y0;
        int y1;
    };
    struct Taken {
        QRectF box;
        double weight;
        Cells cells;
    };
    Cells cellsOf(const QRectF& box) const;
    // The box with the room a name keeps round it.
    QRectF gapRound(const QRectF& box) const;
    double waterShare(const QRectF& box) const;

    QRectF frame_;
    std::function<bool(int, int)> isWater_;
    int columns_;
    int rows_;
    std::vector<Taken> taken_;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<QRectF> written_;
    std::vector<PlacedName> placed_;
    double pixelsPerUnit_ = 1;
    double nameWeight_;
};

} // namespace velmora::mapgen
