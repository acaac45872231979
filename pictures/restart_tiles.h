#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora::app {

// A baseline JPEG stream whose coding restarts at fixed places along every row of MCUs, read as a
// grid of tiles: a tile is one restart interval wide and TileMcuRows MCU rows tall. Any rectangle
// of tiles can be written out as a stream of its own, which decodes to exactly the pixels the
// whole stream has there (with plain upsampling: a smoothed one would look across the edges).
class RestartTiles {
public:
    // MCU rows of a tile: 128 pixels at 4:2:0.
    static constexpr int TileMcuRows = 8;

    // The tiles of `stream`, which is read in place and must outlive them; nothing when it is not
    // a single-scan baseline stream whose every row of MCUs holds whole restart intervals, or is
    // damaged.
    static std::optional<RestartTiles> read(std::span<const unsigned char> stream);

    int width() const { return width_; }
    int height() const { return height_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // A tile's pixel size; those of the last column and row may be cut short by the picture.
    int tileWidth() const { return intervalMcus_ * mcuWidth_; }
    int tileHeight() const { return TileMcuRows * mcuHeight_; }

    // A stream of the tiles [firstColumn, lastColumn] x [firstRow, lastRow], in pixels from
    // (firstColumn * tileWidth(), firstRow * tileHeight()) to the picture's edge at most.
    std::vector<unsigned char> region(int firstColumn, int lastColumn, int firstRow,
                                      int lastRow) const;

private:
    std::span<const unsigned char> stream_;
    // Everything up to the end of the scan header, and where in it the frame's height and width
    // are written: each region's stream is this with its own size, then its intervals.
    std::span<const unsigned char> header_;
    std::size_t sizeAt_ = 0;
    // Where each restart interval's coded bytes begin and end, row after row of MCUs.
    std::vector<std::uint32_t> begins_;
    std::vector<std::uint32_t> ends_;
    int width_ = 0;
    int height_ = 0;
    int mcuWidth_ = 0;
    int mcuHeight_ = 0;
    int mcuRows_ = 0;
    int intervalMcus_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace velmora::app
