#pragma once

#include <QByteArray>
#include <optional>

namespace velmora::app {

// The QT_SCALE_FACTOR that raises the smallest device pixel ratio the environment asks for, the
// scale factor `scaleFactor` times each screen's of `screenScaleFactors` (QT_SCREEN_SCALE_FACTORS),
// read as Qt reads them, to 1; nothing where none is below 1. Qt's painter draws at a ratio below
// 1 as if at 1, so a window scaled down would draw each control at full size into a backing store
// too small for it, and most of the window would stay unpainted.
std::optional<QByteArray> raisedScaleFactor(const QByteArray& scaleFactor,
                                            const QByteArray& screenScaleFactors);

// Sets QT_SCALE_FACTOR to the raised factor where the environment asks for a ratio below 1.
// Called before the application object exists, as Qt reads it then.
void raiseScaleFactorBelowOne();

} // namespace velmora::app
