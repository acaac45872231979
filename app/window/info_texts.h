#pragma once

#include <QStringList>
#include <string_view>

namespace velmora::app {

// The contact address shown in the status bar and on the Info page.
inline constexpr std::string_view ContactAddress = "maps@velmora.example";

// The two texts of the Info page, line by line, trailing blanks included.
QStringList doomstoneInfoLines();
QStringList mapInfoLines();

} // namespace velmora::app
