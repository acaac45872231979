#include "pictures/jpeg_decoder.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <array>
#include <atomic>
#include <csetjmp>
#include <cstdlib>
#include <turbojpeg.h>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace velmora::app {
namespace {

// The decoder reports errors, and warnings too, by jumping back with the message.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    std::array<char, JMSG_LENGTH_MAX> message;
};

[[noreturn]] void stopWithMessage(j_common_ptr decoder) {
    auto* trap = reinterpret_cast<ErrorTrap*>(decoder->err);
    (*decoder->err->format_message)(decoder, trap->message.data());
    std::longjmp(trap->back, 1);
}

void onMessage(j_common_ptr decoder, int level) {
    if (level < 0) {
        stopWithMessage(decoder);
    }
}

[[noreturn]] void stopWithCode(j_common_ptr decoder, int code) {
    decoder->err->msg_code = code;
    (*decoder->err->error_exit)(decoder);
    std::abort(); // error_exit does not return
}

// Coefficient memory is taken in pieces of this size.
constexpr std::size_t CoefficientPiece = std::size_t{2} << 20;

void* freshPages(std::size_t bytes) {
#ifdef __linux__
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return nullptr;
    }
    // Small pages, even where the system would give huge ones by itself: a huge page is cleared
    // whole on the first touch, and now and then the kernel first compacts memory to find one,
    // which made the start uneven. Only the pages written are taken.
    madvise(memory, bytes, MADV_NOHUGEPAGE);
    return memory;
#else
    return std::calloc(bytes, 1);
#endif
}

void returnPages(void* memory, std::size_t bytes) {
#ifdef __linux__
    munmap(memory, bytes);
#else
    (void)bytes;
    std::free(memory);
#endif
}

// A block of coefficient memory, fresh from the system: nothing but zeros.
struct Block {
    void* memory = nullptr;
    std::size_t bytes = 0;
};

// The coefficient memory of the progressive decodes under way (the map pictures are baseline and
// need none). Each decode takes fresh pages and gives them back when it ends.
class CoefficientStore {
public:
    Block take(std::size_t bytes) {
        const std::size_t rounded =
            (bytes + CoefficientPiece - 1) / CoefficientPiece * CoefficientPiece;
        Block block{freshPages(rounded), rounded};
        if (block.memory != nullptr) {
            inUse_.fetch_add(block.bytes, std::memory_order_relaxed);
        }
        return block;
    }

    void give(Block block) {
        inUse_.fetch_sub(block.bytes, std::memory_order_relaxed);
        returnPages(block.memory, block.bytes);
    }

    std::size_t inUse() const { return inUse_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::size_t> inUse_{0};
};

CoefficientStore& coefficientStore() {
    static CoefficientStore store;
    return store;
}

// One component's coefficients, all in memory: the decoder never needs to page them out.
struct CoefficientArray {
    JBLOCKARRAY rows = nullptr;
    JDIMENSION blocksPerRow = 0;
    JDIMENSION rowCount = 0;
};

// What one decode took from the store, reached from the decoder through its client data. It
// lives outside the jump-back region and is given back after the decoder is destroyed.
struct DecodeMemory {
    std::array<CoefficientArray, MAX_COMPONENTS> arrays{};
    std::size_t count = 0;
    Block block;
    void (*realizeOthers)(j_common_ptr) = nullptr;
};

DecodeMemory& decodeMemory(j_common_ptr decoder) {
    return *static_cast<DecodeMemory*>(decoder->client_data);
}

jvirt_barray_ptr requestCoefficients(j_common_ptr decoder, int pool, boolean /*preZero*/,
                                     JDIMENSION blocksPerRow, JDIMENSION rowCount,
                                     JDIMENSION /*maxAccess*/) {
    DecodeMemory& memory = decodeMemory(decoder);
    if (pool != JPOOL_IMAGE) {
        stopWithCode(decoder, JERR_BAD_POOL_ID);
    }
    if (memory.count == memory.arrays.size() || memory.block.memory != nullptr) {
        stopWithCode(decoder, JERR_VIRTUAL_BUG);
    }
    CoefficientArray& array = memory.arrays[memory.count++];
    array.blocksPerRow = blocksPerRow;
    array.rowCount = rowCount;
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

void realizeCoefficients(j_common_ptr decoder) {
    DecodeMemory& memory = decodeMemory(decoder);
    memory.realizeOthers(decoder);
    if (memory.count == 0 || memory.block.memory != nullptr) {
        return;
    }
    std::size_t total = 0;
    for (std::size_t i = 0; i < memory.count; ++i) {
        total += std::size_t{memory.arrays[i].rowCount} * memory.arrays[i].blocksPerRow;
    }
    memory.block = coefficientStore().take(total * sizeof(JBLOCK));
    if (memory.block.memory == nullptr) {
        stopWithCode(decoder, JERR_OUT_OF_MEMORY);
    }
    // Progressive scans add to coefficients that start at zero, as fresh pages do.
    auto* next = static_cast<JBLOCK*>(memory.block.memory);
    for (std::size_t i = 0; i < memory.count; ++i) {
        CoefficientArray& array = memory.arrays[i];
        array.rows = static_cast<JBLOCKARRAY>((*decoder->mem->alloc_small)(
            decoder, JPOOL_IMAGE, std::size_t{array.rowCount} * sizeof(JBLOCKROW)));
        for (JDIMENSION row = 0; row < array.rowCount; ++row) {
            array.rows[row] = next;
            next += array.blocksPerRow;
        }
    }
}

JBLOCKARRAY accessCoefficients(j_common_ptr /*decoder*/, jvirt_barray_ptr array,
                               JDIMENSION firstRow, JDIMENSION /*rowCount*/, boolean /*writable*/) {
    return reinterpret_cast<CoefficientArray*>(array)->rows + firstRow;
}

// The decoder's coefficient memory comes from the store instead of fresh allocations.
void useCoefficientStore(jpeg_decompress_struct& decoder, DecodeMemory& memory) {
    decoder.client_data = &memory;
    memory.realizeOthers = decoder.mem->realize_virt_arrays;
    decoder.mem->request_virt_barray = requestCoefficients;
    decoder.mem->realize_virt_arrays = realizeCoefficients;
    decoder.mem->access_virt_barray = accessCoefficients;
}

// Rows handed to the decoder at once: enough for a whole row of blocks.
constexpr int RowsPerRead = 16;

// The decode proper. It keeps no object with a destructor of its own, so that a jump back from
// the decoder skips nothing.
bool decodeRows(jpeg_decompress_struct& decoder, ErrorTrap& trap,
                std::span<const unsigned char> data, uchar* bits, qsizetype bytesPerLine,
                QSize size, bool plainUpsampling, const RowsProgress& progress) {
    if (setjmp(trap.back) != 0) {
        return false;
    }
    jpeg_mem_src(&decoder, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&decoder, TRUE);
    if (int(decoder.image_width) != size.width() || int(decoder.image_height) != size.height()) {
        std::snprintf(trap.message.data(), trap.message.size(), "the picture is %ux%u, not %dx%d",
                      decoder.image_width, decoder.image_height, size.width(), size.height());
        return false;
    }
    // Blue, green, red, alpha in memory is Qt's 0xffRRGGBB on a little-endian machine.
    decoder.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    decoder.do_fancy_upsampling = plainUpsampling ? FALSE : TRUE;
    jpeg_start_decompress(&decoder);
    std::array<JSAMPROW, RowsPerRead> rows{};
    while (decoder.output_scanline < decoder.output_height) {
        const int first = int(decoder.output_scanline);
        const int count = std::min(RowsPerRead, int(decoder.output_height) - first);
        for (int i = 0; i < count; ++i) {
            rows[std::size_t(i)] = bits + qsizetype(first + i) * bytesPerLine;
        }
        jpeg_read_scanlines(&decoder, rows.data(), JDIMENSION(count));
        if (progress) {
            progress(int(decoder.output_scanline));
        }
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

} // namespace

QImage newPicture(QSize size) {
    if (size.isEmpty()) {
        return QImage();
    }
#ifdef __linux__
    // Mapped pages of its own, taken only as the decoder writes them.
    const std::size_t bytesPerLine = std::size_t(size.width()) * 4;
    const std::size_t bytes = bytesPerLine * std::size_t(size.height());
    void* memory = freshPages(bytes);
    if (memory == nullptr) {
        return QImage();
    }
    struct Mapping {
        void* memory;
        std::size_t bytes;
    };
    return QImage(
        static_cast<uchar*>(memory), size.width(), size.height(),
        static_cast<qsizetype>(bytesPerLine), QImage::Format_RGB32,
        [](void* info) {
            auto* mapping = static_cast<Mapping*>(info);
            returnPages(mapping->memory, mapping->bytes);
            delete mapping;
        },
        new Mapping{memory, bytes});
#else
    return QImage(size, QImage::Format_RGB32);
#endif
}

namespace {

QString decodeInto(std::span<const unsigned char> data, QImage& picture, QRect into,
                   bool plainUpsampling, const RowsProgress& progress) {
    if (data.empty()) {
        return QStringLiteral("no data");
    }
    if (picture.isNull() || picture.format() != QImage::Format_RGB32 ||
        !picture.rect().contains(into)) {
        return QStringLiteral("no picture to decode into");
    }
    // Written through the picture's own buffer, never detached: another thread may be writing
    // another part of it, or reading one already written.
    uchar* bits = const_cast<uchar*>(std::as_const(picture).constBits()) +
                  qsizetype(into.y()) * picture.bytesPerLine() + qsizetype(into.x()) * 4;
    jpeg_decompress_struct decoder{};
    ErrorTrap trap{};
    DecodeMemory memory;
    decoder.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = stopWithMessage;
    trap.manager.emit_message = onMessage;
    jpeg_create_decompress(&decoder);
    useCoefficientStore(decoder, memory);
    const bool decoded = decodeRows(decoder, trap, data, bits, picture.bytesPerLine(), into.size(),
                                    plainUpsampling, progress);
    jpeg_destroy_decompress(&decoder);
    if (memory.block.memory != nullptr) {
        coefficientStore().give(memory.block);
    }
    return decoded ? QString() : QString::fromLatin1(trap.message.data());
}

} // namespace

QString decodeJpegInto(std::span<const unsigned char> data, QImage& picture,
                       const RowsProgress& progress) {
    return decodeInto(data, picture, picture.rect(), false, progress);
}

QString decodeJpegAt(std::span<const unsigned char> data, QImage& picture, QPoint at, QSize size) {
    return decodeInto(data, picture, QRect(at, size), true, {});
}

DecodedPicture decodeJpeg(std::span<const unsigned char> data, const QString& name) {
    auto failure = [&name](const QString& reason) {
        return DecodedPicture{QImage(), QStringLiteral("picture %1: %2").arg(name, reason)};
    };
    const std::optional<QSize> size = jpegSize(data);
    if (!size) {
        return failure(data.empty() ? QStringLiteral("no data") : QStringLiteral("no JPEG header"));
    }
    QImage picture = newPicture(*size);
    if (picture.isNull()) {
        return failure(
            QStringLiteral("no memory for %1 x %2 pixels").arg(size->width()).arg(size->height()));
    }
    const QString error = decodeJpegInto(data, picture);
    if (!error.isEmpty()) {
        return failure(error);
    }
    return DecodedPicture{std::move(picture), QString()};
}

std::optional<QSize> jpegSize(std::span<const unsigned char> data) {
    tjhandle handle = tjInitDecompress();
    if (handle == nullptr || data.empty()) {
        if (handle != nullptr) {
            tjDestroy(handle);
        }
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    const int failed =
        tjDecompressHeader3(handle, data.data(), static_cast<unsigned long>(data.size()), &width,
                            &height, &subsampling, &colourspace);
    tjDestroy(handle);
    if (failed != 0) {
        return std::nullopt;
    }
    return QSize(width, height);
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
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        }
        const std::size_t length = (std::size_t{data[i + 2]} << 8) | data[i + 3];
        i += 2 + length;
    }
    return false;
}

std::size_t decoderMemoryInUse() { return coefficientStore().inUse(); }

} // namespace velmora::app
