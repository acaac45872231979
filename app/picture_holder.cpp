/*
 * Loads JPEG pictures from the program's resources and decodes them on worker threads. A decode is
 * started by prefetchPicture, by startDecoding or by the first call of image(), which joins the
 * worker and keeps the result. A holder takes over a prefetched decode for its path, so
 * prefetching must come before the holder is made.
 */
#include "app/picture_holder.h"

#include <QResource>
#include <QtGlobal>
#include <map>

namespace velmora::app {
namespace {

QByteArray resourceBytes(const QString& resourcePath) {
    return QResource(resourcePath).uncompressedData();
}

std::span<const unsigned char> asBytes(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

std::unique_ptr<PictureDecode> launchDecode(const QByteArray& bytes, QSize size) {
    auto decode = std::make_unique<PictureDecode>();
    decode->picture = newPicture(size);
    // The decode writes into the picture through this pointer and nothing else: the picture is
    // not touched on the window's side but to read the rows already finished.
    PictureDecode* into = decode.get();
    // The lambda holds its own QByteArray, which keeps the stream alive. `into` stays valid when
    // the unique_ptr is moved, and destroying the PictureDecode waits for the worker, because the
    // future from std::async is its last member and so is destroyed first.
    decode->finished = std::async(std::launch::async, [into, bytes] {
        return decodeJpegInto(asBytes(bytes), into->picture, &into->rowsDone);
    });
    return decode;
}

// Decodes started before their holder exists, by resource path; touched on the GUI thread only.
std::map<QString, std::unique_ptr<PictureDecode>>& prefetched() {
    static std::map<QString, std::unique_ptr<PictureDecode>> decodes;
    return decodes;
}

} // namespace

void prefetchPicture(const QString& resourcePath) {
    auto& decodes = prefetched();
    if (decodes.count(resourcePath) == 0) {
        const QByteArray bytes = resourceBytes(resourcePath);
        if (const std::optional<QSize> size = jpegSize(asBytes(bytes))) {
            decodes.emplace(resourcePath, launchDecode(bytes, *size));
        }
    }
}

// bytes_ must be declared before size_, which is read from it through data().
PictureHolder::PictureHolder(QString name, const QString& resourcePath)
    : name_(std::move(name)), bytes_(resourceBytes(resourcePath)),
      size_(jpegSize(data()).value_or(QSize())) {
    if (auto found = prefetched().find(resourcePath); found != prefetched().end()) {
        decode_ = std::move(found->second);
        prefetched().erase(found);
    }
    if (size_.isEmpty()) {
        qCritical("velmora-map: picture %s is missing from the program or damaged",
                  qPrintable(name_));
    }
}

std::span<const unsigned char> PictureHolder::data() const { return asBytes(bytes_); }

void PictureHolder::startDecoding() {
    if (!done_ && !decode_ && !size_.isEmpty()) {
        decode_ = launchDecode(bytes_, size_);
    }
}

const QImage& PictureHolder::image() {
    if (done_) {
        return image_;
    }
    startDecoding();
    // Waits for the worker. A future gives its result once, so decode_ is dropped below.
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
    // Set after a failure too, so later calls return the plain field without decoding or reporting
    // again.
    done_ = true;
    return image_;
}

const QImage& PictureHolder::imageWithRows(int rows) {
    // A picture returned here is still being written below `rows`. The reference ends with the
    // next image() or release(), and decoded() stays false until image() has joined the worker.
    if (!done_ && decode_ && decode_->rowsDone.load(std::memory_order_acquire) >= rows) {
        return decode_->picture;
    }
    return image();
}

void PictureHolder::release() {
    // Blocks until a running worker has finished.
    decode_.reset();
    image_ = QImage();
    failure_.clear();
    done_ = false;
}

} // namespace velmora::app
