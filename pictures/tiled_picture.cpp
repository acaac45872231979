/*
 * Decodes a JPEG tile by tile into one shared image, on whichever threads ask. A
 * compare-and-exchange moves a tile from Waiting to Claimed and so gives it to a single thread; it
 * becomes Done once its pixels are written, and decode() sleeps on a condition variable until the
 * tiles claimed elsewhere are Done too. TileWorker calls the same decode() from a background
 * thread that takes jobs from a queue and holds their pictures weakly. The queue has a lock of its
 * own, apart from the picture's.
 */
#include "pictures/tiled_picture.h"

#include "pictures/jpeg_decoder.h"

#include <algorithm>
#include <deque>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::app {
namespace {

std::span<const unsigned char> bytesOf(const QByteArray& stream) {
    return {reinterpret_cast<const unsigned char*>(stream.constData()),
            static_cast<std::size_t>(stream.size())};
}

} // namespace

// The order of the members matters: stream_ is declared before size_ and tiles_, which are read
// from it, and tiles_ goes on pointing into its bytes.
TiledPicture::TiledPicture(QByteArray stream, QString name)
    : stream_(std::move(stream)), name_(std::move(name)),
      size_(jpegSize(bytesOf(stream_)).value_or(QSize())),
      tiles_(RestartTiles::read(bytesOf(stream_))) {
    // Tile places come from one reading of the header and the image's size from another. Where
    // they differ the grid is dropped, and the picture becomes one tile.
    if (tiles_ && QSize(tiles_->width(), tiles_->height()) != size_) {
        tiles_.reset();
    }
    if (tiles_) {
        columns_ = tiles_->columns();
        rows_ = tiles_->rows();
    }
    // The array starts zeroed, and zero is Waiting.
    states_ =
        std::make_unique<std::atomic<std::uint8_t>[]>(std::size_t(columns_) * std::size_t(rows_));
    if (!size_.isEmpty()) {
        pixels_ = newPicture(size_);
    }
}

QRect TiledPicture::tileRect(int column, int row) const {
    const QRect whole(QPoint(0, 0), size_);
    if (!tiles_) {
        return whole;
    }
    return QRect(column * tiles_->tileWidth(), row * tiles_->tileHeight(), tiles_->tileWidth(),
                 tiles_->tileHeight())
        .intersected(whole);
}

// The result is counted in tiles, not pixels. QRect's right() is the last pixel inside, so plain
// division finds the last tile: with tiles 256 wide, pixels 200 to 520 give columns 0 to 2. An
// empty part gives a null QRect, over which the callers' loops run no times.
QRect TiledPicture::tilesOf(const QRect& area) const {
    const QRect part = area.intersected(QRect(QPoint(0, 0), size_));
    if (part.isEmpty()) {
        return {};
    }
    if (!tiles_) {
        return {0, 0, 1, 1};
    }
    const int width = tiles_->tileWidth();
    const int height = tiles_->tileHeight();
    return QRect(QPoint(part.left() / width, part.top() / height),
                 QPoint(part.right() / width, part.bottom() / height));
}

bool TiledPicture::decoded(const QRect& area) const {
    const QRect tiles = tilesOf(area);
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int column = tiles.left(); column <= tiles.right(); ++column) {
            // Pairs with the release store in decodeRun(): a thread that reads Done here also sees
            // the tile's pixels.
            if (state(column, row).load(std::memory_order_acquire) != Done) {
                return false;
            }
        }
    }
    return true;
}

void TiledPicture::decode(const QRect& area) {
    if (pixels_.isNull()) {
        return;
    }
    const QRect tiles = tilesOf(area);
    const auto claim = [this](int column, int row) {
        std::uint8_t waiting = Waiting;
        return state(column, row).compare_exchange_strong(waiting, Claimed);
    };
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        for (int first = tiles.left(); first <= tiles.right(); ++first) {
            if (!claim(first, row)) {
                continue;
            }
            int last = first;
            // Neighbours still waiting are claimed into one run, so that a single region stream,
            // with one header, covers them all.
            while (last < tiles.right() && claim(last + 1, row)) {
                ++last;
            }
            decodeRun(first, last, row);
            first = last;
        }
    }
    std::unique_lock hold(lock_);
    // This thread's own runs are Done by now; what can be left are tiles that another thread
    // claimed first.
    decodedSome_.wait(hold, [&] { return decoded(area); });
}

void TiledPicture::decodeRun(int first, int last, int row) {
    const QRect part = tileRect(first, row).united(tileRect(last, row));
    QString error;
    if (tiles_) {
        const std::vector<unsigned char> region = tiles_->region(first, last, row, row);
        error = decodeJpegAt(region, pixels_, part.topLeft(), part.size());
    } else {
        error = decodeJpegInto(bytesOf(stream_), pixels_);
    }
    // A failed part is painted before its tiles are marked, and is marked Done like the others;
    // otherwise the threads waiting for it would sleep on.
    if (!error.isEmpty()) {
        fail(error, part);
    }
    {
        // The states are atomic, yet they change under the lock: a waiter that has just found a
        // tile unfinished would otherwise miss the notification before it falls asleep.
        const std::lock_guard hold(lock_);
        for (int column = first; column <= last; ++column) {
            state(column, row).store(Done, std::memory_order_release);
        }
        done_.fetch_add(last - first + 1, std::memory_order_release);
    }
    decodedSome_.notify_all();
}

void TiledPicture::fail(const QString& why, const QRect& area) {
    const qsizetype perLine = pixels_.bytesPerLine();
    // bits() would detach an image that is shared and paint a copy; constBits() gives the pixels
    // that pixels() hands out.
    auto* bits = const_cast<uchar*>(std::as_const(pixels_).constBits());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + qsizetype(y) * perLine);
        std::fill(line + area.left(), line + area.right() + 1, PlainField);
    }
    const std::lock_guard hold(lock_);
    // The first failure is the one kept and logged; later ones just paint their part.
    if (failure_.isEmpty()) {
        failure_ = QStringLiteral("picture %1: %2").arg(name_, why);
        qCritical("velmora-map: %s", qPrintable(failure_));
    }
}

bool TiledPicture::failed() const {
    const std::lock_guard hold(lock_);
    return !failure_.isEmpty();
}

QString TiledPicture::failure() const {
    const std::lock_guard hold(lock_);
    return failure_;
}

std::size_t TiledPicture::bytes() const {
    const QRect tile = tileRect(0, 0);
    // Tiles count at the size of the first, though those at the edges may be smaller, so the sum
    // is capped at the whole picture.
    const std::size_t each = std::size_t(tile.width()) * std::size_t(tile.height()) * 4;
    const std::size_t whole = std::size_t(size_.width()) * std::size_t(size_.height()) * 4;
    return std::min(whole, each * std::size_t(tilesDecoded()));
}

struct TileWorker::Impl {
    struct Job {
        std::weak_ptr<TiledPicture> picture;
        QRect area;
    };

    mutable std::mutex lock;
    std::condition_variable wake;
    mutable std::condition_variable quiet;
    std::deque<Job> jobs;
    bool busy = false;
    bool stop = false;
    std::thread thread;

    // The caller must hold the queue's lock. A job whose picture is gone locks to null and matches
    // no live picture.
    bool asked(const TiledPicture* picture) const {
        return std::any_of(jobs.begin(), jobs.end(), [picture](const Job& job) {
            return job.picture.lock().get() == picture;
        });
    }

    // The rows of tiles of the area, the middle one first, then outwards.
    static std::vector<QRect> rowsFromTheMiddle(const TiledPicture& picture, const QRect& area) {
        std::vector<QRect> rows;
        const QRect part = area.intersected(QRect(QPoint(0, 0), picture.size()));
        if (part.isEmpty()) {
            return rows;
        }
        const int height = picture.tileRect(0, 0).height();
        // Starts on the grid line at or above the part: with tiles 128 high, a top of 300 gives
        // 256.
        for (int top = part.top() / height * height; top <= part.bottom(); top += height) {
            rows.push_back(QRect(part.left(), top, part.width(), height).intersected(part));
        }
        const int middle = part.center().y();
        std::stable_sort(rows.begin(), rows.end(), [middle](const QRect& a, const QRect& b) {
            return std::abs(a.center().y() - middle) < std::abs(b.center().y() - middle);
        });
        return rows;
    }

    void run() {
        std::unique_lock hold(lock);
        for (;;) {
            wake.wait(hold, [this] { return stop || !jobs.empty(); });
            // Looked at before the queue, so jobs still waiting at shutdown are dropped.
            if (stop) {
                return;
            }
            const Job job = jobs.front();
            jobs.pop_front();
            busy = true;
            hold.unlock();
            // The strong pointer keeps the picture alive while its rows are decoded, and is
            // released before the lock is taken again.
            if (const std::shared_ptr<TiledPicture> picture = job.picture.lock()) {
                for (const QRect& row : rowsFromTheMiddle(*picture, job.area)) {
                    picture->decode(row);
                    const std::lock_guard look(lock);
                    // Between two rows the job gives way to a newer one for the same picture,
                    // which has a new area and its own order of rows.
                    if (stop || asked(picture.get())) {
                        break;
                    }
                }
            }
            hold.lock();
            busy = false;
            if (jobs.empty()) {
                quiet.notify_all();
            }
        }
    }
};

TileWorker::TileWorker() : impl_(std::make_unique<Impl>()) {
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

TileWorker::~TileWorker() {
    {
        const std::lock_guard hold(impl_->lock);
        // Set under the lock, so that the thread cannot check the flag, miss the wake-up and sleep
        // through join().
        impl_->stop = true;
    }
    impl_->wake.notify_all();
    impl_->thread.join();
}

TileWorker& TileWorker::instance() {
    static TileWorker worker;
    return worker;
}

void TileWorker::decode(const std::shared_ptr<TiledPicture>& picture, const QRect& area) {
    if (!picture || picture->decoded(area)) {
        return;
    }
    {
        const std::lock_guard hold(impl_->lock);
        // Jobs whose pictures are gone are cleared out along with the older job for this one.
        std::erase_if(impl_->jobs, [&picture](const Impl::Job& job) {
            const std::shared_ptr<TiledPicture> asked = job.picture.lock();
            return !asked || asked == picture;
        });
        impl_->jobs.push_back({picture, area});
    }
    impl_->wake.notify_one();
}

bool TileWorker::idle() const {
    const std::lock_guard hold(impl_->lock);
    return impl_->jobs.empty() && !impl_->busy;
}

void TileWorker::waitUntilIdle() const {
    std::unique_lock hold(impl_->lock);
    impl_->quiet.wait(hold, [this] { return impl_->jobs.empty() && !impl_->busy; });
}

} // namespace velmora::app
