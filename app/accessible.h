#pragma once

namespace velmora::app {

// Makes the window's own controls known to assistive technology: the status bar with its three
// panels as readable children, the map view as a panel, the map and the overview as pictures,
// the effect lines as texts also while blank; and, for the whole program, a plain top-level
// widget as a window and a plain framed box as a panel (not as a "frame", which assistive
// technology takes for a window). The controls call it when they are made; it installs the
// interfaces once.
void installAccessibleInterfaces();

} // namespace velmora::app
