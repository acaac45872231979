#pragma once

#include "app/window/TForm1.h"
#include "pictures/map_pictures.h"

namespace velmora::app {

// The one way into a window from outside its handlers, for tests and benchmarks: its controls,
// its pictures, and the ticks and keys they would otherwise wait for.
struct WindowProbe {
    static const FormControls& controls(const TForm1& form) { return form.ui_; }
    static MapPictures& pictures(TForm1& form) { return *form.pictures_; }
    static const MapPictures& pictures(const TForm1& form) { return *form.pictures_; }
    // What the hover timer does at each tick.
    static void hoverTick(TForm1& form) { form.Timer1Timer(); }
    // What the finder's keys do.
    static void openFinder(TForm1& form) { form.FinderOpen(); }
};

} // namespace velmora::app
