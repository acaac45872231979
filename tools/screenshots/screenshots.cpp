// Drives the window through a series of states and saves a picture of each: the start, a place
// located in every category, every city map, a doomstone, the Info page, the finder (with a query
// and with its list of what is near), the province with its caves marked at 1:2, 1:4 and whole,
// the caves again with some found, in their list and on the whole province, and the Imperial
// City's map whole. The marks go to a record of the tool's own, removed at its end. Without a
// platform asked for, it draws off screen, so it needs no display.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/choice_list.h"
#include "app/window/finder_panel.h"
#include "app/window/map_view.h"
#include "catalogue/catalogue.h"
#include "pictures/picture_holder.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

// The pointer rests far outside the window, so the hover poll names nothing in the status bar
// and each picture is the same on every run, whenever the poll comes.
class PointerAway final : public velmora::app::PointerSource {
public:
    QPoint globalPosition() const override { return {-100000, -100000}; }
};

using velmora::app::ChoiceButton;
using velmora::app::ChoiceList;
using velmora::app::MapPicture;
using velmora::app::TForm1;
using velmora::catalogue::category;
using velmora::catalogue::CategoryId;
using velmora::catalogue::city;
using velmora::catalogue::CityId;

// Whether the command line or the environment names a display platform.
bool platformGiven(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform" ||
            argument.starts_with("-platform=") || argument.starts_with("--platform=")) {
            return true;
        }
    }
    return false;
}

// The window's controls, found by their designer names.
template <typename Control> Control* control(const TForm1& form, const QString& name) {
    auto* found = form.findChild<Control*>(name);
    if (found == nullptr) {
        std::fprintf(stderr, "velmora-screenshots: the window has no %s\n", qPrintable(name));
        std::exit(1);
    }
    return found;
}

ChoiceButton* button(const TForm1& form, int n) {
    return control<ChoiceButton>(form, QStringLiteral("RadioButton%1").arg(n));
}

ChoiceList* list(const TForm1& form, int n) {
    return control<ChoiceList>(form, QStringLiteral("ListBox%1").arg(n));
}

// Saves the window; the map in the view decodes what it shows as it is painted.
bool save(TForm1& form, const QDir& folder, const QString& name) {
    velmora::app::PictureHolder* shown =
        control<MapPicture>(form, QStringLiteral("Image1"))->picture();
    if (shown == nullptr) {
        std::fprintf(stderr, "velmora-screenshots: %s: no map in the view\n", qPrintable(name));
        return false;
    }
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "velmora-screenshots: could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void choose(ChoiceList* list, int position) {
    list->setCurrentRow(position);
    emit list->Click();
}

} // namespace

int main(int argc, char** argv) {
    if (!platformGiven(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::unique_ptr<QApplication> application = velmora::app::openApplication(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-screenshots [Qt options] OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "velmora-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    const QTemporaryDir record;
    if (!record.isValid()) {
        std::fprintf(stderr, "velmora-screenshots: cannot make a folder for the record\n");
        return 1;
    }
    TForm1 form(std::make_unique<PointerAway>(),
                std::filesystem::path(record.path().toStdString()));
    if (!velmora::support::showWindow(form)) {
        return 1;
    }
    auto* notebook = control<QTabWidget>(form, QStringLiteral("TabbedNotebook1"));
    bool ok = save(form, folder, QStringLiteral("start"));

    // Which entry of each list is located, and the picture's name.
    struct Located {
        CategoryId category;
        int position;
        const char* name;
    };
    const Located categories[] = {
        {CategoryId::ElvenRuins, 7, "elven-ruin"},
        {CategoryId::Landmarks, 4, "landmark"},
        {CategoryId::DaedricShrines, 5, "shrine"},
        {CategoryId::FortRuins, 20, "fort"},
        {CategoryId::Cities, 12, "city"},
        {CategoryId::Camps, 9, "camp"},
        {CategoryId::Settlements, 14, "settlement"},
        {CategoryId::Mines, 6, "mine"},
        {CategoryId::Caves, 5, "cave"},
        {CategoryId::Inns, 8, "inn"},
    };
    for (const Located& c : categories) {
        button(form, category(c.category).button)->click();
        choose(list(form, 1), c.position);
        ok = save(form, folder, QStringLiteral("located-") + QLatin1String(c.name)) && ok;
    }

    notebook->setCurrentIndex(1);
    struct LocatedInCity {
        CityId city;
        int position;
        const char* name;
    };
    const LocatedInCity cities[] = {
        {CityId::Anvil, 0, "anvil"},        {CityId::Bravil, 8, "bravil"},
        {CityId::Bruma, 1, "bruma"},        {CityId::Cheydinhal, 2, "cheydinhal"},
        {CityId::Chorrol, 41, "chorrol"},   {CityId::ImperialCity, 41, "imperial-city"},
        {CityId::Leyawiin, 10, "leyawiin"}, {CityId::Skingrad, 5, "skingrad"},
    };
    for (const LocatedInCity& c : cities) {
        button(form, city(c.city).button)->click();
        ok = save(form, folder, QStringLiteral("city-") + QLatin1String(c.name)) && ok;
        choose(list(form, 3), c.position);
        ok = save(form, folder,
                  QStringLiteral("city-") + QLatin1String(c.name) + QStringLiteral("-located")) &&
             ok;
    }

    notebook->setCurrentIndex(2);
    button(form, 11)->click();
    choose(list(form, 2), 4);
    ok = save(form, folder, QStringLiteral("doomstone")) && ok;
    notebook->setCurrentIndex(3);
    ok = save(form, folder, QStringLiteral("info")) && ok;

    // The finder with rows of one name, told apart by where they are.
    auto* finder = control<velmora::app::FinderPanel>(form, QStringLiteral("Finder"));
    finder->open(nullptr);
    finder->field()->setText(QStringLiteral("chapel mara"));
    ok = save(form, folder, QStringLiteral("finder")) && ok;
    QTest::keyClick(finder->field(), Qt::Key_Escape);
    // Opened with its field empty, the places nearest the middle of the view, about the stone.
    finder->field()->clear();
    finder->open(nullptr);
    ok = save(form, folder, QStringLiteral("finder-near")) && ok;
    QTest::keyClick(finder->field(), Qt::Key_Escape);

    // Zoomed out a step at a time, as far as the view goes, each step drawn from the map's level.
    notebook->setCurrentIndex(0);
    button(form, category(CategoryId::Caves).button)->click();
    velmora::app::PictureHolder* province =
        control<MapPicture>(form, QStringLiteral("Image1"))->picture();
    if (province == nullptr) {
        return 1;
    }
    for (const char* step : {"province-1to2-caves", "province-1to4-caves"}) {
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
        ok = save(form, folder, QLatin1String(step)) && ok;
    }
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    }
    ok = save(form, folder, QStringLiteral("whole-province-caves")) && ok;
    // The cities' places ringed over the whole province: the cities' names must stay readable.
    button(form, category(CategoryId::Cities).button)->click();
    ok = save(form, folder, QStringLiteral("whole-province-cities")) && ok;
    button(form, category(CategoryId::Caves).button)->click();

    // Some caves found, chosen and marked with Ctrl+D: their ticks and count, then their rings.
    ChoiceList* caves = list(form, 1);
    for (const int position : {1, 4, 5, 9, 12, 16, 3}) {
        choose(caves, position);
        QTest::keyClick(caves, Qt::Key_D, Qt::ControlModifier);
    }
    ok = save(form, folder, QStringLiteral("found-caves")) && ok;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    }
    ok = save(form, folder, QStringLiteral("whole-province-found-caves")) && ok;

    // A city map, whole in the view.
    notebook->setCurrentIndex(1);
    button(form, city(CityId::ImperialCity).button)->click();
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    }
    ok = save(form, folder, QStringLiteral("city-icmap-whole")) && ok;
    return ok ? 0 : 1;
}
