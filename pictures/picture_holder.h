#pragma once

#include "pictures/jpeg_decoder.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QObject;

namespace velmora::app {

// Asks a view to repaint, from any thread, for as long as the view is there: the view closes it
// before it goes, and from then on it asks nobody. `repaint` runs on the thread of `receiver` as
// soon as that thread comes to the request, without waiting for a scheduled update.
class RepaintRequest {
public:
    RepaintRequest(QObject* receiver, std::function<void()> repaint)
        : receiver_(receiver), repaint_(std::move(repaint)) {}
    void send();
    void close();

private:
    std::mutex lock_;
    QObject* receiver_;
    std::function<void()> repaint_;
};

// Decodes a picture's stream into a picture of its size, telling the progress as rows finish.
using PictureDecoder =
    std::function<QString(std::span<const unsigned char>, QImage&, const RowsProgress&)>;

// A decode running on a worker thread into a picture allocated before it started.
struct PictureDecode {
    // Its pages are faulted in by the decoder as it writes the rows, a huge page at a time: nothing
    // holds the process's address space while the window connects and builds.
    QImage picture;
    RowsDone rowsDone{0};
    // Who waits for which rows; the worker rings once when they are final or the decode ends.
    std::mutex waitLock;
    bool ended = false;
    int awaitedRows = 0;
    std::shared_ptr<RepaintRequest> awaiting;
    // Told the whole picture on the decoding thread, before the decode is told ended.
    std::function<void(const QImage&)> whole;
    bool wholeTold = false;
    std::future<QString> finished;
};

// A map picture built into the program: the JPEG stream in the resources, its size from the
// header, and its pixels once decoded. Decoding happens when the picture is first needed, or
// earlier on a worker thread when startDecoding() asks for it.
class PictureHolder {
public:
    PictureHolder(QString name, const QString& resourcePath);
    // A picture of the given stream, decoded by `decoder`.
    PictureHolder(QString name, QByteArray stream, PictureDecoder decoder);

    const QString& name() const { return name_; }
    QSize size() const { return size_; }
    std::span<const unsigned char> data() const;
    // The bytes its decoded pixels take.
    std::size_t pixelBytes() const;

    // Starts decoding on a worker thread; image() joins it.
    void startDecoding();
    // The decoded pixels, waiting for the decode. A picture that cannot be decoded is reported
    // on the error stream once and shown as a plain field of its size, so the view keeps its
    // geometry.
    const QImage& image();
    // The picture if its top `rows` rows can be drawn now, while its decode is still under way
    // or after; null when they are not finished yet (the decode is started if it was not).
    const QImage* imageWithRows(int rows);
    // Sends `request` once, from the decoding thread, when the top `rows` rows are finished or
    // the decode has ended; at once when they already are. A later call replaces the wait.
    void whenRowsReady(int rows, std::shared_ptr<RepaintRequest> request);
    // Runs `whole` on the decoding thread with the picture once all its rows are decoded (the
    // decode is started if it was not), and true; false, keeping nothing, when the decode is
    // already past that point.
    bool whenDecodedWhole(std::function<void(const QImage&)> whole);
    // Whether its pixels are decoded and held; a decode that has ended is taken over first.
    bool decoded();
    // Forgets the decoded pixels; the next image() decodes again.
    void release();

private:
    QString name_;
    QByteArray bytes_;
    QSize size_;
    PictureDecoder decoder_;
    std::unique_ptr<PictureDecode> decode_;
    QImage image_;
    QString failure_;
    bool done_ = false;
};

// Starts decoding a picture of the resources on a worker thread before any window exists; the
// holder later made for the same resource takes the decode over.
void prefetchPicture(const QString& resourcePath);

// How many decodes holders have started in this process, prefetches included.
std::uint64_t decodesStarted();

// Which decoded pictures stay in memory. The province map always does. City maps stay, most
// recently shown first, while their pixels together fit the budget; the one in view always
// stays. A picture let go gives its memory back to the system.
class PictureKeeper {
public:
    // Enough for the three largest city maps together (18 + 10 + 8 MiB), so going back and forth
    // between any three cities decodes nothing again, while everything decoded (the province
    // map's 33 MiB, the decoder's up to 25 MiB while a decode runs, and this) stays well under
    // the 170 MiB the whole program may take.
    static constexpr std::size_t CityBudget = std::size_t{40} << 20;

    explicit PictureKeeper(PictureHolder& kept, std::size_t cityBudget = CityBudget)
        : kept_(&kept), budget_(cityBudget) {}

    // `picture` is now in view.
    void shown(PictureHolder& picture);

private:
    PictureHolder* kept_;
    std::size_t budget_;
    std::vector<PictureHolder*> recent_;
};

} // namespace velmora::app
