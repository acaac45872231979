#include "pictures/picture_holder.h"

#include "assets/pictures.h"

#include <QObject>
#include <QResource>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <chrono>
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

std::atomic<std::uint64_t> decodeCount{0};

// Rings the waiting request when its rows are there or the decode has ended.
void ringIfReady(PictureDecode& decode) {
    std::shared_ptr<RepaintRequest> ring;
    {
        const std::lock_guard hold(decode.waitLock);
        if (decode.awaiting && (decode.ended || decode.rowsDone.load(std::memory_order_relaxed) >=
                                                    decode.awaitedRows)) {
            ring = std::move(decode.awaiting);
        }
    }
    if (ring) {
        ring->send();
    }
}

std::unique_ptr<PictureDecode> launchDecode(const QByteArray& bytes, QSize size,
                                            const PictureDecoder& decoder) {
    auto decode = std::make_unique<PictureDecode>();
    decode->picture = newPicture(size);
    decodeCount.fetch_add(1, std::memory_order_relaxed);
    // The decode writes into the picture through this pointer and nothing else: the picture is
    // not touched on the window's side but to read the rows already finished.
    PictureDecode* into = decode.get();
    decode->finished = std::async(std::launch::async, [into, bytes, decoder] {
        QString error = decoder(asBytes(bytes), into->picture, [into](int rows) {
            into->rowsDone.store(rows, std::memory_order_release);
            ringIfReady(*into);
        });
        std::function<void(const QImage&)> whole;
        {
            const std::lock_guard hold(into->waitLock);
            into->wholeTold = true;
            whole = std::move(into->whole);
        }
        if (whole && error.isEmpty()) {
            whole(into->picture);
        }
        {
            const std::lock_guard hold(into->waitLock);
            into->ended = true;
        }
        ringIfReady(*into);
        return error;
    });
    return decode;
}

PictureDecoder defaultDecoder() {
    return [](std::span<const unsigned char> data, QImage& picture, const RowsProgress& progress) {
        return decodeJpegInto(data, picture, progress);
    };
}

// Decodes started before their holder exists, by resource path; touched on the GUI thread only.
std::map<QString, std::unique_ptr<PictureDecode>>& prefetched() {
    static std::map<QString, std::unique_ptr<PictureDecode>> decodes;
    return decodes;
}

} // namespace

void RepaintRequest::send() {
    const std::lock_guard hold(lock_);
    if (receiver_ != nullptr) {
        // Painted and sent to the display at once, when the window's thread comes to it: a
        // scheduled update would wait for the platform's next update slot as well.
        QMetaObject::invokeMethod(receiver_, repaint_, Qt::QueuedConnection);
    }
}

void RepaintRequest::close() {
    const std::lock_guard hold(lock_);
    receiver_ = nullptr;
}

void prefetchPicture(const QString& resourcePath) {
    auto& decodes = prefetched();
    if (decodes.count(resourcePath) == 0) {
        const QByteArray bytes = resourceBytes(resourcePath);
        if (const std::optional<QSize> size = jpegSize(asBytes(bytes))) {
            decodes.emplace(resourcePath, launchDecode(bytes, *size, defaultDecoder()));
        }
    }
}

std::uint64_t decodesStarted() { return decodeCount.load(std::memory_order_relaxed); }

PictureHolder::PictureHolder(QString name, const QString& resourcePath)
    : PictureHolder(std::move(name), resourceBytes(resourcePath), defaultDecoder()) {
    if (auto found = prefetched().find(resourcePath); found != prefetched().end()) {
        decode_ = std::move(found->second);
        prefetched().erase(found);
    }
}

PictureHolder::PictureHolder(QString name, QByteArray stream, PictureDecoder decoder)
    : name_(std::move(name)), bytes_(std::move(stream)), size_(jpegSize(data()).value_or(QSize())),
      decoder_(std::move(decoder)) {
    if (size_.isEmpty()) {
        qCritical("velmora-map: picture %s is missing from the program or damaged",
                  qPrintable(name_));
    }
}

std::span<const unsigned char> PictureHolder::data() const { return asBytes(bytes_); }

std::size_t PictureHolder::pixelBytes() const {
    return std::size_t(size_.width()) * std::size_t(size_.height()) * 4;
}

void PictureHolder::startDecoding() {
    if (!done_ && !decode_ && !size_.isEmpty()) {
        decode_ = launchDecode(bytes_, size_, decoder_);
    }
}

const QImage& PictureHolder::image() {
    if (done_) {
        return image_;
    }
    startDecoding();
    QString error = decode_ ? decode_->finished.get() : QStringLiteral("no size in its header");
    if (error.isEmpty() && decode_->picture.isNull()) {
        error = QStringLiteral("no memory for its pixels");
    }
    if (error.isEmpty()) {
        image_ = std::move(decode_->picture);
    } else {
        failure_ = QStringLiteral("picture %1: %2").arg(name_, error);
        qCritical("velmora-map: %s", qPrintable(failure_));
        image_ = QImage(size_.isEmpty() ? QSize(1, 1) : size_, QImage::Format_RGB32);
        image_.fill(QColor(200, 190, 170));
    }
    decode_.reset();
    done_ = true;
    return image_;
}

const QImage* PictureHolder::imageWithRows(int rows) {
    if (done_) {
        return &image_;
    }
    startDecoding();
    if (!decode_) {
        return &image();
    }
    bool ended = false;
    {
        const std::lock_guard hold(decode_->waitLock);
        ended = decode_->ended;
    }
    if (ended) {
        return &image();
    }
    if (decode_->rowsDone.load(std::memory_order_acquire) >= rows) {
        return &decode_->picture;
    }
    return nullptr;
}

bool PictureHolder::decoded() {
    if (!done_ && decode_ &&
        decode_->finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        image();
    }
    return done_ && failure_.isEmpty();
}

void PictureHolder::whenRowsReady(int rows, std::shared_ptr<RepaintRequest> request) {
    startDecoding();
    if (!decode_) {
        if (request) {
            request->send();
        }
        return;
    }
    {
        const std::lock_guard hold(decode_->waitLock);
        decode_->awaitedRows = rows;
        decode_->awaiting = std::move(request);
    }
    ringIfReady(*decode_);
}

bool PictureHolder::whenDecodedWhole(std::function<void(const QImage&)> whole) {
    startDecoding();
    if (done_ || !decode_) {
        return false;
    }
    const std::lock_guard hold(decode_->waitLock);
    if (decode_->wholeTold) {
        return false;
    }
    decode_->whole = std::move(whole);
    return true;
}

void PictureHolder::release() {
    decode_.reset();
    image_ = QImage();
    failure_.clear();
    done_ = false;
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
