#pragma once

class QWidget;

namespace velmora::app {

// How the program was asked to show its window when it was started.
enum class StartRequest { Normal, Maximised, Minimised };

// The request the platform passed at start; platforms that pass none ask for Normal.
StartRequest startRequest();

// Shows the window as requested: maximised, minimised without activation, or normally.
void showAsRequested(QWidget& window, StartRequest request);

} // namespace velmora::app
