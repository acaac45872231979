// An evening of play in a few seconds: 36,000 hover polls with the pointer wandering over the
// view, every city map opened and left in turn, and the resident memory printed after the first
// round and at the end. Memory that holds still between the two is what this run is for.
#include "app/start/faces.h"
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "catalogue/catalogue.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <cstdio>
#include <memory>
#include <random>

namespace {

namespace app = velmora::app;
namespace cat = velmora::catalogue;

constexpr int TotalTicks = 36000;
constexpr int Rounds = 20;
constexpr int TicksPerRound = TotalTicks / Rounds;
constexpr int TicksPerVisit = TicksPerRound / static_cast<int>(cat::CityCount);
// Of each visit, the part spent over the city map; the rest is back on the province map.
constexpr int TicksOverCity = TicksPerVisit / 2;
constexpr int CityPage = 1;
constexpr int StandardPage = 0;
constexpr int CategoryButton = 5;

class WanderingPointer final : public app::PointerSource {
public:
    QPoint globalPosition() const override { return position; }
    QPoint position;
};

// The two resident-memory lines of /proc/self/status, in KiB.
void printMemory(const char* when) {
    QFile status(QStringLiteral("/proc/self/status"));
    long rss = -1;
    long hwm = -1;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) {
                rss = line.mid(6).trimmed().split(' ').front().toLong();
            } else if (line.startsWith("VmHWM:")) {
                hwm = line.mid(6).trimmed().split(' ').front().toLong();
            }
        }
    }
    std::printf("%-22s VmRSS %7ld KiB   VmHWM %7ld KiB\n", when, rss, hwm);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    app::installApplicationFaces();

    auto owned = std::make_unique<WanderingPointer>();
    WanderingPointer& pointer = *owned;
    app::TForm1 form(std::move(owned));
    form.show();
    QCoreApplication::processEvents();

    std::mt19937 random(36000);
    auto tick = [&] {
        // The pointer drifts a few pixels each poll, as a resting hand does, and jumps now and
        // then.
        QWidget* viewport = app::WindowProbe::controls(form).ScrollBox1->viewport();
        const QPoint corner = viewport->mapToGlobal(QPoint(0, 0));
        const int w = std::max(1, viewport->width());
        const int h = std::max(1, viewport->height());
        QPoint at = pointer.position - corner;
        if (random() % 50 == 0 || !viewport->rect().contains(at)) {
            at = QPoint(static_cast<int>(random() % static_cast<unsigned>(w)),
                        static_cast<int>(random() % static_cast<unsigned>(h)));
        }
        at += QPoint(static_cast<int>(random() % 7) - 3, static_cast<int>(random() % 7) - 3);
        pointer.position = corner + at;
        app::WindowProbe::hoverTick(form);
        QCoreApplication::processEvents();
    };

    QElapsedTimer clock;
    clock.start();
    int ticks = 0;
    for (int round = 1; round <= Rounds; ++round) {
        for (const cat::CityDirectory& city : cat::CityDirectories) {
            app::WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(CityPage);
            app::WindowProbe::controls(form).RadioButton(city.button)->click();
            for (int i = 0; i < TicksOverCity; ++i, ++ticks) {
                tick();
            }
            app::WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(StandardPage);
            app::WindowProbe::controls(form).RadioButton(CategoryButton)->click();
            for (int i = TicksOverCity; i < TicksPerVisit; ++i, ++ticks) {
                tick();
            }
        }
        // VELMORA_LONGRUN_EVERY_ROUND=1 shows where the memory settles.
        if (round == 1 || qEnvironmentVariableIsSet("VELMORA_LONGRUN_EVERY_ROUND")) {
            printMemory(QStringLiteral("after round %1").arg(round).toLatin1().constData());
        }
    }
    printMemory("at the end");
    std::printf("%d polls, %d city maps opened, %.1f s\n", ticks,
                Rounds * static_cast<int>(cat::CityCount),
                static_cast<double>(clock.elapsed()) / 1000.0);
    return 0;
}
