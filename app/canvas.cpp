/*
 * Draws lines and filled ellipses into a QImage pixel by pixel from point lists that the geometry
 * functions work out, with every write going through one clipping check.
 */
#include "app/canvas.h"

#include "geometry/overview.h"

namespace velmora::app {
namespace {
constexpr QRgb PenColour = 0xff000000;
constexpr QRgb BrushColour = 0xffffffff;
} // namespace

void Canvas::MoveTo(int x, int y) {
    x_ = x;
    y_ = y;
}

void Canvas::LineTo(int x, int y) {
    for (const geometry::OverviewPoint p : geometry::linePixels({x_, y_}, {x, y})) {
        plot(p.x, p.y, PenColour);
    }
    MoveTo(x, y);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    const geometry::EllipsePixels pixels = geometry::ellipsePixels({x1, y1, x2, y2});
    for (const geometry::OverviewPoint p : pixels.inside) {
        plot(p.x, p.y, BrushColour);
    }
    // The rim is drawn after the inside, so a pixel found in both lists ends up in the pen's
    // colour.
    for (const geometry::OverviewPoint p : pixels.rim) {
        plot(p.x, p.y, PenColour);
    }
}

void Canvas::plot(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return;
    }
    image_.setPixel(x, y, colour);
}

} // namespace velmora::app
