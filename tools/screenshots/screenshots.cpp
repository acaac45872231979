// Drives the window through a series of states and saves a picture of each: the start, a place
// located in every category, every city map, a doomstone and the Info page.
#include "app/TForm1.h"
#include "app/choice_button.h"
#include "app/choice_list.h"
#include "app/faces.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

namespace {

using velmora::app::TForm1;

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
    QApplication application(argc, argv);
    velmora::app::installApplicationFaces();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    save(form, folder, QStringLiteral("start"));

    struct Located {
        int button;
        int position;
        const char* name;
    };
    const Located categories[] = {
        {1, 7, "elven-ruin"}, {2, 4, "landmark"}, {3, 5, "shrine"},      {4, 20, "fort"},
        {5, 12, "city"},      {6, 9, "camp"},     {7, 14, "settlement"}, {8, 6, "mine"},
        {9, 5, "cave"},       {10, 8, "inn"},
    };
    for (const Located& c : categories) {
        form.RadioButton(c.button)->click();
        choose(form.ListBox1(), c.position);
        save(form, folder, QStringLiteral("located-") + QLatin1String(c.name));
    }

    form.TabbedNotebook1()->setCurrentIndex(1);
    const Located cities[] = {
        {18, 0, "anvil"},    {13, 8, "bravil"},         {14, 1, "bruma"},     {15, 2, "cheydinhal"},
        {16, 41, "chorrol"}, {17, 41, "imperial-city"}, {20, 10, "leyawiin"}, {19, 5, "skingrad"},
    };
    for (const Located& c : cities) {
        form.RadioButton(c.button)->click();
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
    return 0;
}
