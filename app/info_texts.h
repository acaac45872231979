#pragma once

#include <QStringList>

namespace velmora::app {

// The two texts of the Info page, line by line, trailing blanks included.
QStringList doomstoneInfoLines();
QStringList mapInfoLines();

} // namespace velmora::app
