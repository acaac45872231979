#include "app/picture_holder.h"

#include <QResource>
#include <QtGlobal>

namespace velmora::app {

PictureHolder::PictureHolder(QString name, const QString& resourcePath)
    : name_(std::move(name)), bytes_(QResource(resourcePath).uncompressedData()),
      size_(jpegSize(data()).value_or(QSize())) {
    if (size_.isEmpty()) {
        qCritical("velmora-map: picture %s is missing from the program or damaged",
                  qPrintable(name_));
    }
}

std::span<const unsigned char> PictureHolder::data() const {
    return {reinterpret_cast<const unsigned char*>(bytes_.constData()),
            static_cast<std::size_t>(bytes_.size())};
}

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
