// The program as it starts, its window driven by lines on standard input, for the tests that kill
// it or run two at once. It answers each line with one:
//   mark N   Ctrl+D on cave N (from 0) of the Caves list: "found N" or "not-found N", once the
//            entry shows it
//   show N   what cave N's entry shows: "found N" or "not-found N"
//   told     what the first panel of the status bar says
//   quit     closes the window: the program ends
// and says "ready" once the window is up.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/choice_list.h"
#include "app/window/status_bar.h"
#include "app/window/window_probe.h"
#include "catalogue/catalogue.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

namespace app = velmora::app;
namespace cat = velmora::catalogue;

void answer(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

app::ChoiceList* caves(app::TForm1& form) {
    const app::FormControls& ui = app::WindowProbe::controls(form);
    app::ChoiceButton* button = ui.RadioButton(cat::category(cat::CategoryId::Caves).button);
    if (ui.TabbedNotebook1->currentIndex() != 0 || !button->isChecked()) {
        ui.TabbedNotebook1->setCurrentIndex(0);
        button->click();
    }
    return ui.ListBox1;
}

std::string shown(app::ChoiceList* list, int position) {
    return (list->isFound(position) ? "found " : "not-found ") + std::to_string(position);
}

void obey(app::TForm1& form, const std::string& line) {
    if (line == "quit") {
        form.close();
        return;
    }
    if (line == "told") {
        answer(app::WindowProbe::controls(form).StatusBar1->panelText(0).toStdString());
        return;
    }
    const std::size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const int position = space == std::string::npos ? -1 : std::stoi(line.substr(space + 1));
    app::ChoiceList* list = caves(form);
    if (verb == "mark") {
        list->setFocus(Qt::OtherFocusReason);
        list->choose(position);
        QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
    }
    answer(shown(list, position));
}

} // namespace

int main(int argc, char** argv) {
    std::string pending;
    return app::Project1(argc, argv, [&pending](app::TForm1& form) {
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &form);
        QObject::connect(input, &QSocketNotifier::activated, &form, [&form, &pending, input] {
            char bytes[256];
            const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (got <= 0) {
                input->setEnabled(false);
                return;
            }
            pending.append(bytes, static_cast<std::size_t>(got));
            for (std::size_t end = pending.find('\n'); end != std::string::npos;
                 end = pending.find('\n')) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                obey(form, line);
            }
        });
        QTimer::singleShot(0, &form, [] { answer("ready"); });
    });
}
