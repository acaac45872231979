// Zooming in the window, in one run: the first zoom out, which decodes the province map's 1:2
// level; a zoom step by key until the view is painted, at each scale; one scroll step at the
// zoomed-out scales against one at 1:1; the time each of the province map's levels takes to
// decode; the peak memory once all nine maps have been shown and each zoomed out as far as it
// goes; and a zoom out at the first frame of new windows, whose pictures are not decoded yet.
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "bench_figures.h"
#include "catalogue/catalogue.h"
#include "geometry/scale.h"
#include "pictures/picture_holder.h"
#include "pictures/picture_levels.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QResource>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using velmora::bench::median;
using velmora::bench::msSince;
using velmora::bench::statusMiB;

using velmora::app::ScrollBox;
using velmora::app::TForm1;
using velmora::app::WindowProbe;
namespace geo = velmora::geometry;

// The time from `act` until the view has painted its picture; -1 where it never did.
double msUntilDrawn(TForm1& form, const std::function<void()>& act) {
    QEventLoop loop;
    QElapsedTimer timer;
    double drawnMs = -1;
    const auto connection = QObject::connect(WindowProbe::controls(form).Image1,
                                             &velmora::app::MapPicture::pictureDrawn, &loop, [&] {
                                                 drawnMs = msSince(timer);
                                                 loop.quit();
                                             });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    timer.start();
    act();
    if (drawnMs < 0) {
        loop.exec();
    }
    QObject::disconnect(connection);
    return drawnMs;
}

// The stream of a map's level in the resources.
QByteArray levelStream(std::string_view resource, int denominator) {
    const std::string path = velmora::catalogue::levelResource(resource, denominator);
    return QResource(QString::fromStdString(path)).uncompressedData();
}

void zoomKey(TForm1& form, Qt::Key key) { QTest::keyClick(&form, key, Qt::ControlModifier); }

// The zoom steps of the picture in view, in the view as it is now.
std::vector<geo::Scale> zoomSteps(TForm1& form) {
    const QSize picture = WindowProbe::controls(form).Image1->picture()->size();
    return geo::zoomSteps({picture.width(), picture.height()},
                          WindowProbe::controls(form).ScrollBox1->room());
}

QString scaleName(geo::Scale scale) {
    return QStringLiteral("%1/%2").arg(scale.numerator).arg(scale.denominator);
}

// Median time of one scroll step down and back, handled and painted.
double scrollStepMs(TForm1& form, int steps) {
    QScrollBar* bar = WindowProbe::controls(form).ScrollBox1->verticalScrollBar();
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + (i % 2 == 0 ? 1 : -1));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        times.push_back(msSince(timer));
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv) {
    // Each figure as it is measured, also into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    TForm1 form;
    if (!velmora::support::showWithProvinceDecoded(form, 100)) {
        return 1;
    }

    // The first zoom out decodes the province map's 1:2 level on the window's thread and paints
    // it in the same frame.
    WindowProbe::controls(form).ScrollBox1->setPosition({1200, 900});
    std::printf("first zoom out, to painted, its level decoded then: %.1f ms\n",
                msUntilDrawn(form, [&] { zoomKey(form, Qt::Key_Minus); }));
    msUntilDrawn(form, [&] { zoomKey(form, Qt::Key_0); });

    // Each of the province map's levels alone, decoded afresh.
    for (const int denominator : velmora::catalogue::MapLevels) {
        std::vector<double> times;
        for (int i = 0; i < 5; ++i) {
            const auto levels = std::make_shared<velmora::app::PictureLevels>(
                QStringLiteral("province"),
                std::vector<velmora::app::PictureLevels::Level>{
                    {denominator,
                     levelStream(velmora::catalogue::ProvinceMapResource, denominator)}});
            QElapsedTimer timer;
            timer.start();
            levels->drawnAt({1, denominator}, {1, 1});
            times.push_back(msSince(timer));
        }
        std::printf("the province map's 1:%d level decoded: %.1f ms\n", denominator, median(times));
    }
    std::printf("\n");

    // Zoom steps by key, out to the whole province and back in, each until painted.
    WindowProbe::controls(form).ScrollBox1->setPosition({1200, 900});
    std::map<std::string, std::vector<double>> steps;
    constexpr int Rounds = 30;
    const std::vector<geo::Scale> provinceSteps = zoomSteps(form);
    for (int round = 0; round < Rounds; ++round) {
        for (const Qt::Key key : {Qt::Key_Minus, Qt::Key_Plus}) {
            // Out to the last step, or back in to 1:1; a key past either end paints nothing.
            const geo::Scale end =
                key == Qt::Key_Minus ? provinceSteps.back() : provinceSteps.front();
            while (WindowProbe::controls(form).Image1->scale() != end) {
                const geo::Scale before = WindowProbe::controls(form).Image1->scale();
                const double ms = msUntilDrawn(form, [&] { zoomKey(form, key); });
                const geo::Scale after = WindowProbe::controls(form).Image1->scale();
                steps[(scaleName(before) + " to " + scaleName(after)).toStdString()].push_back(ms);
            }
        }
    }
    std::printf("%-20s %10s %10s\n", "zoom step, to painted", "median", "slowest");
    double worstMedian = 0;
    double worstSlowest = 0;
    for (const auto& [name, times] : steps) {
        const double slowest = *std::max_element(times.begin(), times.end());
        worstMedian = std::max(worstMedian, median(times));
        worstSlowest = std::max(worstSlowest, slowest);
        std::printf("%-20s %7.2f ms %7.2f ms\n", name.c_str(), median(times), slowest);
    }
    std::printf("all steps: median at most %.2f ms (bound 8), slowest %.2f ms (bound 16)\n\n",
                worstMedian, worstSlowest);

    // One scroll step at each scale that scrolls, against one at 1:1: with the scroll bars, and
    // the view alone (the bars off), since a bar's longer slider at a smaller scale costs the
    // style more to paint than the view does.
    ScrollBox* view = WindowProbe::controls(form).ScrollBox1;
    for (const bool bars : {true, false}) {
        const Qt::ScrollBarPolicy policy = bars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        view->setHorizontalScrollBarPolicy(policy);
        view->setVerticalScrollBarPolicy(policy);
        std::printf("%s\n",
                    bars ? "with the scroll bars:" : "the view alone, its scroll bars off:");
        zoomKey(form, Qt::Key_0);
        view->setPosition({1200, 900});
        const double atOneToOne = scrollStepMs(form, 200);
        std::printf("  scroll step at 1:1: %.3f ms\n", atOneToOne);
        while (WindowProbe::controls(form).Image1->scale() != provinceSteps.back()) {
            msUntilDrawn(form, [&] { zoomKey(form, Qt::Key_Minus); });
            const geo::Scale scale = WindowProbe::controls(form).Image1->scale();
            QScrollBar* bar = view->verticalScrollBar();
            if (bar->maximum() == 0) {
                constexpr int Repaints = 50;
                std::vector<double> times;
                times.reserve(Repaints);
                for (int i = 0; i < Repaints; ++i) {
                    times.push_back(
                        msUntilDrawn(form, [&] { WindowProbe::controls(form).Image1->update(); }));
                }
                std::printf("  at %s nothing scrolls (the whole picture in view); a repaint of "
                            "the view: %.3f ms, ratio to a 1:1 scroll step %.2f\n",
                            qPrintable(scaleName(scale)), median(times),
                            median(times) / atOneToOne);
                continue;
            }
            bar->setValue(bar->maximum() / 2);
            const double ms = scrollStepMs(form, 200);
            std::printf("  scroll step at %s: %.3f ms, ratio to 1:1 %.2f (bound 1.0)\n",
                        qPrintable(scaleName(scale)), ms, ms / atOneToOne);
        }
    }
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zoomKey(form, Qt::Key_0);

    // All nine maps shown and each zoomed out as far as it goes.
    const auto zoomAllTheWayOut = [&] {
        const geo::Scale last = zoomSteps(form).back();
        while (WindowProbe::controls(form).Image1->scale() != last) {
            msUntilDrawn(form, [&] { zoomKey(form, Qt::Key_Minus); });
        }
        // What is decoded ahead around the view is done.
        velmora::app::TileWorker::instance().waitUntilIdle();
        QCoreApplication::processEvents();
    };
    zoomAllTheWayOut();
    WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(1);
    for (const velmora::catalogue::CityDirectory& city : velmora::catalogue::CityDirectories) {
        msUntilDrawn(form, [&] { WindowProbe::controls(form).RadioButton(city.button)->click(); });
        // The user looks at the city before zooming: what is decoded around the view is done.
        velmora::app::TileWorker::instance().waitUntilIdle();
        zoomAllTheWayOut();
    }
    std::printf("\npeak memory after all nine maps, each zoomed out: %.1f MiB (bound 200); "
                "resident after: %.1f MiB\n",
                statusMiB("VmHWM:"), statusMiB("VmRSS:"));

    // A zoom at the first frame: a new window each time, its pictures fresh with nothing decoded,
    // the zoom-out key pressed the moment its map is first drawn, until the view is painted again.
    constexpr int FreshWindows = 10;
    std::vector<double> firstFrameZooms;
    for (int i = 0; i < FreshWindows; ++i) {
        auto fresh = std::make_unique<TForm1>();
        if (msUntilDrawn(*fresh, [&] { fresh->show(); }) < 0) {
            std::fprintf(stderr, "zoom_bench: a new window never drew its map\n");
            return 1;
        }
        const double ms = msUntilDrawn(*fresh, [&] { zoomKey(*fresh, Qt::Key_Minus); });
        if (ms < 0 || WindowProbe::controls(*fresh).Image1->scale() == geo::OneToOne) {
            std::fprintf(stderr, "zoom_bench: a new window's first zoom out was never painted\n");
            return 1;
        }
        firstFrameZooms.push_back(ms);
        fresh.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("\na zoom out at a new window's first frame, to painted (%d windows): median "
                "%.1f ms, slowest %.1f ms\n",
                FreshWindows, median(firstFrameZooms),
                *std::max_element(firstFrameZooms.begin(), firstFrameZooms.end()));
    return 0;
}
