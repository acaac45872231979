#pragma once

#include <cstdint>
#include <string>

namespace velmora::catalogue {

// The map's measure, which its scale bars show: a pixel of the province map is 30 paces, a
// pixel of a city map 3, and a league 3000 paces.
inline constexpr std::int64_t PacesPerProvincePixel = 30;
inline constexpr std::int64_t PacesPerCityPixel = 3;
inline constexpr std::int64_t PacesPerLeague = 3000;
// Below a league a distance is told in paces, to the nearest of these.
inline constexpr std::int64_t PacesRoundedTo = 50;

// The whole number nearest to the square root of `n` (n >= 0).
constexpr std::int64_t roundedRoot(std::int64_t n) {
    std::int64_t r = 0;
    // The largest r with r * r <= n, by halving, exactly in integers.
    for (std::int64_t bit = std::int64_t{1} << 31; bit > 0; bit >>= 1) {
        if ((r + bit) * (r + bit) <= n) {
            r += bit;
        }
    }
    // r + 1/2 squared is r * r + r + 1/4: round up when n reaches past it.
    return n > r * r + r ? r + 1 : r;
}

// A distance as a person says it: "50 paces", "300 paces", "1 league", "1.5 leagues",
// "12 leagues"; under half the rounding, "a few paces".
inline std::string distanceInWords(std::int64_t paces) {
    if (paces < PacesPerLeague) {
        const std::int64_t rounded = (paces + PacesRoundedTo / 2) / PacesRoundedTo * PacesRoundedTo;
        if (rounded == 0) {
            return "a few paces";
        }
        if (rounded < PacesPerLeague) {
            return std::to_string(rounded) + " paces";
        }
    }
    // Leagues to one decimal, the decimal left out when it is nought.
    const std::int64_t tenths = (paces * 10 + PacesPerLeague / 2) / PacesPerLeague;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += "." + std::to_string(tenths % 10);
    }
    return text + (tenths == 10 ? " league" : " leagues");
}

// The paces between two points `dx` across and `dy` down, at `pacesPerPixel`.
constexpr std::int64_t pacesBetween(std::int64_t dx, std::int64_t dy, std::int64_t pacesPerPixel) {
    return roundedRoot((dx * dx + dy * dy) * pacesPerPixel * pacesPerPixel);
}

} // namespace velmora::catalogue
