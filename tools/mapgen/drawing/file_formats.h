#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace velmora::mapgen {

// The quality every map picture is encoded at: small files without visible blocks on the names.
inline constexpr int MapQuality = 88;

// A progressive JPEG stream with 4:2:0 chroma and optimised Huffman tables.
QByteArray encodeProgressiveJpeg(const QImage& image, int quality);

// A map picture as the program stores it: a baseline JPEG stream with 4:2:0 chroma and optimised
// Huffman tables that restarts every catalogue::restartInterval MCUs, so that each rectangle of
// restart intervals decodes on its own.
QByteArray encodeMapJpeg(const QImage& image, int quality);

// An uncompressed 24-bit Windows bitmap file: bottom-up rows, each padded to 4 bytes.
QByteArray encodeBmp24(const QImage& image);

// One image of an icon file: its palette (16 or 256 entries) and one palette index per pixel;
// transparent pixels are marked in the mask and written as index 0.
struct IconImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // 4 or 8
    QList<QRgb> palette;
    QList<quint8> indices;   // row by row from the top
    QList<bool> transparent; // row by row from the top
};

// A Windows icon file holding the images in the given order, each a bitmap with its
// colour (XOR) and transparency (AND) masks.
QByteArray encodeIco(const QList<IconImage>& images);

} // namespace velmora::mapgen
