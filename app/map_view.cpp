/*
 * Shows a map picture in a scrolling view with a label floating on it. The picture is the scrolled
 * widget, so its size is the scroll range and the scroll bars hold the view's position; the range
 * must be set before a position, which is clamped to it. Painting asks the current PictureHolder
 * for the rows it needs. Scroll bar moves, resizes and clicks beside the picture leave as signals.
 */
#include "app/map_view.h"

#include "app/picture_holder.h"
#include "geometry/view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace velmora::app {
namespace {
// A single border, two pixels wide, as the view's outer size assumes.
constexpr int BorderWidth = 2;
} // namespace

MapPicture::MapPicture(QWidget* parent)
    : Clickable(parent), repaint_(std::make_shared<RepaintRequest>(this)) {
    // Qt does not clear the background behind an opaque widget, so areas whose rows are not ready
    // must be filled in paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MapPicture::~MapPicture() { repaint_->close(); }

void MapPicture::setPicture(PictureHolder& holder) {
    holder_ = &holder;
    // The decode runs while the rest of the handler that showed the picture does.
    holder.startDecoding();
    resize(holder.size());
    // A new picture of the same size causes no resize, so the repaint is asked for explicitly.
    update();
}

void MapPicture::paintEvent(QPaintEvent* event) {
    if (holder_ == nullptr) {
        return;
    }
    QPainter painter(this);
    const QRect area = event->rect();
    // QRect::bottom() is inclusive: an area covering rows 40 to 99 needs the top 100 rows.
    const int rows = area.bottom() + 1;
    if (const QImage* image = holder_->imageWithRows(rows)) {
        painter.drawImage(area.topLeft(), *image, area);
        emit pictureDrawn(rows);
        return;
    }
    painter.fillRect(area, palette().window());
    holder_->whenRowsReady(rows, repaint_);
}

ScrollBox::ScrollBox(QWidget* parent)
    : QScrollArea(parent), picture_(new MapPicture(this)), label_(new QLabel(picture_)) {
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
    // The label takes its own clicks, so a click on it does not reach the picture.
    label_->setAttribute(Qt::WA_NoMousePropagation);
}

geometry::Size ScrollBox::visibleSize() const {
    return {viewport()->width(), viewport()->height()};
}

geometry::Size ScrollBox::pictureControlSize() const {
    return {std::max(picture_->width(), viewport()->width()),
            std::max(picture_->height(), viewport()->height())};
}

void ScrollBox::setRanges(int horizontal, int vertical) {
    picture_->resize(std::max(0, horizontal), std::max(0, vertical));
}

geometry::Size ScrollBox::ranges() const { return {picture_->width(), picture_->height()}; }

void ScrollBox::setHorizontalPosition(int position) {
    // With a range of 1000 and 400 visible pixels, a request for 700 ends at 600.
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

void ScrollBox::setLabelPosition(geometry::ViewPoint topLeft) {
    const geometry::ScrollPosition scroll = position();
    // The label is a child of the picture, so the scroll offset is added: view x 20 with the view
    // scrolled by 300 is picture x 320, and labelPosition() gives 20 back.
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

void ScrollBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    emit viewResized();
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event) {
    // A click on the view itself, beside the picture, reaches the viewport and not the picture.
    if (watched == viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit Click();
    }
    // QScrollArea's own filter watches the picture's resizes to update the scroll bar ranges, so
    // events must be passed on.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace velmora::app
