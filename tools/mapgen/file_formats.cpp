/*
 * Turns images held in memory into the bytes of JPEG, BMP and ICO files. The JPEG path hands its
 * pixels to TurboJPEG, while the other two append their bytes through shared helpers for
 * little-endian numbers, row padding and the 40-byte info header. The functions return the bytes
 * and keep no state between calls; writing them to disk is left to the caller. A failed JPEG
 * encoding is reported by a std::runtime_error.
 */
#include "tools/mapgen/file_formats.h"

#include <stdexcept>
#include <turbojpeg.h>

namespace velmora::mapgen {

namespace {

// Low byte first, whatever the machine's own order: 0x1234 goes out as 34 12.
void put16(QByteArray& out, quint16 v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, static_cast<quint16>(v & 0xFFFF));
    put16(out, static_cast<quint16>(v >> 16));
}

// Rows of a BMP or ICO bitmap fill whole 32-bit words. Five pixels of 24 bits are 120 bits, which
// round up to 4 words, so 16 bytes hold 15 of colour.
int paddedRowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

void putInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel, quint32 imageBytes,
                   quint32 paletteSize) {
    put32(out, 40);
    put32(out, static_cast<quint32>(width));
    put32(out, static_cast<quint32>(height));
    put16(out, 1);
    put16(out, static_cast<quint16>(bitsPerPixel));
    put32(out, 0);
    put32(out, imageBytes);
    put32(out, 2835);
    put32(out, 2835);
    // A palette size of 0 stands for the full 2^bitsPerPixel entries, so at 8 bits or fewer the
    // caller has to write that many.
    put32(out, paletteSize);
    put32(out, 0);
}

} // namespace

QByteArray encodeProgressiveJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    tjhandle handle = tjInitCompress();
    if (handle == nullptr) {
        throw std::runtime_error("TurboJPEG compressor unavailable");
    }
    // With a null buffer TurboJPEG allocates the output itself, which is why it goes back through
    // tjFree and not delete.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(handle, rgb.constBits(), rgb.width(),
                               static_cast<int>(rgb.bytesPerLine()), rgb.height(), TJPF_RGB,
                               &buffer, &size, TJSAMP_420, quality, TJFLAG_PROGRESSIVE);
    QByteArray out;
    if (rc == 0) {
        out = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    }
    // The bytes are copied out by now. Both releases come before the result is checked, so that
    // the throw does not skip them.
    tjFree(buffer);
    tjDestroy(handle);
    if (rc != 0) {
        throw std::runtime_error("JPEG encoding failed");
    }
    return out;
}

QByteArray encodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int rowBytes = paddedRowBytes(rgb.width(), 24);
    const auto imageBytes = static_cast<quint32>(rowBytes * rgb.height());
    QByteArray out;
    out.append("BM");
    put32(out, 14 + 40 + imageBytes);
    put32(out, 0);
    put32(out, 14 + 40);
    putInfoHeader(out, rgb.width(), rgb.height(), 24, imageBytes, 0);
    // A positive height in the header means the rows run from the bottom up.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // The file wants blue, green, red; the RGB888 line holds red first.
            out.append(static_cast<char>(line[x * 3 + 2]));
            out.append(static_cast<char>(line[x * 3 + 1]));
            out.append(static_cast<char>(line[x * 3]));
        }
        out.append(QByteArray(rowBytes - rgb.width() * 3, '\0'));
    }
    return out;
}

QByteArray encodeIco(const QList<IconImage>& images) {
    QList<QByteArray> bodies;
    for (const IconImage& icon : images) {
        const int colours = 1 << icon.bitsPerPixel;
        const int xorRow = paddedRowBytes(icon.width, icon.bitsPerPixel);
        const int andRow = paddedRowBytes(icon.width, 1);
        QByteArray body;
        // An icon's header counts the colour rows and the mask rows together, so a 32-pixel icon
        // declares a height of 64. At 4 bits its rows take 16 and 4 bytes, 640 in all.
        putInfoHeader(body, icon.width, icon.height * 2, icon.bitsPerPixel,
                      static_cast<quint32>((xorRow + andRow) * icon.height), 0);
        for (int i = 0; i < colours; ++i) {
            // A short palette is filled up with black, because the pixel rows are expected right
            // after the full table.
            const QRgb c = i < icon.palette.size() ? icon.palette[i] : qRgb(0, 0, 0);
            body.append(static_cast<char>(qBlue(c)));
            body.append(static_cast<char>(qGreen(c)));
            body.append(static_cast<char>(qRed(c)));
            body.append('\0');
        }
        for (int y = icon.height - 1; y >= 0; --y) {
            QByteArray row(xorRow, '\0');
            for (int x = 0; x < icon.width; ++x) {
                const qsizetype i = static_cast<qsizetype>(y) * icon.width + x;
                const int index = icon.transparent[i] ? 0 : icon.indices[i];
                if (icon.bitsPerPixel == 8) {
                    row[x] = static_cast<char>(index);
                } else {
                    // Two pixels share a byte, the left one in the high half: indices 3 and 10
                    // become 0x3A.
                    const int shift = (x % 2 == 0) ? 4 : 0;
                    row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
                }
            }
            body.append(row);
        }
        for (int y = icon.height - 1; y >= 0; --y) {
            QByteArray row(andRow, '\0');
            for (int x = 0; x < icon.width; ++x) {
                if (icon.transparent[static_cast<qsizetype>(y) * icon.width + x]) {
                    // A set mask bit means transparent, and the leftmost pixel is the highest bit:
                    // x = 10 sets 0x20 in byte 1.
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
                }
            }
            body.append(row);
        }
        bodies.append(body);
    }

    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<quint16>(images.size()));
    // The first image follows the 6-byte header and one 16-byte entry per image, at 54 for three
    // images.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IconImage& icon = images[i];
        // One byte cannot hold 256, so the format writes that size as 0, and likewise the 256
        // colours below.
        out.append(static_cast<char>(icon.width >= 256 ? 0 : icon.width));
        out.append(static_cast<char>(icon.height >= 256 ? 0 : icon.height));
        out.append(static_cast<char>(icon.bitsPerPixel >= 8 ? 0 : 1 << icon.bitsPerPixel));
        out.append('\0');
        put16(out, 1);
        put16(out, static_cast<quint16>(icon.bitsPerPixel));
        put32(out, static_cast<quint32>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<quint32>(bodies[i].size());
    }
    // The bodies must follow in the order of the entries, since the offsets were added up that
    // way.
    for (const QByteArray& body : bodies) {
        out.append(body);
    }
    return out;
}

} // namespace velmora::mapgen
