#include "pictures/marked_overview.h"

#include <algorithm>
#include <cstring>

namespace velmora::app {

QImage& MarkedOverview::fresh(const QImage& clean) {
    QImage& bitmap = bitmaps_.at(next_);
    if (clean.cacheKey() != cleanKey_) {
        // Another clean picture: neither bitmap has anything of it yet.
        cleanKey_ = clean.cacheKey();
        bitmaps_ = {};
        marked_ = {};
        drawings_ = 0;
    }
    if (bitmap.isNull() || clean.depth() % 8 != 0) {
        bitmap = clean.copy();
        return bitmap;
    }
    const QRect old = marked_.at(next_) & clean.rect();
    if (!old.isEmpty()) {
        const int bytesPerPixel = clean.depth() / 8;
        const std::size_t bytes = std::size_t(old.width()) * std::size_t(bytesPerPixel);
        const std::size_t from = std::size_t(old.left()) * std::size_t(bytesPerPixel);
        for (int y = old.top(); y <= old.bottom(); ++y) {
            // scanLine() makes the bitmap this one's own first, should anybody else still hold it.
            std::memcpy(bitmap.scanLine(y) + from, clean.constScanLine(y) + from, bytes);
        }
    }
    marked_.at(next_) = QRect();
    return bitmap;
}

void MarkedOverview::drawn(const QRect& marks) {
    marked_.at(next_) = marks;
    next_ = 1 - next_;
    drawings_ = std::min(drawings_ + 1, 2);
}

QRect MarkedOverview::changed() const {
    if (drawings_ < 2) {
        return QRect();
    }
    // Both bitmaps are the clean picture but for their own marks.
    return marked_.at(0) | marked_.at(1);
}

} // namespace velmora::app
