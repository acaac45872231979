/*
 * Loads the built-in fonts on the first call alone; a failure is remembered, not retried.
 */
#include "app/embedded_faces.h"

#include <QFontDatabase>

namespace velmora::app {

bool registerEmbeddedFaces() {
    static const bool registered = [] {
        bool ok = true;
        for (const char* file :
             {":/faces/LiberationSans-Regular.ttf", ":/faces/DejaVuSansMono.ttf"}) {
            // The call stands before ok, so one failure does not skip the next file.
            ok = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && ok;
        }
        return ok;
    }();
    return registered;
}

} // namespace velmora::app
