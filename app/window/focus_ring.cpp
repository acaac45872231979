/*
 * Keeps a ring fitted to a sibling control by filtering its events. Focus, move, resize, show and
 * hide events lead to follow(), which sets place and visibility together. Events pass on to the
 * control unconsumed.
 */
#include "app/window/focus_ring.h"

#include <QEvent>
#include <QPainter>

namespace velmora::app {

FocusRing::FocusRing(QWidget* control) : QWidget(control->parentWidget()), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    control_->installEventFilter(this);
    follow();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::follow() {
    // Both share a parent, so the coordinates match: a 100 by 50 control at (10, 10) gets a 104 by
    // 54 ring at (8, 8).
    setGeometry(control_->geometry().adjusted(-Width, -Width, Width, Width));
    const bool shown = control_->hasFocus() && control_->isVisible() &&
                       window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (shown) {
        // Siblings created or raised later would otherwise cover the ring.
        raise();
    }
    setVisible(shown);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor mark = palette().color(QPalette::Highlight);
    painter.fillRect(0, 0, width(), Width, mark);
    painter.fillRect(0, height() - Width, width(), Width, mark);
    painter.fillRect(0, 0, Width, height(), mark);
    painter.fillRect(width() - Width, 0, Width, height(), mark);
}

} // namespace velmora::app
