/*
 * Draws lines and ellipses by asking the geometry functions for their pixels and sending each one
 * through plot, which clips it, widens the touched bounds and stores the colour. The first pixel
 * inside the bitmap settles how all later ones are written. The pixel pointer is then kept, so the
 * image must not be replaced or shared with a copy while drawing goes on.
 */
#include "pictures/canvas.h"

#include "geometry/overview.h"

#include <algorithm>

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
    // The rim is drawn last, so a pixel in both lists ends in the pen's colour.
    for (const geometry::OverviewPoint p : pixels.rim) {
        plot(p.x, p.y, PenColour);
    }
}

QRect Canvas::touched() const {
    // Both corners are inclusive, so a single pixel gives a 1 x 1 rectangle.
    return reached_ ? QRect(QPoint(left_, top_), QPoint(right_, bottom_)) : QRect();
}

void Canvas::plot(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return;
    }
    // Bounds start at the first pixel drawn; starting from the initial zeros would pull (0, 0) in.
    if (!reached_) {
        reached_ = true;
        left_ = right_ = x;
        top_ = bottom_ = y;
        const QImage::Format format = image_.format();
        if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
            format == QImage::Format_ARGB32_Premultiplied) {
            // bits() makes the bitmap this canvas's own once, as setPixel would on every pixel.
            pixels_ = reinterpret_cast<QRgb*>(image_.bits());
            pixelsPerLine_ = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
        }
    }
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
    if (pixels_ == nullptr) {
        image_.setPixel(x, y, colour);
        return;
    }
    pixels_[qsizetype(y) * pixelsPerLine_ + x] = colour;
}

} // namespace velmora::app
