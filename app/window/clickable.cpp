/*
 * A press records whether it was the left button; the release reads that and clears it, so one
 * press yields at most one Click.
 */
#include "app/window/clickable.h"

#include <QMouseEvent>

namespace velmora::app {

void Clickable::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Clickable::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit Click();
    }
}

} // namespace velmora::app
