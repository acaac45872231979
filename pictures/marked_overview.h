#pragma once

#include <QImage>
#include <QRect>
#include <array>

namespace velmora::app {

// The overview with marks drawn over it, kept in two bitmaps taken in turn. The overview control
// shares the one drawn last; the other is this one's alone, so a redraw puts back the clean
// pixels under that bitmap's old marks and draws the new ones on it in place, without copying
// the whole overview.
class MarkedOverview {
public:
    // The bitmap to draw the new marks on: `clean`, with nothing left of earlier marks.
    QImage& fresh(const QImage& clean);
    // Where the marks just drawn on the fresh bitmap lie, remembered until it is taken again.
    void drawn(const QRect& marks);
    // Where the bitmap just drawn can differ from the one drawn before it (or from the clean
    // picture, before the first): null where that is not known, after a new clean picture.
    QRect changed() const;

private:
    std::array<QImage, 2> bitmaps_;
    std::array<QRect, 2> marked_;
    std::size_t next_ = 0;
    qint64 cleanKey_ = 0;
    // Drawings since the clean picture was last new, counted up to two: from the second on, the
    // bitmap drawn before the last is this one's too.
    int drawings_ = 0;
};

} // namespace velmora::app
