// Drives the window through a series of states and saves a picture of each: the start, a place
// located in every category, every city map, a doomstone and the Info page.
#include "app/Project1.h"
#include "app/TForm1.h"
#include "app/choice_button.h"
#include "app/choice_list.h"
#include "app/faces.h"
#include "app/window_probe.h"
#include "catalogue/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

using velmora::app::TForm1;
using velmora::app::WindowProbe;
using velmora::catalogue::category;
using velmora::catalogue::CategoryId;
using velmora::catalogue::city;
using velmora::catalogue::CityId;

void save(TForm1& form, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
}

void choose(velmora::app::ChoiceList* list, int position) {
    list->setCurrentRow(position);
    emit list->Click();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-screenshots OUTPUT-FOLDER\n");
        return 2;
    }
    const std::unique_ptr<QApplication> application = velmora::app::openApplication(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    save(form, folder, QStringLiteral("start"));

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
        WindowProbe::controls(form).RadioButton(category(c.category).button)->click();
        choose(WindowProbe::controls(form).ListBox1, c.position);
        save(form, folder, QStringLiteral("located-") + QLatin1String(c.name));
    }

    WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(1);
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
        WindowProbe::controls(form).RadioButton(city(c.city).button)->click();
        save(form, folder, QStringLiteral("city-") + QLatin1String(c.name));
        choose(WindowProbe::controls(form).ListBox3, c.position);
        save(form, folder,
             QStringLiteral("city-") + QLatin1String(c.name) + QStringLiteral("-located"));
    }

    WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(2);
    WindowProbe::controls(form).RadioButton(11)->click();
    choose(WindowProbe::controls(form).ListBox2, 4);
    save(form, folder, QStringLiteral("doomstone"));
    WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(3);
    save(form, folder, QStringLiteral("info"));
    return 0;
}
