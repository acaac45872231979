#include "app/faces.h"

#include "catalogue/catalogue.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <string_view>

namespace velmora::app {

namespace {

constexpr int FormFacePixels = 11;
constexpr int LabelFacePixels = 19;
// The narrowest stretch the lists' face takes, in percent, however long a name is.
constexpr int NarrowestListStretch = 80;
// What a list entry's margins take beside its text, in pixels.
constexpr int ListItemMargins = 8;

} // namespace

bool installApplicationFaces() {
    // The faces built into the program, so that the window is the same pixels whatever fonts
    // the machine has (or none at all).
    static const bool registered = [] {
        bool ok = true;
        for (const char* file :
             {":/faces/LiberationSans-Regular.ttf", ":/faces/DejaVuSansMono.ttf"}) {
            ok = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && ok;
        }
        return ok;
    }();
    QApplication::setFont(formFace());
    return registered;
}

QFont formFace() {
    QFont face(FormFaceFamily);
    face.setPixelSize(FormFacePixels);
    // Light hinting, as Debian's desktops set it, whatever the font configuration says.
    face.setHintingPreference(QFont::PreferVerticalHinting);
    return face;
}

QFont labelFace() {
    QFont face(LabelFaceFamily);
    if (QFontDatabase::hasFamily(QStringLiteral("VictorianD"))) {
        face.setFamily(QStringLiteral("VictorianD"));
    }
    face.setStyleHint(QFont::TypeWriter);
    face.setFixedPitch(true);
    face.setPixelSize(LabelFacePixels);
    face.setHintingPreference(QFont::PreferVerticalHinting);
    return face;
}

QFont listFace(const QWidget* list, int listWidth) {
    namespace cat = velmora::catalogue;
    const QFontMetrics metrics(list->font());
    int needed = 0;
    auto consider = [&](std::string_view name) {
        needed = std::max(needed, metrics.horizontalAdvance(QString::fromLatin1(
                                      name.data(), static_cast<qsizetype>(name.size()))));
    };
    for (const cat::CategoryTable& table : cat::CategoryTables) {
        for (const cat::PlaceEntry& place : table.places) {
            consider(place.Name);
        }
    }
    for (const cat::CityDirectory& city : cat::CityDirectories) {
        for (const cat::PlaceEntry& place : city.places) {
            consider(place.Name);
        }
    }
    const int available = listWidth - 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - ListItemMargins;
    QFont face = list->font();
    if (needed > available) {
        face.setStretch(std::max(NarrowestListStretch, 100 * available / needed));
    }
    return face;
}

} // namespace velmora::app
