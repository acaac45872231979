#pragma once

namespace velmora::app {

// Makes the window's own controls known to assistive technology: the status bar with its three
// panels as readable children, and the map and the overview as pictures. The controls call it
// when they are made; it installs the interfaces once.
void installAccessibleInterfaces();

} // namespace velmora::app
