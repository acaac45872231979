#pragma once

#include <functional>

class QWidget;

namespace velmora::app {

class TForm1;

// The one window of the program, set while the program runs.
extern TForm1* Form1;

// Places the window's outer frame in the middle of its screen.
void centreOnDesktop(QWidget& window);

// The program: creates the application and the window, shows it as asked, runs until it closes.
// `beforeShow` lets a measurement look at the window before it is shown.
int Project1(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow = {});

} // namespace velmora::app
