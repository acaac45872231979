/*
 * Checks the headers of an uncompressed 24-bit bitmap, works out where its rows lie, and copies
 * them top row first into a 32-bit image. The length test has to come first, because little reads
 * its bytes without checking the range.
 */
#include "pictures/bitmap24.h"

#include <cstdint>
#include <cstdlib>

namespace velmora::app {
namespace {

// Where the fields of the file header and the information header lie.
constexpr qsizetype PixelOffsetAt = 10;
constexpr qsizetype WidthAt = 18;
constexpr qsizetype HeightAt = 22;
constexpr qsizetype PlanesAt = 26;
constexpr qsizetype BitsAt = 28;
constexpr qsizetype CompressionAt = 30;
constexpr qsizetype HeadersEnd = 54;

std::uint32_t little(const QByteArray& data, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        // The last byte goes in first, so 10 0E in hex becomes 0x0E10. Without the unsigned cast,
        // a byte above 0x7F could sign-extend over the higher bits.
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

} // namespace

QImage readBitmap24(const QByteArray& data) {
    if (data.size() < HeadersEnd || !data.startsWith("BM") || little(data, PlanesAt, 2) != 1 ||
        little(data, BitsAt, 2) != 24 || little(data, CompressionAt, 4) != 0) {
        return QImage();
    }
    const auto width = static_cast<std::int32_t>(little(data, WidthAt, 4));
    const auto height = static_cast<std::int32_t>(little(data, HeightAt, 4));
    const qsizetype pixels = little(data, PixelOffsetAt, 4);
    // Rows are padded to four bytes and stored from the bottom up, unless the height is negative.
    const qsizetype stride = (qsizetype{width} * 3 + 3) / 4 * 4;
    const int rows = std::abs(height);
    // The padding of the last row must be present too: 5 x 3 pixels take 16 bytes a row, so with
    // pixels at 54 the data needs 102 bytes.
    if (width <= 0 || rows == 0 || pixels < HeadersEnd || pixels + stride * rows > data.size()) {
        return QImage();
    }
    QImage image(width, rows, QImage::Format_RGB32);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    for (int y = 0; y < rows; ++y) {
        const unsigned char* in = bytes + pixels + stride * (height > 0 ? rows - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3) {
            // The file stores blue, green, red; qRgb takes red first and sets full alpha.
            out[x] = qRgb(in[2], in[1], in[0]);
        }
    }
    return image;
}

} // namespace velmora::app
