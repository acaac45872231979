#pragma once

#include "geometry/scale.h"

#include <QImage>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora::app {

class PictureHolder;
class RepaintRequest;

// Reduced copies of one map picture, each half the one before in both directions (every pixel
// the average of the four it stands for), so that a zoomed-out view draws from a copy near its
// scale and never scales the whole picture while the window waits. They are made off the
// window's thread once the whole picture is decoded.
class PictureLevels : public std::enable_shared_from_this<PictureLevels> {
public:
    // Halving stops before a copy would be narrower or lower than this: smaller scales are drawn
    // from the smallest copy.
    static constexpr int SmallestSide = 100;

    // The halves of `whole`, largest first, made on the calling thread.
    static std::vector<QImage> halves(const QImage& whole);

    // Makes the copies of the holder's picture: on the decoding thread as soon as its last rows
    // are decoded, or on a worker thread at once where the picture is decoded already.
    static std::shared_ptr<PictureLevels> of(PictureHolder& holder);

    // The picture drawn at `scale`, `size` pixels: a copy for a halving, or the nearest larger
    // copy scaled smoothly once and kept until the next scale asked for. Null at 1:1 (the
    // holder's own picture is drawn there) and while the copies are still being made.
    const QImage* drawnAt(geometry::Scale scale, geometry::Size size);

    // Sends `request` once, when the copies are made; at once when they are. A later call
    // replaces the wait.
    void whenReady(std::shared_ptr<RepaintRequest> request);
    bool ready();
    // The bytes the copies take.
    std::size_t bytes();

private:
    void publish(std::vector<QImage> halves);

    std::mutex lock_;
    bool ready_ = false;
    std::vector<QImage> halves_;
    std::shared_ptr<RepaintRequest> awaiting_;
    // The copy for the last scale that is no halving, and that scale.
    geometry::Scale scaledFor_;
    QImage scaled_;
};

// Which pictures have their copies: the one kept for good (the province map) and the one shown;
// any other lets its copies go when it is no longer shown. A picture's copies are made only when
// it is first drawn zoomed out, so a map never zoomed out holds none.
class PictureLevelsKeeper {
public:
    explicit PictureLevelsKeeper(PictureHolder& kept) : kept_(&kept) {}

    // `holder` is now in view: the copies of the city map shown before it go.
    void shown(PictureHolder& holder);
    // The copies of the picture now shown, their making started if need be.
    PictureLevels& levels(PictureHolder& holder);
    // Whether the holder's copies are held, made or being made.
    bool holds(const PictureHolder& holder) const;

private:
    PictureHolder* kept_;
    std::shared_ptr<PictureLevels> keptLevels_;
    // The city map with copies, and its copies.
    PictureHolder* current_ = nullptr;
    std::shared_ptr<PictureLevels> currentLevels_;
};

} // namespace velmora::app
