#pragma once

#include <QByteArray>
#include <QImage>

namespace velmora::app {

// A 24-bit uncompressed bitmap read straight from its bytes, as a 32-bit picture, without the
// image plugins; null when the bytes are not such a bitmap.
QImage readBitmap24(const QByteArray& data);

} // namespace velmora::app
