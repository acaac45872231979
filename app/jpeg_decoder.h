#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <span>

namespace velmora::app {

// A decoded picture, or the reason it could not be decoded (naming the picture).
struct DecodedPicture {
    QImage image;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Decodes a JPEG stream straight into the pixel buffer of a new 32-bit QImage, with no second
// copy. Any damage (a truncated stream, corrupt data, even one the decoder only warns about) is a
// failure: `name` and the decoder's reason go into the error.
DecodedPicture decodeJpeg(std::span<const unsigned char> data, const QString& name);

// The pixel size written in a JPEG stream's header, without decoding it.
std::optional<QSize> jpegSize(std::span<const unsigned char> data);

// Whether the stream is a progressive JPEG (its frame header is a SOF2 marker).
bool isProgressiveJpeg(std::span<const unsigned char> data);

} // namespace velmora::app
