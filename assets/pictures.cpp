#include "assets/pictures.h"

#include <QtGlobal>
#include <mutex>

// The resource's initialiser is declared where it is used, so this stays outside any namespace.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace velmora::assets {

void loadPictures() {
    static std::once_flag once;
    std::call_once(once, registerPictures);
}

} // namespace velmora::assets
