#include "app/access/accessible_rects.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace velmora::app {

QRect screenPixels(const QWidget& widget, const QRect& global) {
    const QWidget* window = widget.window();
    const QWindow* handle = window != nullptr ? window->windowHandle() : nullptr;
    const QScreen* screen = handle != nullptr ? handle->screen() : widget.screen();
    if (screen == nullptr || global.isNull()) {
        return global;
    }
    const qreal scale = handle != nullptr ? handle->devicePixelRatio() : screen->devicePixelRatio();
    // A screen's top-left corner is the same in both kinds of pixels; the rest is scaled from it.
    const QPoint origin = screen->geometry().topLeft();
    const auto scaled = [&](int logical, int from) {
        return from + static_cast<int>(std::lround((logical - from) * scale));
    };
    const QPoint topLeft{scaled(global.left(), origin.x()), scaled(global.top(), origin.y())};
    const QPoint farEnd{scaled(global.left() + global.width(), origin.x()),
                        scaled(global.top() + global.height(), origin.y())};
    return {topLeft, QSize(farEnd.x() - topLeft.x(), farEnd.y() - topLeft.y())};
}

QRect ScreenAccessibleWidget::rect() const {
    return screenPixels(*widget(), QAccessibleWidget::rect());
}

} // namespace velmora::app
