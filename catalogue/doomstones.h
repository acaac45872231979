#pragma once

#include "catalogue/tables/doomstones.h"

#include <string_view>

namespace velmora::catalogue {

// The captions of the two kind buttons, as the window shows them.
inline constexpr std::string_view HeavenlyDoomstonesCaption = "Heavenly Doomstones";
inline constexpr std::string_view BirthsignDoomstonesCaption = "Birthsign Doomstones";

} // namespace velmora::catalogue
