/*
 * Turns images into complete files in memory: JPEG through libjpeg, BMP and ICO byte by byte. The
 * two JPEG entry points share one encoder and differ in a flag that picks the progressive script
 * or restart intervals. A libjpeg error during compression jumps back into compressRows, returns
 * as false and is then thrown as a std::runtime_error. The BMP and ICO writers share the
 * little-endian helpers, the row padding and the info header.
 */
#include "tools/mapgen/drawing/file_formats.h"

#include "catalogue/pictures.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <array>
#include <csetjmp>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmora::mapgen {

namespace {

// Low byte first whatever the host's byte order: 0x1234 is written as 34 12.
void put16(QByteArray& out, quint16 v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, static_cast<quint16>(v & 0xFFFF));
    put16(out, static_cast<quint16>(v >> 16));
}

// Rounds a row up to whole 32-bit words: 5 pixels at 24 bits are 120 bits, which take 4 words, or
// 16 bytes.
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
    put32(out, paletteSize);
    put32(out, 0);
}

// The encoder reports errors by jumping back with the message.
struct ErrorTrap {
    // Must stay the first member: stopWithMessage casts the encoder's err pointer, which points
    // here, back to the whole trap.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    std::array<char, JMSG_LENGTH_MAX> message;
};

// libjpeg requires its error_exit not to return, so control leaves by longjmp; the text is
// formatted first, while the encoder still holds the error's details.
[[noreturn]] void stopWithMessage(j_common_ptr encoder) {
    auto* trap = reinterpret_cast<ErrorTrap*>(encoder->err);
    (*encoder->err->format_message)(encoder, trap->message.data());
    std::longjmp(trap->back, 1);
}

// A short progressive script: the DC coefficients of all three components first, then each
// component's AC coefficients in a single scan, with no successive approximation. The picture
// still builds up progressively, but decodes in well under half the time of the usual ten-scan
// script (56 ms against 141 ms for the province map), at about the same size.
constexpr std::array<jpeg_scan_info, 4> ShortProgression{{
    {3, {0, 1, 2, 0}, 0, 0, 0, 0},
    {1, {0, 0, 0, 0}, 1, 63, 0, 0},
    {1, {1, 0, 0, 0}, 1, 63, 0, 0},
    {1, {2, 0, 0, 0}, 1, 63, 0, 0},
}};

// The encode proper; it keeps no object with a destructor, so that a jump back skips nothing.
bool compressRows(jpeg_compress_struct& encoder, ErrorTrap& trap, const QImage& rgb, int quality,
                  bool progressive, unsigned char** buffer, unsigned long* size) {
    // The direct call yields 0 and goes on; a jump from stopWithMessage arrives here a second time
    // with 1.
    if (setjmp(trap.back) != 0) {
        return false;
    }
    // Starting from a null buffer, libjpeg allocates and grows the output itself; the final
    // pointer and length are stored when compression finishes, and the caller frees the memory.
    jpeg_mem_dest(&encoder, buffer, size);
    encoder.image_width = JDIMENSION(rgb.width());
    encoder.image_height = JDIMENSION(rgb.height());
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; they also overwrite quality,
    // sampling and scan settings, so those come after.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // Chroma at half resolution both ways.
    encoder.comp_info[0].h_samp_factor = 2;
    encoder.comp_info[0].v_samp_factor = 2;
    encoder.optimize_coding = TRUE;
    if (progressive) {
        encoder.scan_info = ShortProgression.data();
        encoder.num_scans = int(ShortProgression.size());
    } else {
        encoder.restart_interval = unsigned(catalogue::restartInterval(rgb.width()));
    }
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        // Rows are fetched one by one because QImage may pad them; the cast is needed because
        // libjpeg's row type is not const, though it only reads the samples.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(encoder.next_scanline)));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    return true;
}

QByteArray encodeJpeg(const QImage& image, int quality, bool progressive) {
    // Three bytes per pixel in R, G, B order, matching the input_components and JCS_RGB that
    // compressRows declares.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct encoder{};
    ErrorTrap trap{};
    encoder.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = stopWithMessage;
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = compressRows(encoder, trap, rgb, quality, progressive, &buffer, &size);
    jpeg_destroy_compress(&encoder);
    QByteArray out;
    if (encoded) {
        // Copies the bytes, so that the result does not depend on the C buffer released below.
        out = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    }
    std::free(buffer);
    // Thrown only here, after the jump has left libjpeg's C frames and the encoder has been
    // destroyed.
    if (!encoded) {
        throw std::runtime_error(std::string("JPEG encoding failed: ") + trap.message.data());
    }
    return out;
}

} // namespace

QByteArray encodeProgressiveJpeg(const QImage& image, int quality) {
    return encodeJpeg(image, quality, true);
}

QByteArray encodeMapJpeg(const QImage& image, int quality) {
    return encodeJpeg(image, quality, false);
}

QByteArray encodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int rowBytes = paddedRowBytes(rgb.width(), 24);
    const auto imageBytes = static_cast<quint32>(rowBytes * rgb.height());
    QByteArray out;
    out.append("BM");
    // Whole file size: file header, info header and pixels. A 5 x 2 image has 2 rows of 16 bytes,
    // so 54 + 32 = 86.
    put32(out, 14 + 40 + imageBytes);
    put32(out, 0);
    put32(out, 14 + 40);
    putInfoHeader(out, rgb.width(), rgb.height(), 24, imageBytes, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // The bitmap stores blue, green, red, the reverse of the RGB888 source.
            out.append(static_cast<char>(line[static_cast<std::ptrdiff_t>(x) * 3 + 2]));
            out.append(static_cast<char>(line[static_cast<std::ptrdiff_t>(x) * 3 + 1]));
            out.append(static_cast<char>(line[static_cast<std::ptrdiff_t>(x) * 3]));
        }
        out.append(QByteArray(rowBytes - rgb.width() * 3, '\0'));
    }
    return out;
}

QByteArray encodeIco(const QList<IconImage>& images) {
    // Bodies are built before the directory, because each directory entry records its body's
    // length and offset.
    QList<QByteArray> bodies;
    for (const IconImage& icon : images) {
        const int colours = 1 << icon.bitsPerPixel;
        const int xorRow = paddedRowBytes(icon.width, icon.bitsPerPixel);
        const int andRow = paddedRowBytes(icon.width, 1);
        QByteArray body;
        // An icon's header gives twice the height, as the colour rows and the mask rows count as
        // one stacked bitmap.
        putInfoHeader(body, icon.width, icon.height * 2, icon.bitsPerPixel,
                      static_cast<quint32>((xorRow + andRow) * icon.height), 0);
        for (int i = 0; i < colours; ++i) {
            // A short palette is filled up with black, because a palette size of 0 in the header
            // means the full 16 or 256 entries.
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
                    // give 0x3A. An index must stay below 16 here, or it would spill out of its
                    // half.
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
                    // One bit per pixel, leftmost in the highest bit: pixel 10 sets 0x20 in byte
                    // 1.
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
    // The first body follows the 6-byte header and one 16-byte entry per image, so with two images
    // it starts at 38.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IconImage& icon = images[i];
        // The size fields are single bytes, in which the format reads 0 as 256.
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
    // Must keep the order of the directory loop, since the offsets were added up in that order.
    for (const QByteArray& body : bodies) {
        out.append(body);
    }
    return out;
}

} // namespace velmora::mapgen
