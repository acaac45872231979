#pragma once

#include <numbers>

namespace velmora::mapgen {

// The one pi of the generator, and the turn between radians and the degrees QPainter rotates by.
inline constexpr double Pi = std::numbers::pi;
inline constexpr double DegreesPerRadian = 180 / Pi;

} // namespace velmora::mapgen
