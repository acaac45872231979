/*
 * Draws the overview bitmap, describes its marks to assistive technology and lets the user drag
 * the frame. The frame given to describeMarks is both the one described and the area where a left
 * press can start a drag. A press inside it is remembered, a move far enough turns it into a drag,
 * and the release clears both.
 */
#include "app/overview_picture.h"

#include "app/accessible.h"
#include "catalogue/where.h"
#include "geometry/drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <array>

namespace velmora::app {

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
    // Kept for mousePressEvent: without a frame here, no drag can begin.
    frame_ = frame;
    QStringList parts;
    if (frame) {
        // Told as the place in the frame's middle, on the province map the overview shows whole.
        const int centreX = (frame->left + frame->right) / 2;
        const int centreY = (frame->top + frame->bottom) / 2;
        // Multiplying before dividing keeps the integer precision: x 50 in a control 200 wide is a
        // quarter of the map's width. A control without width or height gives 0 instead of
        // dividing by zero.
        const catalogue::MapPoint middle{
            width() > 0 ? centreX * catalogue::ProvinceMapSize.width / width() : 0,
            height() > 0 ? centreY * catalogue::ProvinceMapSize.height / height() : 0};
        QString where = QString::fromStdString(catalogue::pointSentence(middle));
        where[0] = where[0].toLower();
        parts.push_back(QStringLiteral("Frame ") + where);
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
    // Move events report the held buttons in buttons(); button() is empty for them.
    if (!framePress_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const geometry::OverviewPoint at = overviewPoint(event);
    // Overview and screen pixels are the same size, so the platform's distance holds here too.
    if (!dragging_ && geometry::isDrag({framePress_->x, framePress_->y}, {at.x, at.y},
                                       QApplication::startDragDistance())) {
        // Once set, this holds until the release, so moving back near the press does not end the
        // drag, and frameGrabbed comes once, before the first frameDragged.
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
        emit frameGrabbed();
    }
    if (dragging_) {
        // The press point stays fixed, so each signal carries the whole distance since the press,
        // not a step from the last move.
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
