/*
 * Turns JPEG bytes into a 32-bit QImage through TurboJPEG, and reads the picture's size or its
 * progressive flag from the headers without decoding pixels. Decoding takes the header first,
 * because the image must be allocated at its size before the decoder writes straight into it. A
 * failed decode gives a null image and a message naming the picture. The functions share no state,
 * and each decoder handle lives for one call.
 */
#include "app/jpeg_decoder.h"

#include <memory>
#include <turbojpeg.h>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace velmora::app {
namespace {

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

QString decoderError(void* handle) { return QString::fromUtf8(tjGetErrorStr2(handle)); }

// A 32-bit image whose pixels the decoder writes in place. On Linux its memory is asked for in
// huge pages: a fresh map picture is tens of megabytes, and faulting it in 4 KiB at a time costs
// a good part of the decode.
QImage newPicture(int width, int height) {
#ifdef __linux__
    const std::size_t bytesPerLine = std::size_t(width) * 4;
    const std::size_t size = bytesPerLine * std::size_t(height);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return QImage();
    }
    // Only advice to the kernel: the result is ignored because the mapping works with ordinary
    // pages too.
    madvise(memory, size, MADV_HUGEPAGE);
    struct Mapping {
        void* memory;
        std::size_t size;
    };
    // Kept on the heap because munmap needs both address and size when QImage runs the cleanup
    // function, once the last copy sharing these pixels is gone.
    auto* mapping = new Mapping{memory, size};
    return QImage(
        static_cast<uchar*>(memory), width, height, static_cast<qsizetype>(bytesPerLine),
        QImage::Format_RGB32,
        [](void* info) {
            auto* m = static_cast<Mapping*>(info);
            munmap(m->memory, m->size);
            delete m;
        },
        mapping);
#else
    return QImage(width, height, QImage::Format_RGB32);
#endif
}

} // namespace

std::optional<QSize> jpegSize(std::span<const unsigned char> data) {
    Handle handle(tjInitDecompress());
    if (!handle || data.empty()) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(handle.get(), data.data(), static_cast<unsigned long>(data.size()),
                            &width, &height, &subsampling, &colourspace) != 0) {
        return std::nullopt;
    }
    return QSize(width, height);
}

DecodedPicture decodeJpeg(std::span<const unsigned char> data, const QString& name) {
    auto failure = [&name](const QString& reason) {
        return DecodedPicture{QImage(), QStringLiteral("picture %1: %2").arg(name, reason)};
    };
    if (data.empty()) {
        return failure(QStringLiteral("no data"));
    }
    Handle handle(tjInitDecompress());
    if (!handle) {
        return failure(QStringLiteral("the JPEG decoder could not start"));
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    const auto size = static_cast<unsigned long>(data.size());
    if (tjDecompressHeader3(handle.get(), data.data(), size, &width, &height, &subsampling,
                            &colourspace) != 0) {
        return failure(decoderError(handle.get()));
    }
    QImage image = newPicture(width, height);
    if (image.isNull()) {
        return failure(QStringLiteral("no memory for %1 x %2 pixels").arg(width).arg(height));
    }
    // BGRX in memory is Qt's 0xffRRGGBB on a little-endian machine; the decoder sets X to 0xff.
    constexpr int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;
    // The row stride is the image's own. Stopping on warnings makes damaged but partly readable
    // data a failure, so no half-decoded picture is returned.
    if (tjDecompress2(handle.get(), data.data(), size, image.bits(), width,
                      static_cast<int>(image.bytesPerLine()), height, pixelFormat,
                      TJFLAG_STOPONWARNING) != 0) {
        return failure(decoderError(handle.get()));
    }
    return DecodedPicture{std::move(image), QString()};
}

bool isProgressiveJpeg(std::span<const unsigned char> data) {
    // Walk the marker segments up to the first frame header.
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        return false;
    }
    std::size_t i = 2;
    while (i + 4 <= data.size()) {
        if (data[i] != 0xFF) {
            return false;
        }
        const unsigned char marker = data[i + 1];
        // Extra 0xFF bytes may pad the space before a marker, so move on one byte and look again.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        // C4, C8 and CC lie within the range of the frame headers but do not start a frame, so
        // they are skipped like other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        }
        // The length is big-endian and counts its own two bytes but not the marker's: 00 10 gives
        // 16, so i moves 18 bytes to the next marker.
        const std::size_t length = (std::size_t{data[i + 2]} << 8) | data[i + 3];
        i += 2 + length;
    }
    return false;
}

} // namespace velmora::app
