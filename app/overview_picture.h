#pragma once

#include "app/clickable.h"
#include "geometry/spaces.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace velmora::app {

// The overview: its bitmap drawn at 1:1 from the control's top-left corner, clipped to the
// control; what the bitmap does not cover shows the panel behind.
class OverviewPicture : public Clickable {
    Q_OBJECT

public:
    explicit OverviewPicture(QWidget* parent);

    void setPicture(const QImage& image);
    const QImage& picture() const { return image_; }

    // Tells assistive technology what the marks on the picture show: the frame of the part in
    // view (in overview pixels, edges inclusive), if drawn, and the city marked, if any.
    void describeMarks(std::optional<geometry::Rect> frame, const QString& markedCity);

signals:
    // The overview was given a new picture.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace velmora::app
