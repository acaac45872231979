#pragma once

#include <QFont>

class QWidget;

namespace velmora::app {

// Sets the application's face, the one every control uses unless it says otherwise. Called once
// by the program entry (and by the test and tool programs) before any window is made, so making
// a window changes no other widget's face.
void installApplicationFaces();

// The window's face: the designed 8 point sans serif, 11 pixels high.
QFont formFace();

// The floating label's face: "VictorianD" where the system has it, else a face of fixed pitch.
QFont labelFace();

// The lists' face for `list`, narrowed just enough that the longest name of any table fits a
// list `listWidth` wide with its scroll bar.
QFont listFace(const QWidget* list, int listWidth);

} // namespace velmora::app
