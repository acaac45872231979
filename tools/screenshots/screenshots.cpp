// Drives the window through a series of states and saves a picture of each: the start, a place
// located in every category, every city map, a doomstone, the Info page and the whole province
// with its caves marked.
#include "app/Project1.h"
#include "app/TForm1.h"
#include "app/choice_button.h"
#include "app/choice_list.h"
#include "app/faces.h"
#include "app/map_view.h"
#include "app/picture_holder.h"
#include "catalogue/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

using velmora::app::TForm1;
using velmora::catalogue::category;
using velmora::catalogue::CategoryId;
using velmora::catalogue::city;
using velmora::catalogue::CityId;

void save(TForm1& form, const QDir& folder, const QString& name) {
    // The whole picture in view, not what of it was decoded by chance, so that the same source
    // gives the same pictures.
    if (!QTest::qWaitFor([&] { return form.Image1()->picture()->decoded(); }, 20000)) {
        std::fprintf(stderr, "the picture of %s was not decoded\n", qPrintable(name));
    }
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
        form.RadioButton(category(c.category).button)->click();
        choose(form.ListBox1(), c.position);
        save(form, folder, QStringLiteral("located-") + QLatin1String(c.name));
    }

    form.TabbedNotebook1()->setCurrentIndex(1);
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
        form.RadioButton(city(c.city).button)->click();
        save(form, folder, QStringLiteral("city-") + QLatin1String(c.name));
        choose(form.ListBox3(), c.position);
        save(form, folder,
             QStringLiteral("city-") + QLatin1String(c.name) + QStringLiteral("-located"));
    }

    form.TabbedNotebook1()->setCurrentIndex(2);
    form.RadioButton(11)->click();
    choose(form.ListBox2(), 4);
    save(form, folder, QStringLiteral("doomstone"));
    form.TabbedNotebook1()->setCurrentIndex(3);
    save(form, folder, QStringLiteral("info"));

    // Zoomed out as far as the view goes, from the copies made once the map is decoded.
    form.TabbedNotebook1()->setCurrentIndex(0);
    form.RadioButton(category(CategoryId::Caves).button)->click();
    if (!QTest::qWaitFor([&] { return form.IC().decoded(); }, 20000)) {
        std::fprintf(stderr, "the province map was not decoded\n");
        return 1;
    }
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    }
    save(form, folder, QStringLiteral("whole-province-caves"));
    return 0;
}
