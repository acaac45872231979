#pragma once

#include <algorithm>
#include <array>
#include <string>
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

// Every map picture (a ".jpg" resource) is drawn again, by the generator, for each zoom level
// 1:n the program draws it at, as a picture of its own: its names, symbols and lines drawn for
// that scale over its ground reduced. A level lies beside its map as "<name>-<n>.jpg"; the build
// lists the levels from here and from each map's record, and the program finds them the same way.
inline constexpr std::array<int, 2> MapLevels{2, 4};

// A map's size at the level 1:n, rounded down as the program's scaled sizes are, never less than
// one pixel.
constexpr PictureSize levelSize(PictureSize size, int denominator) {
    return {std::max(1, size.width / denominator), std::max(1, size.height / denominator)};
}

// The resource of a map's level 1:n: the province map's at 1:2 is IC-2.jpg beside IC.jpg.
inline std::string levelResource(std::string_view resource, int denominator) {
    const std::string_view::size_type dot = resource.rfind('.');
    return std::string(resource.substr(0, dot)) + '-' + std::to_string(denominator) +
           std::string(resource.substr(dot));
}

// Every map picture and level is stored as a baseline JPEG of 4:2:0 chroma, whose blocks of
// 16 x 16 pixels (its MCUs) restart their coding every `restartInterval` of them along a row:
// a row of MCUs holds whole restart intervals, so any rectangle of intervals can be decoded on
// its own, without the rest of the picture, and the part of a map in view is decoded first.
inline constexpr int McuSize = 16;
// The widest interval that divides a row of MCUs evenly, at most MaxRestartMcus MCUs.
inline constexpr int MaxRestartMcus = 8;

constexpr int mcusAlong(int pixels) { return (pixels + McuSize - 1) / McuSize; }

constexpr int restartInterval(int width) {
    const int mcus = mcusAlong(width);
    for (int interval = MaxRestartMcus; interval > 1; --interval) {
        if (mcus % interval == 0) {
            return interval;
        }
    }
    return 1;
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
