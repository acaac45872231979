#pragma once

#include "geometry/scale.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace velmora::app {

class PictureHolder;

// The zoom levels of one map picture: each a picture of its own in the resources, drawn by the
// generator for its scale 1:n (catalogue::MapLevels), with names that read there. A level is
// decoded the first time it is drawn, on the window's thread if it is not decoded yet (a level
// is a quarter of the map or less, a few milliseconds), so a zoomed-out view is never drawn
// plainly; the other levels are decoded on a worker thread from then on.
class PictureLevels : public std::enable_shared_from_this<PictureLevels> {
public:
    // A level: its scale 1:denominator and its JPEG stream.
    struct Level {
        int denominator;
        QByteArray stream;
    };

    // The levels of the map picture `name` whose resource is `resource`, from the resources.
    static std::shared_ptr<PictureLevels> ofResource(const QString& name,
                                                     std::string_view resource);

    // `levels` from the largest to the smallest.
    PictureLevels(QString name, std::vector<Level> levels);
    PictureLevels(const PictureLevels&) = delete;
    PictureLevels& operator=(const PictureLevels&) = delete;

    // The picture drawn at `scale`, `size` pixels: the level of that scale; at any other scale
    // the smallest level no more than a zoom step's ratio below it (the nearest larger where
    // there is none) scaled smoothly once and kept until the next scale asked for. Null at 1:1,
    // where the holder's own picture is drawn. A level that cannot be decoded is drawn as a
    // plain field of its size.
    const QImage* drawnAt(geometry::Scale scale, geometry::Size size);

    // Whether every level is decoded.
    bool ready();
    // The bytes the decoded levels and the scaled copy take.
    std::size_t bytes();

private:
    struct Slot {
        int denominator = 1;
        QByteArray stream;
        std::atomic<bool> claimed{false};
        std::promise<QImage> decoded;
        std::shared_future<QImage> image;
    };

    // The level's pixels, decoded here unless another thread has taken it on, then waited for.
    const QImage& imageOf(Slot& slot);
    // Decodes the level unless another thread has taken it on.
    void decodeUnclaimed(Slot& slot);
    void decodeRestOnWorker();

    QString name_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::once_flag restStarted_;
    // The copy for the last scale that is no level, and that scale.
    geometry::Scale scaledFor_;
    QImage scaled_;
};

// Which pictures have their levels decoded: the one kept for good (the province map) and the
// one shown; any other lets its levels go when it is no longer shown. A picture's levels are
// read only when it is first zoomed out, so a map never zoomed out holds none.
class PictureLevelsKeeper {
public:
    explicit PictureLevelsKeeper(PictureHolder& kept) : kept_(&kept) {}

    // `holder` is now in view: the levels of the city map shown before it go.
    void shown(PictureHolder& holder);
    // The levels of the picture now shown, whose resource is `resource`, read if need be.
    PictureLevels& levels(PictureHolder& holder, std::string_view resource);
    // Whether the holder's levels are held.
    bool holds(const PictureHolder& holder) const;

private:
    PictureHolder* kept_;
    std::shared_ptr<PictureLevels> keptLevels_;
    // The city map with levels, and its levels.
    PictureHolder* current_ = nullptr;
    std::shared_ptr<PictureLevels> currentLevels_;
};

} // namespace velmora::app
