#pragma once

#include "geometry/window_fit.h"

#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace velmora::app {

class TForm1;

// Places the window's outer frame in the middle of its screen, or where asked, at its designed
// size or the size asked where the screen has room for it, otherwise at the largest size that
// fits.
void placeOnScreen(QWidget& window, const geometry::AskedGeometry& asked = {});

// Creates the application object with the program's settings. A platform that fails to open
// ends the program with one line on standard error and exit status 1.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// The program: creates the application and the window, shows it as asked, runs until it closes.
// `beforeShow` lets a measurement look at the window before it is shown.
int Project1(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow = {});

} // namespace velmora::app
