// What the finder and dragging make a user wait on, in the window: one keystroke in the finder
// (the letter typed, the search, the result list refilled and the finder painted), against the
// search alone; and one pointer move of a map drag (the view scrolled, the overview's frame
// redrawn, the whole painted).
#include "app/window/TForm1.h"
#include "app/window/finder_panel.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "bench_figures.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using velmora::bench::median;
using velmora::bench::msSince;

using velmora::app::TForm1;
using velmora::app::WindowProbe;

// The letters of a query typed one by one, each timed until painted; the field is emptied
// between rounds.
std::vector<double> keystrokes(QLineEdit* field, const char* query) {
    std::vector<double> times;
    field->clear();
    QCoreApplication::processEvents();
    for (const char* letter = query; *letter != '\0'; ++letter) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(field, *letter);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        times.push_back(msSince(timer));
    }
    return times;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TForm1 form;
    if (!velmora::support::showWithProvinceDecoded(form, 20)) {
        return 1;
    }

    // Keystrokes in the finder, over queries that find many, few and nothing.
    WindowProbe::openFinder(form);
    QLineEdit* field = WindowProbe::controls(form).Finder->field();
    std::vector<double> typed;
    for (int round = 0; round < 20; ++round) {
        for (const char* query : {"bleak flats", "chapel mara", "wemek", "qqxz", "house"}) {
            const std::vector<double> times = keystrokes(field, query);
            typed.insert(typed.end(), times.begin(), times.end());
        }
    }
    // The search alone, for the same letters.
    const velmora::finder::Index index;
    std::vector<velmora::finder::Result> out;
    std::vector<double> searched;
    for (int round = 0; round < 200; ++round) {
        for (const char* query : {"bleak flats", "chapel mara", "wemek", "qqxz", "house"}) {
            const std::string text(query);
            for (std::size_t length = 1; length <= text.size(); ++length) {
                QElapsedTimer timer;
                timer.start();
                index.search(std::string_view(text).substr(0, length), out, 12);
                searched.push_back(msSince(timer));
            }
        }
    }
    std::printf("finder keystroke, typed to painted: median %.3f ms, slowest %.3f ms "
                "(%zu keystrokes); the search alone: median %.4f ms\n",
                median(typed), *std::max_element(typed.begin(), typed.end()), typed.size(),
                median(searched));
    WindowProbe::controls(form).Finder->close();

    // A map drag: each pointer move after the drag distance scrolls the view and redraws the
    // overview's frame.
    velmora::app::ScrollBox* view = WindowProbe::controls(form).ScrollBox1;
    view->setPosition({1000, 800});
    QWidget* picture = WindowProbe::controls(form).Image1;
    std::vector<double> moves;
    for (int round = 0; round < 20; ++round) {
        const QPoint start = view->viewport()->mapToGlobal(QPoint(300, 300));
        QTest::mousePress(picture, Qt::LeftButton, {}, picture->mapFromGlobal(start));
        for (int step = 1; step <= 40; ++step) {
            const QPoint at = start + QPoint((round % 2 == 0 ? -step : step) * 3, step);
            QElapsedTimer timer;
            timer.start();
            QTest::mouseMove(picture, picture->mapFromGlobal(at));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            moves.push_back(msSince(timer));
        }
        QTest::mouseRelease(picture, Qt::LeftButton, {},
                            picture->mapFromGlobal(start + QPoint(0, 40)));
        view->setPosition({1000, 800});
    }
    std::printf("map drag, one pointer move to painted: median %.3f ms, slowest %.3f ms "
                "(%zu moves)\n",
                median(moves), *std::max_element(moves.begin(), moves.end()), moves.size());
    return 0;
}
