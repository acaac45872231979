#pragma once

#include <string_view>

namespace velmora::catalogue {

// The size of a picture, in pixels. Every coordinate of a table counts pixels of the picture its
// table belongs to; each city's map has its size in the city's record.
struct PictureSize {
    int width;
    int height;
};

// Every picture lies in the program's resources under the name of the file the generator writes;
// the build reads the files to draw from the resources named here and in the city records.
inline constexpr std::string_view PictureFolder = ":/pictures/";

// The file of a picture's resource.
constexpr std::string_view pictureFile(std::string_view resource) {
    return resource.substr(PictureFolder.size());
}

// The province map: its picture's name, its resource and its size.
inline constexpr std::string_view ProvinceMapPicture = "IC";
inline constexpr std::string_view ProvinceMapResource = ":/pictures/IC.jpg";
inline constexpr PictureSize ProvinceMapSize{3248, 2633};
// The overview, a 24-bit bitmap of the province map reduced, and the window icon.
inline constexpr std::string_view OverviewResource = ":/pictures/overview.bmp";
inline constexpr PictureSize OverviewSize{200, 162};
inline constexpr std::string_view WindowIconResource = ":/pictures/velmora.ico";
// The key of the map's signs, shown over a zoomed-out map.
inline constexpr std::string_view MapKeyResource = ":/pictures/key.png";

} // namespace velmora::catalogue
