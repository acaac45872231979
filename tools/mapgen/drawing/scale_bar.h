#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <cstdint>
#include <string>

namespace velmora::mapgen {

// A scale bar as a map draws it: a length the map's measure makes round, in four parts of black
// and white, with the distance at its ends, read in paces or leagues as the words of the places
// are.
struct ScaleBar {
    std::int64_t paces = 0; // the length the bar stands for
    double pixels = 0;      // its length on the picture
    std::string label;      // "2 leagues", "200 paces"
};

// The roundest length whose bar is at most `longestPixels` long on a picture where a pixel is
// `pacesPerPixel` paces (a fraction at a reduced level): of 1, 2 and 5 times a power of ten in
// paces below a league, and in leagues from one up.
ScaleBar scaleBarFor(double pacesPerPixel, double longestPixels);

// The corners of a picture a scale bar may stand in, in the order a map tries them.
enum class Corner { BottomRight, BottomLeft, TopRight, TopLeft };
inline constexpr std::array<Corner, 4> Corners{Corner::BottomRight, Corner::BottomLeft,
                                               Corner::TopRight, Corner::TopLeft};

// Every map, and every level of one, carries its scale bar in a corner, inside the frame, at the
// size it is read at on screen: the box it takes on a picture `picture` pixels large where a
// pixel is `pacesPerPixel` paces, in that picture's pixels.
QRectF mapScaleBarBox(QSizeF picture, double pacesPerPixel, Corner corner = Corner::BottomRight);

// The same box on a map `map` pixels large whose level 1:`denominator` it is drawn on, in the
// map's own pixels and a little larger, for the names to keep clear of.
QRectF mapScaleBarBoxOnMap(QSizeF map, int denominator, double pacesPerMapPixel,
                           Corner corner = Corner::BottomRight);

// Draws the map's scale bar there, on a pale ground so it reads over any map, with the painter
// in the picture's own pixels.
void drawMapScaleBar(QPainter& painter, QSizeF picture, double pacesPerPixel,
                     Corner corner = Corner::BottomRight);

} // namespace velmora::mapgen
