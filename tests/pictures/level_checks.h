#pragma once

#include "tools/mapgen/drawing/levels.h"

#include <QFile>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::tests {

// A map's zoom level reads: each of the names that must show is written once, its capitals at
// least `leastCapitals` pixels high on the level; no two names written overlap; and every name
// lies inside the picture. The names' boxes are in the map's pixels, the level drawn reduced.
inline void expectReadableLevel(const mapgen::LevelPicture& level, QSize mapSize,
                                const QStringList& mustShow, double leastCapitals) {
    SCOPED_TRACE("at 1:" + std::to_string(level.denominator));
    for (const QString& name : mustShow) {
        int written = 0;
        for (const mapgen::PlacedName& placed : level.names) {
            if (placed.text == name) {
                ++written;
                EXPECT_GE(placed.capPixels, leastCapitals) << name.toStdString();
            }
        }
        EXPECT_EQ(written, 1) << name.toStdString();
    }
    const QRectF picture(QPointF(0, 0), QSizeF(mapSize));
    for (std::size_t i = 0; i < level.names.size(); ++i) {
        const mapgen::PlacedName& a = level.names[i];
        EXPECT_TRUE(picture.contains(a.box)) << a.text.toStdString() << " runs off the picture";
        for (std::size_t j = i + 1; j < level.names.size(); ++j) {
            const mapgen::PlacedName& b = level.names[j];
            EXPECT_FALSE(a.box.intersects(b.box))
                << a.text.toStdString() << " and " << b.text.toStdString() << " overlap";
        }
    }
}

// The built level file is the fresh drawing's bytes: the generator draws it the same each time.
inline QByteArray builtPicture(const QString& file) {
    QFile built(QStringLiteral(VELMORA_PICTURE_DIR "/") + file);
    return built.open(QIODevice::ReadOnly) ? built.readAll() : QByteArray();
}

} // namespace velmora::tests
