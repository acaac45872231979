// Marking places found in the window, in one run: one mark from the key until the record is on
// disk and the entry is painted with its tick (median and slowest), in a record of a few marks and
// in one of every place, and what a record of every place found costs at the start: reading it, and
// the window made with it beside one made without, and a list of 89 caves filled all found beside
// none.
//
// VELMORA_BENCH_FOLDER names the folder the records are kept in, to time another disk; otherwise
// it is the system's temporary folder.
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/choice_list.h"
#include "app/window/found_marks.h"
#include "app/window/window_probe.h"
#include "bench_figures.h"
#include "catalogue/catalogue.h"
#include "found/place_key.h"
#include "found/record.h"
#include "found/store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace cat = velmora::catalogue;
using velmora::app::ChoiceList;
using velmora::app::TForm1;
using velmora::app::WindowProbe;
using velmora::bench::median;
using velmora::bench::msSince;

constexpr int Marks = 60;
constexpr int Starts = 15;
constexpr int Loads = 200;

std::unique_ptr<TForm1> window(const fs::path& folder) {
    auto form =
        std::make_unique<TForm1>(std::make_unique<velmora::app::CursorPointerSource>(), folder);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        std::fprintf(stderr, "found_mark_bench: the window was not shown\n");
    }
    return form;
}

ChoiceList* showCaves(TForm1& form) {
    const velmora::app::FormControls& ui = WindowProbe::controls(form);
    ui.RadioButton(cat::category(cat::CategoryId::Caves).button)->click();
    return ui.ListBox1;
}

// Ctrl+D on the first twenty caves in turn, again and again, each timed until the record is on
// disk and the entry is painted.
std::vector<double> markTimes(const fs::path& folder) {
    const std::unique_ptr<TForm1> form = window(folder);
    ChoiceList* caves = showCaves(*form);
    std::vector<double> ms;
    for (int n = 0; n < Marks; ++n) {
        const int position = n % 20;
        caves->setFocus(Qt::OtherFocusReason);
        caves->choose(position);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(caves, Qt::Key_D, Qt::ControlModifier);
        caves->viewport()->repaint(caves->visualItemRect(caves->item(position)));
        ms.push_back(msSince(timer));
    }
    return ms;
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-62s median %7.3f ms, slowest %7.3f ms\n", what, median(ms),
                *std::max_element(ms.begin(), ms.end()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString base = qEnvironmentVariableIsSet("VELMORA_BENCH_FOLDER")
                             ? qEnvironmentVariable("VELMORA_BENCH_FOLDER") + "/found-XXXXXX"
                             : QString();
    const QTemporaryDir empty(base);
    const QTemporaryDir full(base);
    const QTemporaryDir marking(base);
    const fs::path emptyFolder = empty.path().toStdString();
    const fs::path fullFolder = full.path().toStdString();
    const fs::path markFolder = marking.path().toStdString();
    std::printf("records in %s\n\n", marking.path().toLocal8Bit().constData());

    // One mark: Ctrl+D on the entry chosen, until the record is on disk and the entry painted;
    // in a record of a few marks, then in one that holds every other place too.
    report("a mark, Ctrl+D to kept and painted, a few found", markTimes(markFolder));
    // A record of every place found, read by the store, and by the window as it is made.
    {
        velmora::found::FoundStore writer(fullFolder);
        std::vector<velmora::found::Change> every;
        for (const velmora::found::PlaceKey& key : velmora::found::everyPlaceKey()) {
            every.push_back({.key = key, .found = true});
        }
        writer.apply(every);
        std::printf("\nrecord of every place found: %zu places, %ju bytes\n", every.size(),
                    static_cast<std::uintmax_t>(
                        fs::file_size(fullFolder / velmora::found::RecordFileName)));
    }
    std::vector<double> loads;
    for (int n = 0; n < Loads; ++n) {
        QElapsedTimer timer;
        timer.start();
        velmora::app::FoundMarks marks(fullFolder);
        marks.load();
        loads.push_back(msSince(timer));
    }
    report("reading it, as the window does at its start", loads);

    std::vector<double> withRecord;
    std::vector<double> withoutRecord;
    std::vector<double> fillAllFound;
    std::vector<double> fillNoneFound;
    for (int n = 0; n < Starts; ++n) {
        for (const bool record : {true, false}) {
            QElapsedTimer timer;
            timer.start();
            TForm1 form(std::make_unique<velmora::app::CursorPointerSource>(),
                        record ? fullFolder : emptyFolder);
            (record ? withRecord : withoutRecord).push_back(msSince(timer));
            form.show();
            if (!QTest::qWaitForWindowExposed(&form)) {
                std::fprintf(stderr, "found_mark_bench: the window was not shown\n");
            }
            timer.restart();
            showCaves(form);
            (record ? fillAllFound : fillNoneFound).push_back(msSince(timer));
        }
    }
    report("the window made, with that record", withRecord);
    report("the window made, with an empty folder", withoutRecord);
    report("the Caves list filled, all 89 found", fillAllFound);
    report("the Caves list filled, none found", fillNoneFound);
    // Last, since it changes that record.
    report("a mark, Ctrl+D to kept and painted, all found", markTimes(fullFolder));
    return 0;
}
