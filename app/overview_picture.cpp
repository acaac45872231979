#include "app/overview_picture.h"

#include "app/accessible.h"
#include "geometry/drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <array>

namespace velmora::app {
namespace {

// Where a point lies on the picture, in the words of a compass: the picture cut in thirds.
QString compassPart(int x, int y, int width, int height) {
    static constexpr std::array<std::array<const char*, 3>, 3> parts{{
        {"north-west", "north", "north-east"},
        {"west", "middle", "east"},
        {"south-west", "south", "south-east"},
    }};
    auto third = [](int at, int extent) {
        return extent <= 0 ? 1 : std::clamp(3 * at / extent, 0, 2);
    };
    return QString::fromLatin1(parts.at(static_cast<std::size_t>(third(y, height)))
                                   .at(static_cast<std::size_t>(third(x, width))));
}

} // namespace

OverviewPicture::OverviewPicture(QWidget* parent) : Clickable(parent) {
    installAccessibleInterfaces();
}

void OverviewPicture::setPicture(const QImage& image) {
    image_ = image;
    update();
    emit pictureChanged();
}

void OverviewPicture::describeMarks(std::optional<geometry::Rect> frame,
                                    const QString& markedCity) {
    frame_ = frame;
    QStringList parts;
    if (frame) {
        const int centreX = (frame->left + frame->right) / 2;
        const int centreY = (frame->top + frame->bottom) / 2;
        parts.push_back(QStringLiteral("Frame from %1, %2 to %3, %4: the view shows the %5")
                            .arg(frame->left)
                            .arg(frame->top)
                            .arg(frame->right)
                            .arg(frame->bottom)
                            .arg(compassPart(centreX, centreY, width(), height())));
    }
    if (!markedCity.isEmpty()) {
        parts.push_back(QStringLiteral("Marker on %1").arg(markedCity));
    }
    setAccessibleDescription(parts.isEmpty() ? QStringLiteral("No frame")
                                             : parts.join(QStringLiteral("; ")));
}

void OverviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

namespace {
geometry::OverviewPoint overviewPoint(const QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    return {at.x(), at.y()};
}
} // namespace

void OverviewPicture::mousePressEvent(QMouseEvent* event) {
    Clickable::mousePressEvent(event);
    framePress_.reset();
    dragging_ = false;
    if (event->button() == Qt::LeftButton && frame_ &&
        geometry::insideFrame(overviewPoint(event), *frame_)) {
        framePress_ = overviewPoint(event);
    }
}

void OverviewPicture::mouseMoveEvent(QMouseEvent* event) {
    if (!framePress_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const geometry::OverviewPoint at = overviewPoint(event);
    // Overview and screen pixels are the same size, so the platform's distance holds here too.
    if (!dragging_ && geometry::isDrag({framePress_->x, framePress_->y}, {at.x, at.y},
                                       QApplication::startDragDistance())) {
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
        emit frameGrabbed();
    }
    if (dragging_) {
        emit frameDragged(*framePress_, at);
    }
}

void OverviewPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        unsetCursor();
        forgetPress();
    }
    framePress_.reset();
    dragging_ = false;
    Clickable::mouseReleaseEvent(event);
}

} // namespace velmora::app
