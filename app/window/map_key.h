#pragma once

#include <QImage>
#include <QWidget>

namespace velmora::app {

// The key of the map's signs, in the lower left corner of the view's visible area while the map
// is drawn zoomed out, where a sign is small and minor names are left out. It lies on the map's
// picture control and is put back in the corner whenever the picture moves under the view, so
// that a scroll step still moves the picture's pixels as they are and repaints only the strip
// uncovered and the key's two places; the pointer passes through it to the map.
class MapKey : public QWidget {
public:
    // `picture` is the control the map is drawn on, `viewport` the view's visible area.
    MapKey(QWidget* picture, QWidget* viewport);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepInCorner();

    QWidget* viewport_;
    QImage key_;
};

} // namespace velmora::app
