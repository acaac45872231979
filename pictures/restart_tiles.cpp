/*
 * Cuts a JPEG into tiles at its restart markers, without decoding a pixel. read() walks the header
 * segments for the size, sampling factors and restart interval, then scans the coded bytes once
 * and notes where the intervals begin and end. region() copies the header, writes a smaller size
 * into it and appends the chosen intervals with freshly numbered markers. Both work on the
 * caller's bytes through spans, so those must still be there when region() runs.
 */
#include "pictures/restart_tiles.h"

#include <algorithm>
#include <cstring>

namespace velmora::app {
namespace {

constexpr unsigned char Marker = 0xFF;
constexpr unsigned char StartOfImage = 0xD8;
constexpr unsigned char EndOfImage = 0xD9;
constexpr unsigned char FirstRestart = 0xD0;
constexpr unsigned char LastRestart = 0xD7;
constexpr unsigned char BaselineFrame = 0xC0;
constexpr unsigned char ExtendedFrame = 0xC1;
constexpr unsigned char HuffmanTables = 0xC4;
constexpr unsigned char ArithmeticTables = 0xCC;
constexpr unsigned char DefineRestart = 0xDD;
constexpr unsigned char StartOfScan = 0xDA;
constexpr int RestartNumbers = 8;
constexpr int BlockSize = 8;

// Big-endian, as JPEG writes its lengths and sizes: 0x01 0x40 gives 320. The caller must know that
// `at + 1` lies inside the data.
int twoBytes(std::span<const unsigned char> data, std::size_t at) {
    return (int(data[at]) << 8) | int(data[at + 1]);
}

bool isFrame(unsigned char marker) {
    // 0xC4, 0xC8 and 0xCC lie inside the range but open no frame; taken for one, a Huffman table
    // would be read as a picture size.
    return marker >= BaselineFrame && marker <= 0xCF && marker != HuffmanTables && marker != 0xC8 &&
           marker != ArithmeticTables;
}

} // namespace

std::optional<RestartTiles> RestartTiles::read(std::span<const unsigned char> stream) {
    // Offsets are kept in 32 bits, hence the upper limit on the size.
    if (stream.size() < 4 || stream[0] != Marker || stream[1] != StartOfImage ||
        stream.size() > UINT32_MAX) {
        return std::nullopt;
    }
    RestartTiles tiles;
    tiles.stream_ = stream;
    std::size_t frameAt = 0;
    int components = 0;
    std::size_t at = 2;
    // The header: every segment up to and with the scan header.
    for (;;) {
        // A marker may be preceded by any number of 0xFF fill bytes; this stops at the last, so
        // that stream[at + 1] is the marker's code.
        while (at + 1 < stream.size() && stream[at] == Marker && stream[at + 1] == Marker) {
            ++at;
        }
        if (at + 4 > stream.size() || stream[at] != Marker) {
            return std::nullopt;
        }
        const unsigned char marker = stream[at + 1];
        const std::size_t length = std::size_t(twoBytes(stream, at + 2));
        if (length < 2 || at + 2 + length > stream.size()) {
            return std::nullopt;
        }
        if (isFrame(marker)) {
            // Only Huffman-coded sequential frames restart where their intervals say.
            if ((marker != BaselineFrame && marker != ExtendedFrame) || frameAt != 0 ||
                length < 8) {
                return std::nullopt;
            }
            frameAt = at;
            // The byte at offset 4, the sample precision, is skipped. Three bytes for each
            // component follow the count, with its sampling factors in the middle one.
            tiles.height_ = twoBytes(stream, at + 5);
            tiles.width_ = twoBytes(stream, at + 7);
            components = stream[at + 9];
            if (length != std::size_t(8 + 3 * components) || components < 1) {
                return std::nullopt;
            }
            int widest = 1;
            int tallest = 1;
            for (int c = 0; c < components; ++c) {
                // Factors 0x22 mean two blocks across and two down: an MCU of 16 x 16 pixels if no
                // component has more.
                const unsigned char factors = stream[at + 11 + std::size_t(3 * c)];
                widest = std::max(widest, factors >> 4);
                tallest = std::max(tallest, factors & 0x0F);
            }
            tiles.mcuWidth_ = BlockSize * widest;
            tiles.mcuHeight_ = BlockSize * tallest;
        } else if (marker == DefineRestart) {
            if (length != 4) {
                return std::nullopt;
            }
            tiles.intervalMcus_ = twoBytes(stream, at + 4);
        } else if (marker == StartOfScan) {
            // A single scan of every component, its MCUs holding each component's blocks.
            if (frameAt == 0 || components < 2 || length < std::size_t(6 + 2 * components) ||
                stream[at + 4] != components) {
                // With one component the scan's MCU would be a single block whatever its factors,
                // and the sums below would not hold.
                return std::nullopt;
            }
            at += 2 + length;
            break;
        }
        at += 2 + length;
    }
    if (tiles.width_ <= 0 || tiles.height_ <= 0 || tiles.intervalMcus_ <= 0) {
        return std::nullopt;
    }
    // Rounded up, since a partly filled MCU is coded whole: 1000 pixels at 16 to an MCU give 63.
    const int mcusPerRow = (tiles.width_ + tiles.mcuWidth_ - 1) / tiles.mcuWidth_;
    tiles.mcuRows_ = (tiles.height_ + tiles.mcuHeight_ - 1) / tiles.mcuHeight_;
    // An interval running on into the next row would leave no straight column edge: 63 MCUs divide
    // by 21 into 3 columns, but not by 20.
    if (mcusPerRow % tiles.intervalMcus_ != 0) {
        return std::nullopt;
    }
    // A column of tiles is one restart interval of every row.
    tiles.columns_ = mcusPerRow / tiles.intervalMcus_;
    tiles.rows_ = (tiles.mcuRows_ + TileMcuRows - 1) / TileMcuRows;
    tiles.header_ = stream.first(at);
    tiles.sizeAt_ = frameAt + 5;
    // The coded data: intervals end at restart markers, numbered 0 to 7 in turn, and the last at
    // the end of the image. A byte 0xFF of the data itself is always followed by a zero.
    const std::size_t intervals = std::size_t(tiles.columns_) * std::size_t(tiles.mcuRows_);
    tiles.begins_.reserve(intervals);
    tiles.ends_.reserve(intervals);
    std::size_t begin = at;
    for (;;) {
        // Jumps over coded bytes to the next 0xFF. `at` can reach the stream's end here but not
        // pass it, so the length left is at least zero.
        const void* found = std::memchr(stream.data() + at, Marker, stream.size() - at);
        if (found == nullptr) {
            return std::nullopt;
        }
        at = std::size_t(static_cast<const unsigned char*>(found) - stream.data());
        if (at + 1 >= stream.size()) {
            return std::nullopt;
        }
        const unsigned char next = stream[at + 1];
        if (next == 0x00) {
            at += 2;
            continue;
        }
        if (next == Marker) {
            ++at;
            continue;
        }
        const bool restart = next >= FirstRestart && next <= LastRestart;
        if (!restart && next != EndOfImage) {
            return std::nullopt;
        }
        // begins_.size() is still the index of the interval this marker ends: 0 asks for 0xD0, 7
        // for 0xD7 and 8 for 0xD0 again.
        if (restart && next != FirstRestart + tiles.begins_.size() % RestartNumbers) {
            return std::nullopt;
        }
        tiles.begins_.push_back(std::uint32_t(begin));
        tiles.ends_.push_back(std::uint32_t(at));
        at += 2;
        begin = at;
        if (!restart) {
            break;
        }
        if (tiles.begins_.size() > intervals) {
            return std::nullopt;
        }
    }
    if (tiles.begins_.size() != intervals) {
        return std::nullopt;
    }
    return tiles;
}

std::vector<unsigned char> RestartTiles::region(int firstColumn, int lastColumn, int firstRow,
                                                int lastRow) const {
    firstColumn = std::clamp(firstColumn, 0, columns_ - 1);
    // The last index is held at or above the first, so a reversed range gives one column and not
    // an empty stream.
    lastColumn = std::clamp(lastColumn, firstColumn, columns_ - 1);
    firstRow = std::clamp(firstRow, 0, rows_ - 1);
    lastRow = std::clamp(lastRow, firstRow, rows_ - 1);
    const int firstMcuRow = firstRow * TileMcuRows;
    const int endMcuRow = std::min((lastRow + 1) * TileMcuRows, mcuRows_);
    const int left = firstColumn * tileWidth();
    const int top = firstRow * tileHeight();
    const int width = std::min((lastColumn + 1) * tileWidth(), width_) - left;
    const int height = std::min((lastRow + 1) * tileHeight(), height_) - top;

    std::size_t bytes = header_.size() + 2;
    for (int row = firstMcuRow; row < endMcuRow; ++row) {
        const std::size_t first = std::size_t(row) * std::size_t(columns_);
        bytes += ends_[first + std::size_t(lastColumn)] - begins_[first + std::size_t(firstColumn)];
    }
    std::vector<unsigned char> out;
    out.reserve(bytes);
    out.insert(out.end(), header_.begin(), header_.end());
    // Overwrites the whole picture's size in the copied header, high byte first as twoBytes()
    // reads it.
    out[sizeAt_] = static_cast<unsigned char>(height >> 8);
    out[sizeAt_ + 1] = static_cast<unsigned char>(height & 0xFF);
    out[sizeAt_ + 2] = static_cast<unsigned char>(width >> 8);
    out[sizeAt_ + 3] = static_cast<unsigned char>(width & 0xFF);
    int written = 0;
    for (int row = firstMcuRow; row < endMcuRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::size_t interval =
                std::size_t(row) * std::size_t(columns_) + std::size_t(column);
            if (written > 0) {
                out.push_back(Marker);
                // Numbered from 0 again, as a decoder expects, whatever numbers the intervals had
                // in the whole stream: the tenth interval written has 0xD0 before it, as (9 - 1) %
                // 8 is 0.
                out.push_back(
                    static_cast<unsigned char>(FirstRestart + (written - 1) % RestartNumbers));
            }
            // The bytes can be copied as they are, since a restart resets the decoder's
            // predictions and begins on a whole byte.
            out.insert(out.end(), stream_.begin() + begins_[interval],
                       stream_.begin() + ends_[interval]);
            ++written;
        }
    }
    out.push_back(Marker);
    out.push_back(EndOfImage);
    return out;
}

} // namespace velmora::app
