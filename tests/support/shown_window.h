#pragma once

#include "app/window/TForm1.h"
#include "app/window/window_probe.h"

#include <QTest>

namespace velmora::support {

// The window shown, as the benchmarks and the screenshots start it: false where the platform
// never exposes it.
inline bool showWindow(app::TForm1& form) {
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// The window shown with the province map decoded, then `settleMs` of the event loop for its
// first paints to go by before anything is measured.
inline bool showWithProvinceDecoded(app::TForm1& form, int settleMs) {
    if (!showWindow(form)) {
        return false;
    }
    app::WindowProbe::pictures(form).province().image();
    QTest::qWait(settleMs);
    return true;
}

} // namespace velmora::support
