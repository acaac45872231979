#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace velmora::app {

// The families of the faces built into the program.
inline const QString FormFaceFamily = QStringLiteral("Liberation Sans");
inline const QString LabelFaceFamily = QStringLiteral("DejaVu Sans Mono");

// Makes the faces built into the program available and sets the application's face, the one
// every control uses unless it says otherwise. Called once by the program entry (and by the test
// and tool programs) before any window is made, so making a window changes no other widget's
// face. False if a built-in face could not be read (the system's faces are used then).
bool installApplicationFaces();

// The window's face: the designed 8 point sans serif, 11 pixels high.
QFont formFace();

// The floating label's face: "VictorianD" where the system has it, else the built-in face of
// fixed pitch.
QFont labelFace();

// The lists' face for `list`, narrowed just enough that the longest name of any table fits a
// list `listWidth` wide with its scroll bar.
QFont listFace(const QWidget* list, int listWidth);

} // namespace velmora::app
