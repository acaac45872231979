#pragma once

// The program's embedded pictures as the picture tests read them.
#include "assets/pictures.h"

#include <QByteArray>
#include <QResource>
#include <QString>
#include <cstddef>
#include <span>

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

} // namespace velmora::app::testing
