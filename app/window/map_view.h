#pragma once

#include "app/window/clickable.h"
#include "geometry/scale.h"
#include "geometry/spaces.h"

#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::app {

class PictureHolder;
class PictureLevels;

// The picture in the view, drawn from its top-left corner at 1:1 or, zoomed out, from the
// reduced copy of its scale. Clicks on it are reported; the floating label is one of its
// children, so it moves with the picture.
class MapPicture : public Clickable {
    Q_OBJECT

public:
    explicit MapPicture(QWidget* parent);

    // Shows the holder's picture and takes its size at 1:1 at once, decoded or not; another
    // scale is set again, with the new picture's copies.
    void setPicture(PictureHolder& holder);
    PictureHolder* picture() const { return holder_; }

    // Draws the picture at `scale` from `levels` (the holder's copies) and takes its size there;
    // at 1:1 the holder's own pixels, as set, with the parts of its first level out around the
    // view decoded ahead when `levels` is given.
    void setScale(geometry::Scale scale, PictureLevels* levels);
    geometry::Scale scale() const { return scale_; }

    // The places marked over the picture while it is zoomed out, in picture pixels, and the
    // one located last, which stands out; at 1:1 nothing is drawn over the picture. A place
    // whose `found` is true is drawn as found: a green disc with a tick.
    void setMarks(std::vector<geometry::PicturePoint> places,
                  std::optional<geometry::PicturePoint> located, std::vector<bool> found = {});
    const std::vector<geometry::PicturePoint>& marks() const { return marks_; }
    const std::vector<bool>& foundMarks() const { return found_; }
    // The mark drawn under `at`, a point of this control, while zoomed out: its index in marks().
    std::optional<std::size_t> markAt(QPoint at) const;

signals:
    // Rows of the picture have been drawn, down to `rows` from its top.
    void pictureDrawn(int rows);

protected:
    // The tiles of the area are decoded for it where they are not yet, and those around the part
    // in view, and the next level's, asked of the tile worker: a scroll or a zoom out then finds
    // them decoded.
    void paintEvent(QPaintEvent* event) override;

private:
    void drawMarks(QPainter& painter, const QRect& area) const;
    void prefetchAroundView();

    PictureHolder* holder_ = nullptr;
    geometry::Scale scale_ = geometry::OneToOne;
    PictureLevels* levels_ = nullptr;
    std::vector<geometry::PicturePoint> marks_;
    std::vector<bool> found_;
    std::optional<geometry::PicturePoint> located_;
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
    // What the view tells assistive technology beside its name, in words: `describe` works it
    // out. describeNow() tells it at once; describeWhenAsked(), on every scroll step, only while
    // assistive technology listens, and otherwise leaves it to be worked out when it is asked for
    // (description()).
    void setDescriber(std::function<QString()> describe) { describe_ = std::move(describe); }
    void describeNow();
    void describeWhenAsked();
    QString description();

    // The inner area the view has for the picture when no scroll bar is needed.
    geometry::Size room() const;

signals:
    void viewMoved();
    void viewResized();
    void Click();
    // Ctrl and the wheel over the map, turned by `eighths` of a degree (away from the user
    // positive), or a pinch of `way` in the platform's zoom factor (spreading positive), about
    // `anchor`, the pointer in the visible area; and the beginning or end of a touchpad's
    // gesture, after which nothing of the last one counts.
    void wheelZoomed(int eighths, geometry::ViewPoint anchor);
    void pinchZoomed(double way, geometry::ViewPoint anchor);
    void gestureEdge();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether every part of `region` lies under the viewport or a scroll bar: none of it is the
    // box's own to paint (its border, and the corner between the bars).
    bool coveredByChildren(const QRegion& region) const;
    // Follows a press on the picture; true where the event is used up by a drag.
    bool dragPicture(QMouseEvent* event);
    // Ctrl and the wheel, or a pinch: true where the event is used up as a zoom.
    bool zoomByPointer(QObject* watched, QEvent* event);

    MapPicture* picture_;
    QLabel* label_;
    std::function<QString()> describe_;
    // Whether the view has moved since its description was last worked out.
    bool descriptionDue_ = false;

    // A left press on the picture: where it was on the screen, and where the view was.
    struct Press {
        geometry::ScreenPoint at;
        geometry::ScrollPosition view;
        bool dragging = false;
    };
    std::optional<Press> press_;
};

// How the map's scale is told: "1:2", "1:4", ..., or "whole province" (on a city map "whole
// map") at the scale at which the whole picture fits; empty at 1:1.
QString mapScaleText(geometry::Scale scale, bool wholePicture, bool province);

} // namespace velmora::app
