/*
 * Shows the map in a scrolled view and turns pointer and key input into moves of that view.
 * ScrollBox holds a MapPicture as its scrolled widget, whose size serves as the scroll range, so a
 * new picture or scale also changes how far the view can go. Pointer events arrive through event
 * filters on the picture and the viewport: drags become scroll positions, while zoom gestures are
 * only signalled. MapPicture paints from the holder at 1:1 and from the levels when zoomed out,
 * then asks for the surroundings ahead of need.
 */
#include "app/window/map_view.h"

#include "app/access/accessible.h"
#include "catalogue/pictures.h"
#include "geometry/drag.h"
#include "geometry/view.h"
#include "pictures/picture_holder.h"
#include "pictures/picture_levels.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora::app {
namespace {
// A single border, two pixels wide, as the view's outer size assumes.
constexpr int BorderWidth = 2;
// How far an arrow key scrolls the view, in picture pixels: the scroll bars' own step of one
// pixel would take a page of key presses to cross a building.
constexpr int KeyScrollStep = 32;
// The marks over a zoomed-out picture: a ring of this radius round every place of the kind
// chosen, and a larger one round the place located last, each on a white halo so that it reads
// over forest, water and road alike.
constexpr int MarkRadius = 6;
// Round the same place, this ring's halo starts at 11 - 2.5 = 8.5 pixels, just where the halo of a
// smaller mark ends, so both stay readable.
constexpr int LocatedRadius = 11;
constexpr int MarkPen = 2;
// Drawn under the coloured stroke on the same circle, so (5 - 2) / 2 = 1.5 pixels of white show on
// either side of it.
constexpr int HaloPen = 5;
const QColor MarkColour{200, 20, 20};
const QColor LocatedColour{20, 60, 220};
// A place found: a green disc on the same halo, with a white tick inside.
const QColor FoundColour{0, 140, 50};
// As far out as a ring's stroke reaches, on a thinner halo.
constexpr qreal FoundRadius = MarkRadius + MarkPen / 2.0;
// The disc and its halo reach 7 + 1.5 = 8.5 pixels, the same as a ring with its halo, 6 + 5 / 2.
constexpr qreal FoundHalo = 1.5;
constexpr qreal FoundTickPen = 1.8;
} // namespace

MapPicture::MapPicture(QWidget* parent) : Clickable(parent) {
    // Qt then does not clear the background first, so paintEvent has to fill the whole exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Keeps a pointer to the holder, which must outlive its use here. The control takes the full
// picture size and scale_ stays as it was, so a zoomed-out view needs setScale afterwards to get
// its size and copies back.
void MapPicture::setPicture(PictureHolder& holder) {
    holder_ = &holder;
    // The copies set with the scale were those of the picture shown before.
    levels_ = nullptr;
    resize(holder.size());
    update();
}

// Without a picture the scale is only remembered. Null levels are allowed: a zoomed-out paint then
// fills the area with the window colour.
void MapPicture::setScale(geometry::Scale scale, PictureLevels* levels) {
    scale_ = scale;
    levels_ = levels;
    if (holder_ != nullptr) {
        const geometry::Size size =
            geometry::scaledSize({holder_->size().width(), holder_->size().height()}, scale);
        resize(size.width, size.height);
    }
    update();
}

void MapPicture::setMarks(std::vector<geometry::PicturePoint> places,
                          std::optional<geometry::PicturePoint> located, std::vector<bool> found) {
    // Makes the two lists equally long, so that drawMarks can index found_ by a place's index;
    // places without a flag count as not found.
    found.resize(places.size(), false);
    if (places == marks_ && located == located_ && found == found_) {
        return;
    }
    marks_ = std::move(places);
    found_ = std::move(found);
    located_ = located;
    // At 1:1 no marks are drawn, so there is nothing to repaint; setScale repaints when the view
    // zooms out later.
    if (scale_ != geometry::OneToOne) {
        update();
    }
}

// Draws the marks that may touch the exposed area, in the control's own pixels. Both helpers skip
// a mark whose centre lies outside the area widened by radius plus halo, which is more than a mark
// reaches, so a mark cut by the edge of a partial repaint is still drawn.
void MapPicture::drawMarks(QPainter& painter, const QRect& area) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const auto ring = [&](geometry::PicturePoint place, int radius, const QColor& colour) {
        const QPoint centre(geometry::toView(place.x, scale_), geometry::toView(place.y, scale_));
        if (!area.adjusted(-radius - HaloPen, -radius - HaloPen, radius + HaloPen, radius + HaloPen)
                 .contains(centre)) {
            return;
        }
        painter.setPen(QPen(Qt::white, HaloPen));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(colour, MarkPen));
        painter.drawEllipse(centre, radius, radius);
    };
    const auto foundDisc = [&](geometry::PicturePoint place) {
        const QPointF centre(geometry::toView(place.x, scale_), geometry::toView(place.y, scale_));
        if (!QRectF(area)
                 .adjusted(-MarkRadius - HaloPen, -MarkRadius - HaloPen, MarkRadius + HaloPen,
                           MarkRadius + HaloPen)
                 .contains(centre)) {
            return;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, FoundRadius + FoundHalo, FoundRadius + FoundHalo);
        painter.setBrush(FoundColour);
        painter.drawEllipse(centre, FoundRadius, FoundRadius);
        painter.setPen(QPen(Qt::white, FoundTickPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Cleared before the tick, or its open path would be filled, and so that a ring drawn next
        // stays hollow.
        painter.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(centre + QPointF(-3.2, 0.2));
        tick.lineTo(centre + QPointF(-0.9, 2.6));
        tick.lineTo(centre + QPointF(3.2, -2.6));
        painter.drawPath(tick);
    };
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (found_[i]) {
            foundDisc(marks_[i]);
        } else {
            ring(marks_[i], MarkRadius, MarkColour);
        }
    }
    // Comes last so that it lies over the other marks.
    if (located_) {
        ring(*located_, LocatedRadius, LocatedColour);
    }
}

// Finds the mark under a point given in the control's pixels, the same space drawMarks uses. At
// 1:1 there are no marks to hit. The place located last is not looked at, only the list of places.
std::optional<std::size_t> MapPicture::markAt(QPoint at) const {
    if (scale_ == geometry::OneToOne) {
        return std::nullopt;
    }
    // Within the ring and its halo, the nearest.
    constexpr int Reach = MarkRadius + HaloPen;
    std::optional<std::size_t> nearest;
    // Distances are compared squared, which needs no root. Reach is 11, so the start value is 122
    // and a mark exactly 11 pixels away, at 121, still counts. Between equally near marks the
    // first in the list wins.
    int nearestDistance = Reach * Reach + 1;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const int dx = geometry::toView(marks_[i].x, scale_) - at.x();
        const int dy = geometry::toView(marks_[i].y, scale_) - at.y();
        const int distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void MapPicture::paintEvent(QPaintEvent* event) {
    if (holder_ == nullptr) {
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    if (scale_ != geometry::OneToOne) {
        const QImage* image =
            levels_ != nullptr ? levels_->drawnAt(scale_, {width(), height()}, area) : nullptr;
        // With no copy to draw, the area is filled with a plain colour and the method ends here:
        // no marks, no prefetch and no pictureDrawn for this paint.
        if (image == nullptr) {
            painter.fillRect(area, palette().window());
            return;
        }
        painter.drawImage(area.topLeft(), *image, area);
        drawMarks(painter, area);
    } else {
        painter.drawImage(area.topLeft(), holder_->drawable(area), area);
    }
    prefetchAroundView();
    // QRect's bottom is the last row inside, so one more gives the end of the painted part: an
    // area of 600 rows from 0 reports 600.
    emit pictureDrawn(area.bottom() + 1);
}

// Asks for the parts likely to be shown next, after the current paint has been drawn. A visible
// part of 600 by 400 grows to 1200 by 800. The rectangle is not cut to the picture, so it can
// start below zero or run past its edges.
void MapPicture::prefetchAroundView() {
    // Half a view's width and height on every side.
    const QRect view = visibleRegion().boundingRect();
    const QRect around =
        view.adjusted(-view.width() / 2, -view.height() / 2, view.width() / 2, view.height() / 2);
    if (scale_ == geometry::OneToOne) {
        holder_->prefetch(around);
    } else if (levels_ != nullptr) {
        levels_->prefetch(scale_, around);
    }
    // The same part of the next level out, where the next zoom out goes.
    if (levels_ == nullptr) {
        return;
    }
    for (const int denominator : catalogue::MapLevels) {
        const geometry::Scale out{1, denominator};
        // Compares the two fractions by cross-multiplying, in 64 bits so the products cannot
        // overflow. At 1:2 a denominator of 2 fails, as 2 < 2 is false, and 4 passes, as 2 < 4.
        // The loop stops at the first pass, so MapLevels has to run from small to large
        // denominators for that to be the nearest level.
        if (std::int64_t{out.numerator} * scale_.denominator <
            std::int64_t{scale_.numerator} * out.denominator) {
            // Goes through the full-size picture's coordinates, since both scales are relative to
            // it.
            const auto toOut = [this, out](int at) {
                return geometry::toView(geometry::toPicture(at, scale_), out);
            };
            levels_->prefetch(out, QRect(QPoint(toOut(around.left()), toOut(around.top())),
                                         QPoint(toOut(around.right()), toOut(around.bottom()))));
            return;
        }
    }
}

// The label is a child of the picture, so it scrolls along with it, and picture_ must be
// initialised before label_. The picture keeps its own size instead of being stretched to the
// view, which is what gives the bars something to scroll.
ScrollBox::ScrollBox(QWidget* parent)
    : QScrollArea(parent), picture_(new MapPicture(this)), label_(new QLabel(picture_)) {
    installAccessibleInterfaces();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(picture_);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ScrollBox::viewMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollBox::viewMoved);
    viewport()->installEventFilter(this);
    picture_->installEventFilter(this);
    // The label takes its own clicks, so a click on it does not reach the picture.
    label_->setAttribute(Qt::WA_NoMousePropagation);
}

geometry::Size ScrollBox::visibleSize() const {
    return {viewport()->width(), viewport()->height()};
}

// A picture smaller than the view counts as filling it, separately in width and height.
geometry::Size ScrollBox::pictureControlSize() const {
    return {std::max(picture_->width(), viewport()->width()),
            std::max(picture_->height(), viewport()->height())};
}

// There is no separate range to set: the picture's size is the range, and the base class fits the
// bars to it. Negative values become 0.
void ScrollBox::setRanges(int horizontal, int vertical) {
    picture_->resize(std::max(0, horizontal), std::max(0, vertical));
}

geometry::Size ScrollBox::ranges() const { return {picture_->width(), picture_->height()}; }

void ScrollBox::setHorizontalPosition(int position) {
    horizontalScrollBar()->setValue(
        geometry::clampScrollPosition(position, ranges().width, visibleSize().width));
}

void ScrollBox::setVerticalPosition(int position) {
    verticalScrollBar()->setValue(
        geometry::clampScrollPosition(position, ranges().height, visibleSize().height));
}

geometry::ScrollPosition ScrollBox::position() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// Moves both bars but tells it once. Each bar's valueChanged is connected to viewMoved, so a
// diagonal move would otherwise signal twice, the first time with only one axis moved. Blocking
// this object's signals leaves the bars' own signals working, so the picture still scrolls.
void ScrollBox::setPosition(geometry::ScrollPosition position) {
    const geometry::ScrollPosition before = this->position();
    {
        const QSignalBlocker quiet(this);
        setHorizontalPosition(position.horizontal);
        setVerticalPosition(position.vertical);
    }
    // Asked after the bars have limited the values, so a move against the edge that changes
    // nothing sends no signal.
    if (this->position() != before) {
        emit viewMoved();
    }
}

// The label lies in the picture's coordinates, so the scroll is added: view point 10, 20 with a
// scroll of 300, 100 puts it at 310, 120. It then travels with the picture, and labelPosition,
// which subtracts the current scroll, changes as the view moves.
void ScrollBox::setLabelPosition(geometry::ViewPoint topLeft) {
    const geometry::ScrollPosition scroll = position();
    label_->move(topLeft.x + scroll.horizontal, topLeft.y + scroll.vertical);
}

geometry::ViewPoint ScrollBox::labelPosition() const {
    const geometry::ScrollPosition scroll = position();
    return {label_->x() - scroll.horizontal, label_->y() - scroll.vertical};
}

geometry::ScreenPoint ScrollBox::visibleOrigin() const {
    const QPoint origin = viewport()->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

void ScrollBox::setMapName(const QString& name) {
    // Returns early so that assistive tools are not told of a name change when there is none.
    if (accessibleName() == name) {
        return;
    }
    setAccessibleName(name);
    picture_->setAccessibleName(name);
}

void ScrollBox::describeNow() {
    descriptionDue_ = false;
    if (describe_) {
        setAccessibleDescription(describe_());
    }
}

// Without an active assistive tool the text is not built at each change; the flag leaves that to
// description, which builds it once when asked.
void ScrollBox::describeWhenAsked() {
    if (QAccessible::isActive()) {
        describeNow();
    } else {
        descriptionDue_ = true;
    }
}

QString ScrollBox::description() {
    if (descriptionDue_) {
        describeNow();
    }
    return accessibleDescription();
}

// The space the view would have with both scroll bars gone, so it does not depend on whether they
// are showing now.
geometry::Size ScrollBox::room() const {
    const QSize most = maximumViewportSize();
    return {most.width(), most.height()};
}

// Each rectangle of the region must fit inside a single visible child. One that spans the viewport
// and a bar counts as uncovered, which at worst costs a repaint and never leaves the border
// undrawn.
bool ScrollBox::coveredByChildren(const QRegion& region) const {
    const std::array<const QWidget*, 3> children{viewport(), horizontalScrollBar(),
                                                 verticalScrollBar()};
    return std::all_of(region.begin(), region.end(), [&](const QRect& part) {
        return std::any_of(children.begin(), children.end(), [&](const QWidget* child) {
            return child->isVisible() &&
                   QRect(child->mapTo(this, QPoint(0, 0)), child->size()).contains(part);
        });
    });
}

bool ScrollBox::event(QEvent* event) {
    // A moved slider repaints its scroll bar and, behind it, the box: a repaint that reaches
    // nothing the box paints itself is left to the bar, rather than drawing the whole border
    // again clipped away.
    if (event->type() == QEvent::Paint &&
        coveredByChildren(static_cast<QPaintEvent*>(event)->region())) {
        return true;
    }
    // The base class draws the frame first; the focus mark below goes over it and would be lost in
    // the other order.
    const bool handled = QScrollArea::event(event);
    // The border is all of the box that the viewport leaves uncovered: the focus mark goes there,
    // shown as the platform's style shows its own, once the keyboard has been used in the window.
    if (event->type() == QEvent::Paint && hasFocus() &&
        window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPainter painter(this);
        const QRect outline = frameRect();
        const QColor mark = palette().color(QPalette::Highlight);
        painter.fillRect(outline.left(), outline.top(), outline.width(), BorderWidth, mark);
        // The last row is included in bottom, hence the added 1: in a frame 100 high from row 0,
        // bottom is 99 and the strip covers rows 98 and 99.
        painter.fillRect(outline.left(), outline.bottom() - BorderWidth + 1, outline.width(),
                         BorderWidth, mark);
        painter.fillRect(outline.left(), outline.top(), BorderWidth, outline.height(), mark);
        painter.fillRect(outline.right() - BorderWidth + 1, outline.top(), BorderWidth,
                         outline.height(), mark);
    }
    return handled;
}

void ScrollBox::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is dropped so that arrows and page keys there work like the others.
    // Combinations with Ctrl, Alt and the like go to the base class.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool across = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !across) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    const geometry::Size page = visibleSize();
    const geometry::Size end = ranges();
    int horizontal = position().horizontal;
    int vertical = position().vertical;
    // The page keys work down the map, or across it with Shift.
    int& paged = across ? horizontal : vertical;
    const int pageExtent = across ? page.width : page.height;
    const int endExtent = across ? end.width : end.height;
    switch (event->key()) {
    case Qt::Key_Left:
        horizontal -= KeyScrollStep;
        break;
    case Qt::Key_Right:
        horizontal += KeyScrollStep;
        break;
    case Qt::Key_Up:
        vertical -= KeyScrollStep;
        break;
    case Qt::Key_Down:
        vertical += KeyScrollStep;
        break;
    case Qt::Key_PageUp:
        paged -= pageExtent;
        break;
    case Qt::Key_PageDown:
        paged += pageExtent;
        break;
    case Qt::Key_Home:
        paged = 0;
        break;
    case Qt::Key_End:
        // This is the full extent, beyond the last valid position; like the steps that fall below
        // 0, it is limited when the bars are set.
        paged = endExtent;
        break;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
    setHorizontalPosition(horizontal);
    setVerticalPosition(vertical);
    event->accept();
    // Scrolling by key is using the keyboard: from now on the focus shows.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

void ScrollBox::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so that whoever hears viewResized finds the bars already fitted
    // to the new size.
    QScrollArea::resizeEvent(event);
    emit viewResized();
}

// Follows a left-button drag and returns true for events the picture must not see. Positions are
// taken on the screen, because the picture itself moves under the pointer and its local
// coordinates would shift with each step.
bool ScrollBox::dragPicture(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    const geometry::ScreenPoint pointer{global.x(), global.y()};
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            press_ = Press{pointer, position()};
        }
        // The press still goes to the picture, since it is not yet known whether a click or a drag
        // follows.
        return false;
    case QEvent::MouseMove:
        if (!press_ || !(event->buttons() & Qt::LeftButton)) {
            return false;
        }
        // Until the pointer has gone far enough, moves pass through and the view stays still. Once
        // set, dragging lasts until the release, even if the pointer returns to where it started.
        if (!press_->dragging &&
            geometry::isDrag(press_->at, pointer, QApplication::startDragDistance())) {
            press_->dragging = true;
            picture_->setCursor(Qt::ClosedHandCursor);
        }
        if (press_->dragging) {
            // Computed from the position and view at the press, not from the previous move, so
            // rounding and limits at the edges do not add up along the drag.
            setPosition(geometry::mapDragPosition(press_->at, pointer, press_->view, ranges(),
                                                  visibleSize()));
        }
        return press_->dragging;
    case QEvent::MouseButtonRelease: {
        if (event->button() != Qt::LeftButton || !press_) {
            return false;
        }
        const bool dragged = press_->dragging;
        press_.reset();
        if (dragged) {
            picture_->unsetCursor();
        }
        // The release of a drag is kept from the picture, so it does not count as a click.
        return dragged;
    }
    default:
        return false;
    }
}

// Returns true when the event was used for zooming and must go no further. Wheel turns without
// Ctrl return false and scroll as usual. The point under the pointer is passed in the viewport's
// coordinates, whichever of the two widgets received the event.
bool ScrollBox::zoomByPointer(QObject* watched, QEvent* event) {
    const auto inView = [&](QPointF at) {
        const QPoint point = static_cast<QWidget*>(watched)->mapTo(viewport(), at.toPoint());
        return geometry::ViewPoint{point.x(), point.y()};
    };
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A touchpad tells where its scrolling begins and ends, Ctrl held or not.
        if (wheel->phase() == Qt::ScrollBegin || wheel->phase() == Qt::ScrollEnd) {
            emit gestureEdge();
        }
        if (!(wheel->modifiers() & Qt::ControlModifier)) {
            return false;
        }
        // A purely sideways turn with Ctrl held zooms nothing, yet is still consumed, so it does
        // not scroll the view either.
        if (wheel->angleDelta().y() != 0) {
            emit wheelZoomed(wheel->angleDelta().y(), inView(wheel->position()));
        }
        event->accept();
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
        case Qt::EndNativeGesture:
            emit gestureEdge();
            return false;
        case Qt::ZoomNativeGesture:
            emit pinchZoomed(gesture->value(), inView(gesture->position()));
            event->accept();
            return true;
        default:
            return false;
        }
    }
    return false;
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event) {
    // The test of the watched object must come first, because zoomByPointer casts it to a widget
    // inside the viewport.
    if ((watched == picture_ || watched == viewport()) && zoomByPointer(watched, event)) {
        return true;
    }
    if (watched == picture_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
         event->type() == QEvent::MouseButtonRelease)) {
        return dragPicture(static_cast<QMouseEvent*>(event));
    }
    // A click on the view itself, beside the picture, reaches the viewport and not the picture.
    if (watched == viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit Click();
    }
    // Must be reached for the picture's resize events: the base class adjusts the scroll bars
    // there.
    return QScrollArea::eventFilter(watched, event);
}

// Empty at 1:1, where there is no zoom to tell. The whole picture takes precedence over the ratio;
// otherwise a scale of 1 over 4 reads 1:4.
QString mapScaleText(geometry::Scale scale, bool wholePicture, bool province) {
    if (scale == geometry::OneToOne) {
        return {};
    }
    if (wholePicture) {
        return province ? QStringLiteral("whole province") : QStringLiteral("whole map");
    }
    return QStringLiteral("%1:%2").arg(scale.numerator).arg(scale.denominator);
}

} // namespace velmora::app
