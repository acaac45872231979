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

MapKey::MapKey(QWidget* viewport)
    : QWidget(viewport), key_(resourcePath(catalogue::MapKeyResource)) {
    setObjectName(QStringLiteral("MapKey"));
    setAccessibleName(QStringLiteral("Key of the map's signs"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(key_.size());
    viewport->installEventFilter(this);
    keepInCorner();
    hide();
}

bool MapKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        keepInCorner();
    }
    return QWidget::eventFilter(watched, event);
}

void MapKey::keepInCorner() {
    const QWidget* viewport = parentWidget();
    move(KeyInset, viewport->height() - height() - KeyInset);
}

void MapKey::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), key_, event->rect());
}

} // namespace velmora::app
