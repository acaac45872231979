#include "app/overview_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora::app {

OverviewPicture::OverviewPicture(QWidget* parent) : QWidget(parent) {}

void OverviewPicture::setPicture(const QImage& image) {
    image_ = image;
    update();
}

void OverviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void OverviewPicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void OverviewPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit Click();
    }
}

} // namespace velmora::app
