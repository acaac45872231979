/*
 * Reads the show command Windows hands a new process, reduces it to one of three requests, and
 * applies such a request to a widget.
 */
#include "app/start/start_request.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velmora::app {

StartRequest startRequest() {
#ifdef Q_OS_WIN
    STARTUPINFOW info{};
    info.cb = sizeof(info);
    GetStartupInfoW(&info);
    // Without this flag wShowWindow carries no request, so its value is ignored.
    if ((info.dwFlags & STARTF_USESHOWWINDOW) != 0) {
        switch (info.wShowWindow) {
        case SW_SHOWMAXIMIZED:
            return StartRequest::Maximised;
        case SW_SHOWMINNOACTIVE:
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            return StartRequest::Minimised;
        // Any other command, SW_HIDE included, ends as Normal, so the window is still shown.
        default:
            break;
        }
    }
#endif
    return StartRequest::Normal;
}

void showAsRequested(QWidget& window, StartRequest request) {
    switch (request) {
    case StartRequest::Maximised:
        window.showMaximized();
        break;
    case StartRequest::Minimised:
        // Set before showing, since Qt reads it then; it stays set on the window afterwards.
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.showMinimized();
        break;
    case StartRequest::Normal:
        window.show();
        break;
    }
}

} // namespace velmora::app
