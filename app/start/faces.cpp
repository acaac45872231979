#include "app/start/faces.h"

#include "catalogue/catalogue.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <future>
#include <string_view>

namespace velmora::app {

namespace {

constexpr int FormFacePixels = 11;
constexpr int LabelFacePixels = 19;
// The narrowest stretch the lists' face takes, in percent, however long a name is.
constexpr int NarrowestListStretch = 80;
// What a list entry's margins take beside its text, in pixels.
constexpr int ListItemMargins = 8;
constexpr const char* LabelFamily = "VictorianD";
// What Qt's font database says of each face it tries for a script that needs OpenType shaping
// (Devanagari, Tamil, Thaana, ...) and finds without it, on its way to a face that has it or to
// boxes: the text is drawn either way.
constexpr QLatin1StringView MissingShapingNotice("OpenType support missing for \"");

QtMessageHandler& passedOnMessages() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void dropMissingShapingNotices(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (type == QtWarningMsg && message.contains(MissingShapingNotice)) {
        return;
    }
    if (const QtMessageHandler next = passedOnMessages()) {
        next(type, context, message);
    }
}

// Asks the font configuration for the best face of the label's family: it names its family.
bool matchLabelFamily() {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        return false;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(LabelFamily));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    FcChar8* family = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) {
        // Without the family the configuration offers its default face instead.
        found = FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(LabelFamily)) == 0;
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

// The answer of the thread prepareFaces() starts; set on the window's thread only.
std::shared_future<bool>& labelFamilyLookup() {
    static std::shared_future<bool> lookup;
    return lookup;
}

} // namespace

void prepareFaces() {
    std::shared_future<bool>& lookup = labelFamilyLookup();
    if (!lookup.valid()) {
        // Reading the configuration is most of the work: the platform's font database needs it
        // too, and finds it read.
        lookup = std::async(std::launch::async, [] {
                     FcInit();
                     return matchLabelFamily();
                 }).share();
    }
}

bool systemHasLabelFamily() {
    prepareFaces();
    return labelFamilyLookup().get();
}

bool installApplicationFaces() {
    // The faces built into the program, so that the window is the same pixels whatever fonts
    // the machine has (or none at all).
    static const bool registered = [] {
        // The system's faces go into the platform's font database before the built-in ones, which
        // then take the place of the system's copies of the same faces rather than give way to
        // them: the window is drawn from the program's faces, and opens no font file.
        prepareFaces();
        labelFamilyLookup().wait();
        QFontDatabase::families();
        bool ok = true;
        for (const char* file :
             {":/faces/LiberationSans-Regular.ttf", ":/faces/DejaVuSansMono.ttf"}) {
            ok = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && ok;
        }
        passedOnMessages() = qInstallMessageHandler(dropMissingShapingNotices);
        return ok;
    }();
    QApplication::setFont(formFace());
    return registered;
}

QFont formFace() {
    QFont face;
    // A character the built-in face lacks comes from a face of wide coverage that nearly every
    // install has, before any other the system offers.
    face.setFamilies({FormFaceFamily, FormFallbackFamily});
    face.setPixelSize(FormFacePixels);
    // Light hinting, as Debian's desktops set it, whatever the font configuration says.
    face.setHintingPreference(QFont::PreferVerticalHinting);
    return face;
}

QFont labelFace() {
    QFont face(LabelFaceFamily);
    if (systemHasLabelFamily()) {
        face.setFamily(QString::fromLatin1(LabelFamily));
    }
    face.setStyleHint(QFont::TypeWriter);
    face.setFixedPitch(true);
    face.setPixelSize(LabelFacePixels);
    face.setHintingPreference(QFont::PreferVerticalHinting);
    return face;
}

namespace {

// The width of the longest name of any table in `face`, in pixels.
int widestName(const QFont& face) {
    namespace cat = velmora::catalogue;
    const QFontMetrics metrics(face);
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
    return needed;
}

} // namespace

QFont listFace(const QWidget* list, int listWidth) {
    // Every list has the window's face: the names are measured once for it.
    static QString measuredFace;
    static int needed = 0;
    if (measuredFace != list->font().key()) {
        needed = widestName(list->font());
        measuredFace = list->font().key();
    }
    const int available = listWidth - 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - ListItemMargins;
    QFont face = list->font();
    if (needed > available) {
        face.setStretch(std::max(NarrowestListStretch, 100 * available / needed));
    }
    return face;
}

void useListFaceWhenFilled(QAbstractItemView* list, int listWidth) {
    QObject::connect(
        list->model(), &QAbstractItemModel::rowsAboutToBeInserted, list,
        [list, listWidth] { list->setFont(listFace(list, listWidth)); }, Qt::SingleShotConnection);
}

} // namespace velmora::app
