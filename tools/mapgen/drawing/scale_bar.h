#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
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

// Draws `bar` with its left end at `origin`, on a pale ground so it reads over any map; its
// names at `textPixels` high. Returns the box it took.
QRectF drawScaleBar(QPainter& painter, const ScaleBar& bar, QPointF origin, int textPixels);

} // namespace velmora::mapgen
