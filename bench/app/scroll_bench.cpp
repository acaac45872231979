// One scroll step of the province map as a user makes it (a wheel notch, an arrow key, a step of
// the scroll bar), handled and painted, against a minimal QScrollArea showing the same picture
// that moves the same distance for the same input. Rounds of the two interleave.
//
// The minimal area stands where the map view stands, in a plain window of the same size: a step
// moves the same pixels within a backing store of the same size, so what the two steps cost apart
// is what the program does beyond a plain scroll area.
#include "app/window/TForm1.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "bench_figures.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using velmora::bench::median;

constexpr int StepsPerRound = 50;
constexpr int Rounds = 15;
// What the map view moves for one arrow key, and the scroll bars' step: the minimal scroll area
// is set to move as far.
constexpr int ArrowStep = 32;
constexpr int BarStep = 1;

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Median time of one step over a round from the top, the step handled and painted.
double stepMs(QAbstractScrollArea& area, const std::function<void(QAbstractScrollArea&)>& step) {
    area.verticalScrollBar()->setValue(0);
    settle();
    std::vector<double> times;
    for (int i = 0; i < StepsPerRound; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(area);
        settle();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void wheelNotch(QAbstractScrollArea& area) {
    QWidget* viewport = area.viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(),
                      QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

void arrowDown(QAbstractScrollArea& area) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&area, &press);
}

void barStep(QAbstractScrollArea& area) {
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->value() + BarStep);
}

struct Input {
    const char* name;
    void (*step)(QAbstractScrollArea&);
    int minimalSingleStep;
};

constexpr Input Inputs[] = {
    {"wheel notch", wheelNotch, BarStep},
    {"arrow key", arrowDown, ArrowStep},
    {"scroll bar step", barStep, BarStep},
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    velmora::app::TForm1 form;
    if (!velmora::support::showWithProvinceDecoded(form, 50)) {
        return 1;
    }
    const QImage& picture = velmora::app::WindowProbe::pictures(form).province().image();

    const QAbstractScrollArea& view = *velmora::app::WindowProbe::controls(form).ScrollBox1;
    QWidget minimalWindow;
    minimalWindow.resize(form.size());
    auto* minimalArea = new QScrollArea(&minimalWindow);
    QScrollArea& minimal = *minimalArea;
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(picture));
    minimal.setWidget(label);
    minimal.setGeometry(view.geometry());
    minimalWindow.show();
    if (!QTest::qWaitForWindowExposed(&minimalWindow)) {
        return 1;
    }
    // The same visible area, whatever the two frames are.
    minimal.resize(minimal.size() + view.viewport()->size() - minimal.viewport()->size());
    if (minimal.viewport()->size() != view.viewport()->size()) {
        std::fprintf(stderr, "scroll_bench: the minimal area shows %dx%d, the map %dx%d\n",
                     minimal.viewport()->width(), minimal.viewport()->height(),
                     view.viewport()->width(), view.viewport()->height());
        return 1;
    }
    QTest::qWait(50);
    form.activateWindow();

    std::printf("%-16s %10s %12s %7s\n", "one step", "the map", "minimal area", "ratio");
    for (const Input& input : Inputs) {
        minimal.verticalScrollBar()->setSingleStep(input.minimalSingleStep);
        std::vector<double> ours;
        std::vector<double> theirs;
        for (int round = 0; round < Rounds; ++round) {
            ours.push_back(
                stepMs(*velmora::app::WindowProbe::controls(form).ScrollBox1, input.step));
            theirs.push_back(stepMs(minimal, input.step));
        }
        const double oursMs = median(ours);
        const double theirsMs = median(theirs);
        std::printf("%-16s %7.3f ms %9.3f ms %7.2f\n", input.name, oursMs, theirsMs,
                    oursMs / theirsMs);
    }
    return 0;
}
