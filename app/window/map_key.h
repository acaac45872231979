#pragma once

#include <QImage>
#include <QWidget>

namespace velmora::app {

// The key of the map's signs, in the lower left corner of the view's visible area while the map
// is drawn zoomed out, where a sign is small and minor names are left out. It stays put while
// the map scrolls under it, and the pointer passes through it to the map.
class MapKey : public QWidget {
public:
    // `viewport` is the view's visible area, which it keeps its corner in.
    explicit MapKey(QWidget* viewport);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void keepInCorner();

    QImage key_;
};

} // namespace velmora::app
