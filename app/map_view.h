#pragma once

#include "app/clickable.h"
#include "geometry/spaces.h"

#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <memory>
#include <optional>

namespace velmora::app {

class PictureHolder;
class RepaintRequest;

// The picture in the view, drawn at 1:1 from its top-left corner. Clicks on it are reported;
// the floating label is one of its children, so it moves with the picture.
class MapPicture : public Clickable {
    Q_OBJECT

public:
    explicit MapPicture(QWidget* parent);
    ~MapPicture() override;

    // Shows the holder's picture and takes its size at once, decoded or not.
    void setPicture(PictureHolder& holder);
    PictureHolder* picture() const { return holder_; }

signals:
    // Rows of the picture have been drawn, down to `rows` from its top.
    void pictureDrawn(int rows);

protected:
    // The picture's rows are drawn as soon as those in the area are decoded; until then the
    // area is filled plainly, so the rest of the window is not held up, and painted again the
    // moment they are there.
    void paintEvent(QPaintEvent* event) override;

private:
    PictureHolder* holder_ = nullptr;
    std::shared_ptr<RepaintRequest> repaint_;
};

// The scrolling map view. Its outer size (border and scroll bars included) is the view's extent
// for all view arithmetic; the scroll positions clamp into 0 .. max(0, range - visible extent).
// When it has the focus, the keys scroll it: the arrows by a small step, Page Up and Page Down
// by a visible height (with Shift: a visible width across), Home and End to the top and the
// bottom (with Shift: to the left and the right end). Its border shows the focus. A press on the
// picture that moves the platform's drag distance or more drags the map along with the pointer,
// and its release is no click.
class ScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollBox(QWidget* parent);

    MapPicture* picture() const { return picture_; }
    QLabel* label() const { return label_; }

    geometry::Size outerSize() const { return {width(), height()}; }
    geometry::Size visibleSize() const;
    // The extent of the picture control: the picture, or the visible area where that is larger.
    geometry::Size pictureControlSize() const;

    // The scrollable extent in each axis: the size of the picture shown.
    void setRanges(int horizontal, int vertical);
    geometry::Size ranges() const;
    void setHorizontalPosition(int position);
    void setVerticalPosition(int position);
    geometry::ScrollPosition position() const;
    // Both positions at once, reported as one move of the view.
    void setPosition(geometry::ScrollPosition position);

    // The label's top-left corner in view pixels: moving it there places it on the picture.
    void setLabelPosition(geometry::ViewPoint topLeft);
    geometry::ViewPoint labelPosition() const;

    // Where the visible area's top-left corner is on the screen.
    geometry::ScreenPoint visibleOrigin() const;

    // The name of the map shown, as assistive technology reads it for the view and the picture.
    void setMapName(const QString& name);

signals:
    void viewMoved();
    void viewResized();
    void Click();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Follows a press on the picture; true where the event is used up by a drag.
    bool dragPicture(QMouseEvent* event);

    MapPicture* picture_;
    QLabel* label_;

    // A left press on the picture: where it was on the screen, and where the view was.
    struct Press {
        geometry::ScreenPoint at;
        geometry::ScrollPosition view;
        bool dragging = false;
    };
    std::optional<Press> press_;
};

} // namespace velmora::app
