#pragma once

#include <QString>

namespace velmora::app {

// The families of the faces built into the program.
inline const QString FormFaceFamily = QStringLiteral("Liberation Sans");
inline const QString LabelFaceFamily = QStringLiteral("DejaVu Sans Mono");

// Makes the built-in faces available to every widget; needs the application object. Safe to
// call more than once. False if a face could not be read.
bool registerEmbeddedFaces();

} // namespace velmora::app
