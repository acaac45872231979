/*
 * Serves the pixels of a map picture from its JPEG stream, and decides which pictures keep theirs.
 * Construction takes just the size from the header; the tiled picture is made at the first draw or
 * prefetch, or taken over from one prefetched by resource path. Where there is no size or no
 * memory, a plain field stands in for the pixels, and while it is there draws and prefetches skip
 * decoding. A release drops the pixels but keeps the stream, so a later draw can start again.
 */
#include "pictures/picture_holder.h"

#include "assets/pictures.h"
#include "pictures/jpeg_decoder.h"

#include <QResource>
#include <algorithm>
#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora::app {
namespace {

QByteArray resourceBytes(const QString& resourcePath) {
    assets::loadPictures();
    return QResource(resourcePath).uncompressedData();
}

std::span<const unsigned char> asBytes(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// Pictures made before their holder exists, by resource path; touched on the GUI thread only.
std::map<QString, std::shared_ptr<TiledPicture>>& prefetched() {
    static std::map<QString, std::shared_ptr<TiledPicture>> pictures;
    return pictures;
}

} // namespace

// A second call for the same path does nothing, whatever its area, until a holder has taken the
// first picture over. A picture without a size is not stored.
void prefetchPicture(const QString& resourcePath, const QRect& area) {
    auto& pictures = prefetched();
    if (pictures.count(resourcePath) == 0) {
        auto picture = std::make_shared<TiledPicture>(resourceBytes(resourcePath), resourcePath);
        if (!picture->size().isEmpty()) {
            TileWorker::instance().decode(picture, area);
            pictures.emplace(resourcePath, std::move(picture));
        }
    }
}

PictureHolder::PictureHolder(QString name, const QString& resourcePath)
    : PictureHolder(std::move(name), resourceBytes(resourcePath)) {
    // Taken out of the map, so that the map no longer keeps the pixels alive once this holder
    // releases them.
    if (auto found = prefetched().find(resourcePath); found != prefetched().end()) {
        tiles_ = std::move(found->second);
        prefetched().erase(found);
    }
}

// The size is read through data(), so bytes_ must stay declared before size_.
PictureHolder::PictureHolder(QString name, QByteArray stream)
    : name_(std::move(name)), bytes_(std::move(stream)), size_(jpegSize(data()).value_or(QSize())) {
    if (size_.isEmpty()) {
        qCritical("velmora-map: picture %s is missing from the program or damaged",
                  qPrintable(name_));
        plain_ = QImage(QSize(1, 1), QImage::Format_RGB32);
        plain_.fill(PlainField);
    }
}

std::span<const unsigned char> PictureHolder::data() const { return asBytes(bytes_); }

std::size_t PictureHolder::pixelBytes() const {
    return std::size_t(size_.width()) * std::size_t(size_.height()) * 4;
}

TiledPicture& PictureHolder::tiles() {
    if (!tiles_) {
        tiles_ = std::make_shared<TiledPicture>(bytes_, name_);
    }
    return *tiles_;
}

const QImage& PictureHolder::drawable(const QRect& area) {
    if (!plain_.isNull()) {
        return plain_;
    }
    TiledPicture& picture = tiles();
    if (picture.pixels().isNull()) {
        qCritical("velmora-map: picture %s: no memory for its pixels", qPrintable(name_));
        plain_ = QImage(size_, QImage::Format_RGB32);
        plain_.fill(PlainField);
        return plain_;
    }
    picture.decode(area);
    return picture.pixels();
}

void PictureHolder::prefetch(const QRect& area) {
    if (plain_.isNull()) {
        tiles();
        TileWorker::instance().decode(tiles_, area);
    }
}

const QImage& PictureHolder::image() { return drawable(QRect(QPoint(0, 0), size_)); }

bool PictureHolder::decoded(std::optional<QRect> area) const {
    return tiles_ && !tiles_->pixels().isNull() && !tiles_->failed() &&
           tiles_->decoded(area.value_or(QRect(QPoint(0, 0), size_)));
}

int PictureHolder::tileCount() const { return tiles_ ? tiles_->tileCount() : 0; }

int PictureHolder::tilesDecoded() const { return tiles_ ? tiles_->tilesDecoded() : 0; }

void PictureHolder::release() {
    tiles_.reset();
    // With a known size the plain field stood for missing memory, and the next draw may try again;
    // without one there is nothing to decode and the field stays.
    if (!size_.isEmpty()) {
        plain_ = QImage();
    }
#ifdef __GLIBC__
    // The decoder's own small allocations are freed by now: give the pages back as well.
    malloc_trim(0);
#endif
}

void PictureKeeper::shown(PictureHolder& picture) {
    if (&picture == kept_) {
        return;
    }
    recent_.erase(std::remove(recent_.begin(), recent_.end(), &picture), recent_.end());
    recent_.insert(recent_.begin(), &picture);
    std::size_t bytes = picture.pixelBytes();
    // The picture in view is counted first and stays even when it alone exceeds the budget. One
    // that does not fit is passed over without ending the walk: with 40 MiB and sizes 18, 10, 20
    // and 8, the 20 goes (48) and the 8 stays (36).
    for (auto it = recent_.begin() + 1; it != recent_.end();) {
        if (bytes + (*it)->pixelBytes() > budget_) {
            (*it)->release();
            it = recent_.erase(it);
        } else {
            bytes += (*it)->pixelBytes();
            ++it;
        }
    }
}

} // namespace velmora::app
