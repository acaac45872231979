#pragma once

#include "catalogue/city_places.h"
#include "catalogue/pictures.h"
#include "pictures/picture_holder.h"
#include "pictures/picture_levels.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace velmora::app {

// Where the province map lies in the resources.
inline const QString ProvinceMapResource =
    QString::fromLatin1(catalogue::ProvinceMapResource.data(),
                        static_cast<qsizetype>(catalogue::ProvinceMapResource.size()));

// The pictures a window shows, none of them a widget: the province map, which starts decoding as
// soon as they are made, the city maps, the unmarked overview, the keeper that decides which
// decoded map pictures stay in memory, and the zoom levels a zoomed-out view draws.
class MapPictures {
public:
    MapPictures();
    MapPictures(const MapPictures&) = delete;
    MapPictures& operator=(const MapPictures&) = delete;

    PictureHolder& province() { return province_; }
    PictureHolder& city(catalogue::CityId id) { return *cities_.at(static_cast<std::size_t>(id)); }
    // The overview as the resources hold it, without frame or marker.
    const QImage& overview() const { return overview_; }

    // `picture`, one of these, is now in view.
    void shown(PictureHolder& picture) {
        keeper_.shown(picture);
        levels_.shown(picture);
    }
    // The zoom levels of `picture`, one of these, now in view and zoomed out; read from the
    // resources if they are not held.
    PictureLevels& levels(PictureHolder& picture);
    // Whether `picture`, one of these, holds its levels.
    bool holdsLevels(const PictureHolder& picture) const { return levels_.holds(picture); }

private:
    PictureHolder province_;
    // In the order of catalogue::CityDirectories; each holder stays where it was made.
    std::vector<std::unique_ptr<PictureHolder>> cities_;
    QImage overview_;
    PictureKeeper keeper_{province_};
    PictureLevelsKeeper levels_{province_};
};

} // namespace velmora::app
