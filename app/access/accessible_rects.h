#pragma once

#include <QAccessibleWidget>
#include <QRect>

class QWidget;

namespace velmora::app {

// A rectangle of `widget`'s screen, given as Qt lays it out (device-independent pixels), in the
// screen's own pixels, as assistive technology reads positions: under a scale factor the two
// differ, and Qt's bridge to assistive technology passes the first on unchanged.
QRect screenPixels(const QWidget& widget, const QRect& global);
// A point of `widget`'s screen given in the screen's own pixels, as assistive technology asks
// about one, where Qt lays it out: the way back from screenPixels.
QPoint logicalPoint(const QWidget& widget, const QPoint& screen);

// A widget's accessible face that tells assistive technology its rectangle in screen pixels.
class ScreenAccessibleWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QRect rect() const override;
};

} // namespace velmora::app
