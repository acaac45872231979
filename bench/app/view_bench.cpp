// What a user waits on in the window, each figure beside what it is measured against, in one run:
// a city map's first open (to the frame at the display) against decoding that picture, its
// re-opens (median and p90), one hover
// tick, the memory taken once all nine maps have been shown, and the two start-up costs measured
// for the window's builder. Scrolling has a bench of its own (scroll_bench).
#include "app/start/faces.h"
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "bench_figures.h"
#include "catalogue/catalogue.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/picture_holder.h"
#include "tests/support/shown_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <qguiapplication_platform.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

using velmora::bench::median;
using velmora::bench::msSince;
using velmora::bench::statusMiB;

using velmora::app::PictureHolder;
using velmora::app::TForm1;
using velmora::app::WindowProbe;

// The lists' width in the side panel.
constexpr int ListWidth = 190;

// A round trip to the X server, where there is one: everything sent before it is on screen.
void syncWithDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

// The time from `act` until the view's first frame with rows of its picture is at the display.
double msUntilDrawn(TForm1& form, const std::function<void()>& act) {
    QEventLoop loop;
    QElapsedTimer timer;
    double drawnMs = -1;
    bool drawn = false;
    const auto connection = QObject::connect(WindowProbe::controls(form).Image1,
                                             &velmora::app::MapPicture::pictureDrawn, &loop, [&] {
                                                 if (drawn) {
                                                     return;
                                                 }
                                                 drawn = true;
                                                 // The frame is sent once the paint has returned.
                                                 QTimer::singleShot(0, &loop, [&] {
                                                     syncWithDisplay();
                                                     drawnMs = msSince(timer);
                                                     loop.quit();
                                                 });
                                             });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    timer.start();
    act();
    loop.exec();
    QObject::disconnect(connection);
    return drawnMs;
}

double decodeMs(const PictureHolder& holder) {
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto decoded = velmora::app::decodeJpeg(holder.data(), holder.name());
        times.push_back(msSince(timer));
    }
    return median(times);
}

struct City {
    const char* name;
    int button;
    velmora::catalogue::CityId id;
};

using velmora::catalogue::CityId;
constexpr City Cities[] = {
    {"Skingrad", 19, CityId::Skingrad},     {"Anvil", 18, CityId::Anvil},
    {"Bravil", 13, CityId::Bravil},         {"Bruma", 14, CityId::Bruma},
    {"Cheydinhal", 15, CityId::Cheydinhal}, {"Chorrol", 16, CityId::Chorrol},
    {"Leyawiin", 20, CityId::Leyawiin},     {"Imperial City", 17, CityId::ImperialCity},
};

// The value below which nine tenths of the values lie.
double percentile90(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[(values.size() * 9) / 10];
}

// Re-opens of each city kept in memory: away to the next city and back, this many times.
constexpr int ReopensPerCity = 12;

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    // Start-up costs of the window's faces: the label's family looked up (reading the font
    // configuration and one match, on a thread of its own in the program) and the list names
    // measured, which the program does when a list is first filled, once.
    velmora::app::installApplicationFaces();
    QElapsedTimer timer;
    timer.start();
    const bool hasLabelFace = velmora::app::systemHasLabelFamily();
    const double faceLookupMs = msSince(timer);
    QListWidget list;
    timer.restart();
    velmora::app::listFace(&list, ListWidth);
    const double namesMs = msSince(timer);
    timer.restart();
    velmora::app::listFace(&list, ListWidth);
    const double namesAgainMs = msSince(timer);

    // The first decode in the process against the ones after it, which reuse its working memory.
    {
        const PictureHolder province(QStringLiteral("IC"), velmora::app::ProvinceMapResource);
        timer.restart();
        velmora::app::decodeJpeg(province.data(), province.name());
        const double coldMs = msSince(timer);
        const double warmMs = decodeMs(province);
        std::printf("province map decode: first %.1f ms, after it %.1f ms, ratio %.2f\n", coldMs,
                    warmMs, coldMs / warmMs);
    }

    timer.restart();
    TForm1 form;
    const double windowMs = msSince(timer);
    if (!velmora::support::showWithProvinceDecoded(form, 20)) {
        return 1;
    }
    std::printf("load: the machine's load is printed by the caller (uptime)\n");
    std::printf("window built: %.1f ms; label face look-up (%s): %.1f ms; the list names "
                "measured: %.1f ms, and for the next list %.3f ms\n\n",
                windowMs, hasLabelFace ? "found" : "absent", faceLookupMs, namesMs, namesAgainMs);

    // City maps: the first open of each, click to drawn, against a decode of the same picture.
    WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(1);
    std::vector<double> firstOpen;
    for (const City& city : Cities) {
        firstOpen.push_back(msUntilDrawn(
            form, [&] { WindowProbe::controls(form).RadioButton(city.button)->click(); }));
        // The user looks at the city before the next click: what is decoded around the view
        // is done meanwhile.
        velmora::app::TileWorker::instance().waitUntilIdle();
        QTest::qWait(20);
    }
    // All nine maps have been shown: the most the program has held, and what it holds now.
    WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(0);
    msUntilDrawn(form, [&] { WindowProbe::controls(form).RadioButton(1)->click(); });
    const double peakMiB = statusMiB("VmHWM:");
    const double residentMiB = statusMiB("VmRSS:");
    std::printf("%-14s %10s %8s %7s %10s %10s\n", "city map", "first open", "decode", "ratio",
                "re-open", "p90");
    WindowProbe::controls(form).TabbedNotebook1->setCurrentIndex(1);
    std::vector<double> allReopens;
    for (std::size_t i = 0; i < std::size(Cities); ++i) {
        const City& city = Cities[i];
        const double decode = decodeMs(WindowProbe::pictures(form).city(city.id));
        std::vector<double> reopens;
        bool kept = true;
        // The first time round brings back a city let go since its first open: not counted.
        for (int n = -1; n < ReopensPerCity; ++n) {
            // Away to another city and back.
            const City& other = Cities[(i + 1) % std::size(Cities)];
            msUntilDrawn(form,
                         [&] { WindowProbe::controls(form).RadioButton(other.button)->click(); });
            velmora::app::TileWorker::instance().waitUntilIdle();
            QTest::qWait(5);
            const bool held = WindowProbe::pictures(form).city(city.id).tilesDecoded() > 0;
            const double reopen = msUntilDrawn(
                form, [&] { WindowProbe::controls(form).RadioButton(city.button)->click(); });
            if (n >= 0) {
                reopens.push_back(reopen);
                kept = kept && held;
            }
            QTest::qWait(5);
        }
        allReopens.insert(allReopens.end(), reopens.begin(), reopens.end());
        std::printf("%-14s %7.1f ms %5.1f ms %7.2f %7.1f ms %7.1f ms%s\n", city.name, firstOpen[i],
                    decode, firstOpen[i] / decode, median(reopens), percentile90(reopens),
                    kept ? "" : " (was let go: decoded again)");
    }
    std::printf("re-open of a kept city, all %zu: median %.2f ms, p90 %.2f ms\n", allReopens.size(),
                median(allReopens), percentile90(allReopens));
    std::printf("\npeak memory after all nine maps: %.1f MiB (resident after: %.1f MiB)\n", peakMiB,
                residentMiB);
    // Letting the city maps go gives their pages back to the system.
    const double beforeDrop = statusMiB("VmRSS:");
    std::size_t dropped = 0;
    for (const City& city : Cities) {
        PictureHolder& holder = WindowProbe::pictures(form).city(city.id);
        if (holder.tilesDecoded() > 0 && &holder != WindowProbe::controls(form).Image1->picture()) {
            dropped += holder.bytes();
            holder.release();
        }
    }
    std::printf("city maps let go: %.1f MiB of pixels; resident %.1f -> %.1f MiB\n\n",
                double(dropped) / (1024.0 * 1024.0), beforeDrop, statusMiB("VmRSS:"));

    // One hover tick, the pointer over the view.
    QCursor::setPos(WindowProbe::controls(form).ScrollBox1->mapToGlobal(QPoint(300, 300)));
    std::vector<double> ticks;
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer tick;
        tick.start();
        for (int i = 0; i < 1000; ++i) {
            WindowProbe::hoverTick(form);
        }
        ticks.push_back(double(tick.nsecsElapsed()) / 1000.0 / 1000.0);
    }
    std::printf("hover tick: %.2f us\n", median(ticks));
    std::printf("decoder memory held between decodes: %.1f MiB\n",
                double(velmora::app::decoderMemoryInUse()) / (1024.0 * 1024.0));
    return 0;
}
