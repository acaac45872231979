#include "app/start/Project1.h"

#include "app/start/command_line.h"
#include "app/start/faces.h"
#include "app/start/process_limits.h"
#include "app/start/scale_factor.h"
#include "app/start/start_request.h"
#include "app/window/TForm1.h"
#include "found/store.h"
#include "geometry/window_fit.h"
#include "pictures/map_pictures.h"
#include "pictures/picture_holder.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>

namespace velmora::app {

namespace {

geometry::ScreenRect screenRect(const QRect& r) {
    return {r.left(), r.top(), r.width(), r.height()};
}

// The window's start placement with the frame it has now (none before it is first shown on X11).
void place(QWidget& window, geometry::Size designedClient, const geometry::AskedGeometry& asked) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QSize frame = window.frameGeometry().size() - window.size();
    const geometry::WindowPlacement placement = geometry::startPlacement(
        designedClient, {frame.width(), frame.height()}, screenRect(screen->geometry()),
        screenRect(screen->availableGeometry()), asked);
    window.resize(placement.client.width, placement.client.height);
    window.move(placement.topLeft.x, placement.topLeft.y);
}

// On X11 the window manager's frame is known only once the window is on screen: where the
// window was fitted to a small screen, or placed where asked, it is placed again, once, with the
// real frame.
class RefitWithFrame : public QObject {
public:
    RefitWithFrame(QWidget& window, geometry::Size designedClient, geometry::AskedGeometry asked)
        : QObject(&window), window_(window), designed_(designedClient), asked_(asked) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            window_.frameGeometry().size() != window_.size() &&
            window_.windowState() == Qt::WindowNoState) {
            window_.removeEventFilter(this);
            place(window_, designed_, asked_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    geometry::Size designed_;
    geometry::AskedGeometry asked_;
};

} // namespace

void placeOnScreen(QWidget& window, const geometry::AskedGeometry& asked) {
    const geometry::Size designed{window.width(), window.height()};
    const geometry::Size wanted{asked.width > 0 ? asked.width : designed.width,
                                asked.height > 0 ? asked.height : designed.height};
    place(window, designed, asked);
    if (window.width() < wanted.width || window.height() < wanted.height || asked.positioned) {
        new RefitWithFrame(window, designed, asked);
    }
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    const PlatformRequest request = platformRequest({argv, static_cast<std::size_t>(argc)});
    raiseScaleFactorBelowOne();
    auto application = [&] {
        const PlatformStartGuard guard(request);
        return std::make_unique<QApplication>(argc, argv);
    }();
    // The map's arithmetic runs left to right: -reverse or a right-to-left language would
    // mirror the view against what the pointer and the overview frame say.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    if (!installApplicationFaces()) {
        qWarning("velmora-map: the built-in faces could not be read; the system's are used");
    }
    return application;
}

int Project1(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow) {
    boundMemoryReservations();
    if (const std::string problem = limitsProblem(); !problem.empty()) {
        std::fprintf(stderr, "velmora-map: %s\n", problem.c_str());
        return 1;
    }
    endOnOutOfMemory();
    // The part of the province map in the first view decodes first, beside everything else
    // (the view starts at the picture's top-left corner and is never larger than the window);
    // the faces' reading of the font configuration goes beside it.
    prefetchPicture(ProvinceMapResource, QRect(0, 0, DesignedClientWidth, DesignedClientHeight));
    prepareFaces();
    const GeometryOption geometryOption = takeWindowGeometry(argc, argv);
    if (const std::string complaint = geometryComplaint(geometryOption); !complaint.empty()) {
        std::fprintf(stderr, "velmora-map: %s\n", complaint.c_str());
    }
    const std::optional<geometry::AskedGeometry> asked =
        geometry::readGeometry(geometryOption.value);
    const std::unique_ptr<QApplication> application = openApplication(argc, argv);
    endOnMissingDrawingSurface(*application);
    QThreadPool::globalInstance()->setMaxThreadCount(
        std::min(QThread::idealThreadCount(), MostPoolThreads));
    // The player's record of places found is read as the window is made: it takes well under a
    // millisecond.
    TForm1 form(std::make_unique<CursorPointerSource>(), found::recordFolderOfThisUser());
    if (beforeShow) {
        beforeShow(form);
    }
    placeOnScreen(form, asked.value_or(geometry::AskedGeometry{}));
    showAsRequested(form, startRequest());
    const int result = QApplication::exec();
    return result;
}

} // namespace velmora::app
