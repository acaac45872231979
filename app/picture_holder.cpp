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

// Decodes started before their holder exists, by resource path; touched on the GUI thread only.
std::map<QString, std::future<DecodedPicture>>& prefetched() {
    static std::map<QString, std::future<DecodedPicture>> decodes;
    return decodes;
}

} // namespace

void prefetchPicture(const QString& name, const QString& resourcePath) {
    auto& decodes = prefetched();
    if (decodes.count(resourcePath) == 0) {
        decodes.emplace(resourcePath, std::async(std::launch::async, [name, resourcePath] {
                            const QByteArray bytes = resourceBytes(resourcePath);
                            return decodeJpeg(asBytes(bytes), name);
                        }));
    }
}

PictureHolder::PictureHolder(QString name, const QString& resourcePath)
    : name_(std::move(name)), bytes_(resourceBytes(resourcePath)),
      size_(jpegSize(data()).value_or(QSize())) {
    if (auto found = prefetched().find(resourcePath); found != prefetched().end()) {
        pending_ = std::move(found->second);
        prefetched().erase(found);
    }
    if (size_.isEmpty()) {
        qCritical("velmora-map: picture %s is missing from the program or damaged",
                  qPrintable(name_));
    }
}

std::span<const unsigned char> PictureHolder::data() const { return asBytes(bytes_); }

void PictureHolder::startDecoding() {
    if (!image_.isNull() || pending_.valid()) {
        return;
    }
    pending_ = std::async(std::launch::async, [this] { return decodeJpeg(data(), name_); });
}

const QImage& PictureHolder::image() {
    if (!image_.isNull()) {
        return image_;
    }
    DecodedPicture picture = pending_.valid() ? pending_.get() : decodeJpeg(data(), name_);
    if (picture.ok()) {
        image_ = std::move(picture.image);
    } else {
        qCritical("velmora-map: %s", qPrintable(picture.error));
        image_ = QImage(size_.isEmpty() ? QSize(1, 1) : size_, QImage::Format_RGB32);
        image_.fill(QColor(200, 190, 170));
    }
    return image_;
}

void PictureHolder::release() {
    if (pending_.valid()) {
        pending_.wait();
        pending_ = {};
    }
    image_ = QImage();
}

} // namespace velmora::app
