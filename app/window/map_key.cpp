/*
 * Draws a fixed picture that stays in the lower left corner of a scrolled view. The widget is a
 * child of the scrolled picture, so it would move along with it; the event filter therefore
 * watches both picture and viewport and calls keepInCorner on each move or resize. This goes on
 * while the key is hidden.
 */
#include "app/window/map_key.h"

#include "catalogue/pictures.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace velmora::app {

namespace {

// How far the key stands from the visible area's left and bottom edges.
constexpr int KeyInset = 6;

QString resourcePath(std::string_view resource) {
    return QString::fromLatin1(resource.data(), static_cast<qsizetype>(resource.size()));
}

} // namespace

MapKey::MapKey(QWidget* picture, QWidget* viewport)
    : QWidget(picture), viewport_(viewport), key_(resourcePath(catalogue::MapKeyResource)) {
    setObjectName(QStringLiteral("MapKey"));
    setAccessibleName(QStringLiteral("Key of the map's signs"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(key_.size());
    picture->installEventFilter(this);
    viewport->installEventFilter(this);
    keepInCorner();
    hide();
}

bool MapKey::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && (watched == parent() || watched == viewport_)) {
        keepInCorner();
    }
    return QWidget::eventFilter(watched, event);
}

// With a viewport 500 high and a key 120 high, the top is 500 - 120 - 6 = 374, then mapped to the
// parent's coordinates.
void MapKey::keepInCorner() {
    // The corner of the visible area, in the picture control's pixels.
    const QPoint corner(KeyInset, viewport_->height() - height() - KeyInset);
    move(parentWidget()->mapFrom(viewport_, corner));
}

void MapKey::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), key_, event->rect());
}

} // namespace velmora::app
