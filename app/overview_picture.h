#pragma once

#include "app/clickable.h"

#include <QImage>
#include <QWidget>

namespace velmora::app {

// The overview: its bitmap drawn at 1:1 from the control's top-left corner, clipped to the
// control; what the bitmap does not cover shows the panel behind.
class OverviewPicture : public Clickable {
    Q_OBJECT

public:
    explicit OverviewPicture(QWidget* parent);

    void setPicture(const QImage& image);
    const QImage& picture() const { return image_; }

signals:
    // The overview was given a new picture.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace velmora::app
