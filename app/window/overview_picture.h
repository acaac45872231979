#pragma once

#include "app/window/clickable.h"
#include "geometry/spaces.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace velmora::app {

// The overview: its bitmap drawn at 1:1 from the control's top-left corner, clipped to the
// control; what the bitmap does not cover shows the panel behind. A press on the view's frame
// that moves the platform's drag distance or more drags the frame, and its release is no click.
class OverviewPicture : public Clickable {
    Q_OBJECT

public:
    explicit OverviewPicture(QWidget* parent);

    // Shows `image`, painting again only where it differs from the picture shown. Where the
    // caller knows the two can differ only within `differsWithin`, only that part is compared.
    void setPicture(const QImage& image, const QRect& differsWithin = QRect());
    const QImage& picture() const { return image_; }

    // Tells assistive technology what the marks on the picture show: the frame of the part in
    // view (in overview pixels, edges inclusive), if drawn, and the city marked, if any.
    void describeMarks(std::optional<geometry::Rect> frame, const QString& markedCity);

signals:
    // The overview was given a new picture.
    void pictureChanged();
    // The frame was taken by the pointer at `press` and has been dragged to `current`, both in
    // overview pixels; the whole way since the press is given each time.
    void frameDragged(geometry::OverviewPoint press, geometry::OverviewPoint current);
    // A drag of the frame began: the view is where the drag starts from.
    void frameGrabbed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    std::optional<geometry::Rect> frame_;
    // A left press on the frame, and whether it has become a drag.
    std::optional<geometry::OverviewPoint> framePress_;
    bool dragging_ = false;
};

} // namespace velmora::app
