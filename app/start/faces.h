#pragma once

#include <QFont>
#include <QString>

class QAbstractItemView;
class QWidget;

namespace velmora::app {

// The families of the faces built into the program.
inline const QString FormFaceFamily = QStringLiteral("Liberation Sans");
inline const QString LabelFaceFamily = QStringLiteral("DejaVu Sans Mono");
// The system's face for the characters the window's face lacks (Arabic, Armenian, ...): the one
// Debian's font configuration package asks for first (fonts-dejavu-core); where it is missing,
// the system's other faces stand in as before.
inline const QString FormFallbackFamily = QStringLiteral("DejaVu Sans");

// Starts, on a thread of its own, what the faces need of the system's font configuration: reading
// it, and asking it once whether it has the label's "VictorianD". Called by the program entry
// first thing, so that the window's thread finds it done; without it the first face that needs it
// does the same work itself.
void prepareFaces();

// Makes the faces built into the program available and sets the application's face, the one
// every control uses unless it says otherwise, and keeps Qt from telling, face by face, of the
// faces it passes over for a script they cannot shape. Called once by the program entry (and by the
// test and tool programs) before any window is made, so making a window changes no other widget's
// face. False if a built-in face could not be read (the system's faces are used then).
bool installApplicationFaces();

// The window's face: the designed 8 point sans serif, 11 pixels high.
QFont formFace();

// The floating label's face: "VictorianD" where the system has it, else the built-in face of
// fixed pitch.
QFont labelFace();

// Whether the system's font configuration has a face of the family "VictorianD": one match for
// the family, no font file opened.
bool systemHasLabelFamily();

// The lists' face for `list`, narrowed just enough that the longest name of any table fits a
// list `listWidth` wide with its scroll bar. The names are measured once in the process, and
// only when a list is first filled.
QFont listFace(const QWidget* list, int listWidth);

// Gives `list` the lists' face the first time it is given entries, not before: an empty list
// shows no name, so the window's construction does not wait on measuring them.
void useListFaceWhenFilled(QAbstractItemView* list, int listWidth);

} // namespace velmora::app
