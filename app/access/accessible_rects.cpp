/*
 * Converts rectangles and points between the device-independent pixels in which Qt lays widgets
 * out and the screen's own pixels. Both directions take origin and factor from screenScale, so one
 * undoes the other up to rounding, and both return their input unchanged when no screen is found.
 */
#include "app/access/accessible_rects.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <optional>

namespace velmora::app {

namespace {

struct Scale {
    QPoint origin;
    qreal factor = 1.0;
};

// A screen's top-left corner is the same in both kinds of pixels; the rest is scaled from it.
std::optional<Scale> screenScale(const QWidget& widget) {
    const QWidget* window = widget.window();
    const QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
    // Before the native window exists there is no handle to ask, so the widget's own screen stands
    // in.
    const QScreen* screen = handle != nullptr ? handle->screen() : widget.screen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    return Scale{screen->geometry().topLeft(),
                 handle != nullptr ? handle->devicePixelRatio() : screen->devicePixelRatio()};
}

} // namespace

QRect screenPixels(const QWidget& widget, const QRect& global) {
    const std::optional<Scale> screen = screenScale(widget);
    if (!screen || global.isNull()) {
        return global;
    }
    const qreal scale = screen->factor;
    const QPoint origin = screen->origin;
    const auto scaled = [&](int logical, int from) {
        return from + static_cast<int>(std::lround((logical - from) * scale));
    };
    const QPoint topLeft{scaled(global.left(), origin.x()), scaled(global.top(), origin.y())};
    // The far edges are scaled, not the size, so that rectangles that touch still touch after
    // rounding. At factor 1.5 from origin 0, left 1 and width 1 give edges 2 and 3; scaling the
    // width alone would give 2 and overlap a neighbour starting at 3.
    const QPoint farEnd{scaled(global.left() + global.width(), origin.x()),
                        scaled(global.top() + global.height(), origin.y())};
    return {topLeft, QSize(farEnd.x() - topLeft.x(), farEnd.y() - topLeft.y())};
}

QPoint logicalPoint(const QWidget& widget, const QPoint& screen) {
    const std::optional<Scale> scale = screenScale(widget);
    if (!scale) {
        return screen;
    }
    const auto logical = [&](int pixel, int from) {
        return from + static_cast<int>(std::lround((pixel - from) / scale->factor));
    };
    return {logical(screen.x(), scale->origin.x()), logical(screen.y(), scale->origin.y())};
}

QRect ScreenAccessibleWidget::rect() const {
    return screenPixels(*widget(), QAccessibleWidget::rect());
}

} // namespace velmora::app
