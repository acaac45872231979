/*
 * Makes the holders of the province map and the city maps from the catalogue, and reads the
 * overview bitmap at once. City holders are made by walking the catalogue's directory in order, so
 * one index means the same city in both lists; finding a city's level resource rests on this.
 */
#include "pictures/map_pictures.h"

#include "pictures/bitmap24.h"

#include <QResource>
#include <string_view>

namespace velmora::app {

namespace {

namespace cat = velmora::catalogue;

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<std::unique_ptr<PictureHolder>> cityMapHolders() {
    std::vector<std::unique_ptr<PictureHolder>> holders;
    holders.reserve(cat::CityDirectories.size());
    for (const cat::CityDirectory& city : cat::CityDirectories) {
        holders.push_back(
            std::make_unique<PictureHolder>(latin1(city.picture), latin1(city.resource)));
    }
    return holders;
}

} // namespace

MapPictures::MapPictures()
    : province_(latin1(cat::ProvinceMapPicture), ProvinceMapResource), cities_(cityMapHolders()) {
    overview_ = readBitmap24(QResource(latin1(cat::OverviewResource)).uncompressedData());
}

// The holder is recognised by its address, not its name; one that is no city keeps the province
// map's resource.
PictureLevels& MapPictures::levels(PictureHolder& picture) {
    std::string_view resource = cat::ProvinceMapResource;
    for (std::size_t i = 0; i < cities_.size(); ++i) {
        if (cities_[i].get() == &picture) {
            resource = cat::CityDirectories[i].resource;
        }
    }
    return levels_.levels(picture, resource);
}

} // namespace velmora::app
