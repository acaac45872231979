#include "app/Project1.h"

#include "app/TForm1.h"
#include "app/command_line.h"
#include "app/embedded_faces.h"
#include "app/picture_holder.h"
#include "app/start_request.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

namespace velmora::app {

TForm1* Form1 = nullptr;

void centreOnDesktop(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect desktop = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
                desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
}

bool platformCanOpen(int argc, char** argv) {
    const PlatformRequest request = platformRequest({argv, static_cast<std::size_t>(argc)});
    const std::string problem = platformProblemBeforeStart(request);
    if (!problem.empty()) {
        std::fprintf(stderr, "velmora-map: %s\n", problem.c_str());
    }
    return problem.empty();
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    const PlatformRequest request = platformRequest({argv, static_cast<std::size_t>(argc)});
    auto application = [&] {
        const PlatformStartGuard guard(request);
        return std::make_unique<QApplication>(argc, argv);
    }();
    // The map's arithmetic runs left to right: -reverse or a right-to-left language would
    // mirror the view against what the pointer and the overview frame say.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.VelmoraMap"));
    if (!registerEmbeddedFaces()) {
        qWarning("velmora-map: the built-in faces could not be read; the system's are used");
    }
    return application;
}

int Project1(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow) {
    if (!platformCanOpen(argc, argv)) {
        return 1;
    }
    // The province map takes longest to decode: it starts first, beside everything else.
    prefetchPicture(ProvinceMapResource);
    const std::unique_ptr<QApplication> application = openApplication(argc, argv);
    TForm1 form;
    Form1 = &form;
    if (beforeShow) {
        beforeShow(form);
    }
    centreOnDesktop(form);
    showAsRequested(form, startRequest());
    const int result = QApplication::exec();
    Form1 = nullptr;
    return result;
}

} // namespace velmora::app
