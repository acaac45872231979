#include "app/window/overview_picture.h"

#include "app/access/accessible.h"
#include "catalogue/where.h"
#include "geometry/drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>

namespace velmora::app {

OverviewPicture::OverviewPicture(QWidget* parent) : Clickable(parent) {
    installAccessibleInterfaces();
    // It paints all of its area itself, so a moved frame repaints nothing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {

// The smallest rectangle holding every pixel in which the two pictures differ within `looked`;
// all of either where their sizes or formats differ.
QRect changedArea(const QImage& before, const QImage& after, const QRect& looked) {
    if (before.size() != after.size() || before.format() != after.format() ||
        before.format() != QImage::Format_RGB32) {
        return before.rect().united(after.rect());
    }
    const QRect within = looked & after.rect();
    if (within.isEmpty()) {
        return QRect();
    }
    const int width = within.width();
    int left = after.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y)) + within.left();
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y)) + within.left();
        if (std::equal(is, is + width, was)) {
            continue;
        }
        const auto first = std::mismatch(is, is + width, was);
        top = top < 0 ? y : top;
        bottom = y;
        // The row's first and last differing pixels: nothing between them needs looking at.
        const auto last =
            std::mismatch(std::make_reverse_iterator(is + width), std::make_reverse_iterator(is),
                          std::make_reverse_iterator(was + width));
        left = std::min(left, within.left() + static_cast<int>(first.first - is));
        right = std::max(right, within.left() + static_cast<int>(last.first.base() - is) - 1);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void OverviewPicture::setPicture(const QImage& image, const QRect& differsWithin) {
    // Following the view, most redraws move the frame by a pixel or not at all: only what
    // changed is painted again, in the window's next frame.
    const QRect changed =
        changedArea(image_, image, differsWithin.isNull() ? image.rect() : differsWithin);
    image_ = image;
    if (!changed.isEmpty()) {
        update(changed);
    }
    emit pictureChanged();
}

void OverviewPicture::describeMarks(std::optional<geometry::Rect> frame,
                                    const QString& markedCity) {
    frame_ = frame;
    QStringList parts;
    if (frame) {
        // Told as the place in the frame's middle, on the province map the overview shows whole.
        const int centreX = (frame->left + frame->right) / 2;
        const int centreY = (frame->top + frame->bottom) / 2;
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

void OverviewPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), image_, area);
    // Where the picture does not reach, the window's own background, as it would show through.
    if (!image_.rect().contains(area)) {
        for (const QRect& uncovered : QRegion(area) - QRegion(image_.rect())) {
            painter.fillRect(uncovered, palette().window());
        }
    }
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
