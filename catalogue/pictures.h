#pragma once

#include <string_view>

namespace velmora::catalogue {

// The size of every map picture, in pixels. Every coordinate of a table counts pixels of the
// picture its table belongs to.
struct PictureSize {
    int width;
    int height;
};

inline constexpr PictureSize ProvinceMapSize{3248, 2633};
inline constexpr PictureSize OverviewSize{200, 162};

inline constexpr PictureSize BravilMapSize{1554, 1076};
inline constexpr PictureSize AnvilMapSize{1488, 830};
inline constexpr PictureSize SkingradMapSize{1020, 1260};
inline constexpr PictureSize ChorrolMapSize{1844, 1176};
inline constexpr PictureSize CheydinhalMapSize{1304, 1592};
inline constexpr PictureSize LeyawiinMapSize{1780, 1456};
inline constexpr PictureSize BrumaMapSize{1090, 1256};
inline constexpr PictureSize ImperialCityMapSize{2160, 2167};

} // namespace velmora::catalogue
