#pragma once

#include <QGuiApplication>
#include <memory>

namespace velmora::tests {

// Drawing names needs the font system, which needs an application object; one per test binary.
inline void ensureGuiApplication() {
    static int argc = 1;
    static char name[] = "picture_tests";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

} // namespace velmora::tests
