#pragma once

// The program's embedded pictures as the picture tests read them.
#include "assets/pictures.h"

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QString>
#include <cstddef>
#include <span>
#include <turbojpeg.h>

namespace velmora::app::testing {

// The bytes of the embedded picture `name` ("IC.jpg", "overview.bmp", ...).
inline QByteArray embedded(const QString& name) {
    assets::loadPictures();
    return QResource(QStringLiteral(":/pictures/") + name).uncompressedData();
}

inline std::span<const unsigned char> bytes(const QByteArray& data) {
    return {reinterpret_cast<const unsigned char*>(data.constData()),
            static_cast<std::size_t>(data.size())};
}

// The whole stream as TurboJPEG decodes it on its own, with memory of its own and the decoding
// `flags` given; null where it cannot be decoded.
inline QImage turboDecoded(const QByteArray& data, int flags = 0) {
    tjhandle handle = tjInitDecompress();
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    const auto size = static_cast<unsigned long>(data.size());
    tjDecompressHeader3(handle, bytes(data).data(), size, &width, &height, &subsampling,
                        &colourspace);
    QImage picture(width, height, QImage::Format_RGB32);
    const int failed = tjDecompress2(handle, bytes(data).data(), size, picture.bits(), width,
                                     int(picture.bytesPerLine()), height, TJPF_BGRX, flags);
    tjDestroy(handle);
    return failed == 0 ? picture : QImage();
}

// The whole stream as TurboJPEG decodes it on its own, chroma upsampled plainly.
inline QImage plainlyUpsampled(const QByteArray& data) {
    return turboDecoded(data, TJFLAG_FASTUPSAMPLE);
}

} // namespace velmora::app::testing
