// Saves a picture of the window's side panel as the program draws it at the start, for the
// test that compares it across font configurations.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/overview_picture.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: side_panel_render OUTPUT.png\n");
        return 2;
    }
    const std::unique_ptr<QApplication> application = velmora::app::openApplication(argc, argv);
    velmora::app::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    const auto* overview = form.findChild<velmora::app::OverviewPicture*>();
    if (overview == nullptr ||
        !overview->parentWidget()->grab().save(QString::fromLocal8Bit(argv[1]))) {
        return 1;
    }
    return 0;
}
