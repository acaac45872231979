#pragma once

class QWidget;

namespace velmora::app {

// Gives `page` and everything on it new accessible objects each time it is shown. A screen
// reader keeps the states it read of an object while the page was hidden, and Qt tells it only
// "showing" as the page comes back, never "visible": it then takes the page for hidden and its
// flat review passes it by. New objects have nothing kept, so their states are read afresh.
void renewAccessibleWhenShown(QWidget* page);

} // namespace velmora::app
