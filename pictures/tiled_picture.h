#pragma once

#include "pictures/restart_tiles.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora::app {

// The colour of plain paper, in which a picture or a part of one that cannot be decoded is shown.
inline constexpr QRgb PlainField = qRgb(200, 190, 170);

// A map picture decoded a tile at a time, as its parts are needed, into one picture of its whole
// size whose memory is taken only where tiles are written. Any thread may decode any part; a
// tile is decoded once, and a thread that needs one another thread is decoding waits for it. A
// stream that is not in tiles is decoded whole, as one tile.
class TiledPicture {
public:
    // `stream` stays shared with whoever gave it (the resources' bytes are not copied).
    explicit TiledPicture(QByteArray stream, QString name);
    TiledPicture(const TiledPicture&) = delete;
    TiledPicture& operator=(const TiledPicture&) = delete;

    // The picture's size from its header; empty when it has none.
    QSize size() const { return size_; }
    // The picture; only the parts decoded are drawn, the rest is black.
    const QImage& pixels() const { return pixels_; }

    // Decodes on this thread every tile of `area` (in the picture's pixels) that is not decoded
    // yet, and waits for those of it another thread is decoding. A part that cannot be decoded is
    // reported on the error stream once and shown as a plain field.
    void decode(const QRect& area);
    void decodeAll() { decode(QRect(QPoint(0, 0), size_)); }
    // Whether every tile of `area` is decoded.
    bool decoded(const QRect& area) const;
    bool whole() const { return decoded(QRect(QPoint(0, 0), size_)); }
    // Whether some part could not be decoded; why.
    bool failed() const;
    QString failure() const;

    int tileCount() const { return columns_ * rows_; }
    int tilesDecoded() const { return done_.load(std::memory_order_acquire); }
    // The bytes of the picture's tiles that are decoded.
    std::size_t bytes() const;
    // The tiles' grid, in pixels of the picture.
    QRect tileRect(int column, int row) const;

private:
    enum State : std::uint8_t { Waiting, Claimed, Done };

    QRect tilesOf(const QRect& area) const;
    std::atomic<std::uint8_t>& state(int column, int row) const {
        return states_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
    }
    // Decodes the claimed tiles [first, last] of one row, and says they are done.
    void decodeRun(int first, int last, int row);
    void fail(const QString& why, const QRect& area);

    QByteArray stream_;
    QString name_;
    QSize size_;
    std::optional<RestartTiles> tiles_;
    int columns_ = 1;
    int rows_ = 1;
    QImage pixels_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> states_;
    std::atomic<int> done_{0};
    mutable std::mutex lock_;
    std::condition_variable decodedSome_;
    QString failure_;
};

// Decodes parts of pictures on a thread of its own, in the order asked: the nearest tiles of the
// part first, one row of tiles at a time. Asking again for the same picture replaces what was
// asked for it and not yet done.
class TileWorker {
public:
    static TileWorker& instance();

    void decode(const std::shared_ptr<TiledPicture>& picture, const QRect& area);
    // Whether nothing asked for is left to decode.
    bool idle() const;
    // Waits until nothing asked for is left (for tests and benchmarks).
    void waitUntilIdle() const;

    TileWorker(const TileWorker&) = delete;
    TileWorker& operator=(const TileWorker&) = delete;
    ~TileWorker();

private:
    TileWorker();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace velmora::app
