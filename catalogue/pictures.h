#pragma once

#include <string_view>

namespace velmora::catalogue {

// The size of a picture, in pixels. Every coordinate of a table counts pixels of the picture its
// table belongs to; each city's map has its size in the city's record.
struct PictureSize {
    int width;
    int height;
};

// The province map: its picture's name, its resource and its size.
inline constexpr std::string_view ProvinceMapPicture = "IC";
inline constexpr std::string_view ProvinceMapResource = ":/pictures/IC.jpg";
inline constexpr PictureSize ProvinceMapSize{3248, 2633};
inline constexpr PictureSize OverviewSize{200, 162};

} // namespace velmora::catalogue
