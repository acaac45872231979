#pragma once

#include "geometry/scale.h"
#include "pictures/tiled_picture.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::app {

class PictureHolder;

// The zoom levels of one map picture: each a picture of its own in the resources, drawn by the
// generator for its scale 1:n (catalogue::MapLevels), with names that read there, and stored in
// tiles as the map is. A level's tiles are decoded as they are drawn, on the window's thread if
// no other thread has decoded them yet (the part in view alone), so a zoomed-out
// view is never drawn plainly; those around them are asked of the tile worker.
class PictureLevels {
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

    // The picture drawn at `scale`, `size` pixels, with its part `area` decoded (all of it when
    // none is given): the level of that scale; at any other scale the smallest level no more than
    // a zoom step's ratio below it (the nearest larger where there is none), decoded whole,
    // scaled smoothly once and kept until the next scale asked for. Null at 1:1, where the
    // holder's own picture is drawn. A part that cannot be decoded is drawn as a plain field.
    const QImage* drawnAt(geometry::Scale scale, geometry::Size size,
                          std::optional<QRect> area = std::nullopt);
    // Asks the tile worker for the part `area` of the level of `scale`, where there is one.
    void prefetch(geometry::Scale scale, const QRect& area);

    // Whether every level is decoded whole.
    bool ready();
    // The bytes the decoded levels and the scaled copy take.
    std::size_t bytes();

private:
    struct Slot {
        int denominator = 1;
        std::shared_ptr<TiledPicture> picture;
    };

    QString name_;
    std::vector<Slot> slots_;
    // The copy for the last scale that is no level, and that scale.
    geometry::Scale scaledFor_;
    QImage scaled_;
};

// Which pictures have their levels decoded: the one kept for good (the province map) and the
// one shown; any other lets its levels go when it is no longer shown. A city map's levels are
// read only when it is first zoomed out, so a city map never zoomed out holds none; the province
// map's are read with its first frame, so that its first zoom out finds its part decoded.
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
