/*
 * Runs the window's whole life: it starts the map decoding, builds the window on the stack,
 * centres it, shows it and stays in the event loop until that ends.
 */
#include "app/Project1.h"

#include "app/TForm1.h"
#include "app/faces.h"
#include "app/picture_holder.h"
#include "app/start_request.h"

#include <QApplication>
#include <QScreen>

namespace velmora::app {

TForm1* Form1 = nullptr;

void centreOnDesktop(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect desktop = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    // A window larger than the desktop starts at its top left corner; 1000 pixels on a 1920 pixel
    // desktop start at 460.
    window.move(desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
                desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2));
}

int Project1(int argc, char** argv, const std::function<void(TForm1&)>& beforeShow) {
    // The province map takes longest to decode: it starts first, beside everything else.
    prefetchPicture(ProvinceMapResource);
    QApplication application(argc, argv);
    installApplicationFaces();
    TForm1 form;
    Form1 = &form;
    if (beforeShow) {
        beforeShow(form);
    }
    centreOnDesktop(form);
    showAsRequested(form, startRequest());
    const int result = QApplication::exec();
    // Cleared before the local form is destroyed.
    Form1 = nullptr;
    return result;
}

} // namespace velmora::app
