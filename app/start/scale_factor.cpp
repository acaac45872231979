/*
 * Reads both scale variables from the environment, works out the smallest product they give, and
 * writes QT_SCALE_FACTOR back only when that product is below 1.
 */
#include "app/start/scale_factor.h"

#include <QList>
#include <QtGlobal>
#include <algorithm>

namespace velmora::app {

namespace {

// A factor as Qt takes it: a number above 0, or none.
std::optional<double> factor(const QByteArray& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value > 0 ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<QByteArray> raisedScaleFactor(const QByteArray& scaleFactor,
                                            const QByteArray& screenScaleFactors) {
    const double global = factor(scaleFactor).value_or(1.0);
    // Each screen's factor stands alone or after its screen's name and '='.
    double smallestScreen = 1.0;
    bool anyScreen = false;
    for (const QByteArray& entry : screenScaleFactors.split(';')) {
        // Without an '=' lastIndexOf gives -1, so mid(0) keeps the whole entry; an entry that
        // yields no factor is skipped.
        if (const std::optional<double> screen = factor(entry.mid(entry.lastIndexOf('=') + 1))) {
            smallestScreen = anyScreen ? std::min(smallestScreen, *screen) : *screen;
            anyScreen = true;
        }
    }
    if (global * smallestScreen >= 1.0) {
        return std::nullopt;
    }
    // The result replaces the global factor, not multiplies it: 0.5 with screens 1.5 and 2 gives
    // 0.75, so 1/1.5 is returned.
    return QByteArray::number(1.0 / smallestScreen, 'g', 17);
}

void raiseScaleFactorBelowOne() {
    if (const std::optional<QByteArray> raised =
            raisedScaleFactor(qgetenv("QT_SCALE_FACTOR"), qgetenv("QT_SCREEN_SCALE_FACTORS"))) {
        qputenv("QT_SCALE_FACTOR", *raised);
    }
}

} // namespace velmora::app
