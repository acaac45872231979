#include "app/overview_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora::app {

OverviewPicture::OverviewPicture(QWidget* parent) : Clickable(parent) {}

void OverviewPicture::setPicture(const QImage& image) {
    image_ = image;
    update();
    emit pictureChanged();
}

void OverviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

} // namespace velmora::app
