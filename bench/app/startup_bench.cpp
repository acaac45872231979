// Time from the start of the process to the first painted frame of the window with the province
// map, against a plain decode of the same picture in the same run.
#include "app/Project1.h"
#include "app/TForm1.h"
#include "app/jpeg_decoder.h"
#include "app/map_view.h"
#include "app/start_request.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QResource>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process.
double millisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    const double startTicks = std::stod(field);
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowSeconds = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    return (nowSeconds - startTicks / ticksPerSecond) * 1000.0;
}

// Notes the moment the map picture has painted for the first time.
class FirstPaint : public QObject {
public:
    double atMs = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && atMs < 0) {
            const bool handled = QObject::eventFilter(watched, event);
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            QTimer::singleShot(0, [this] {
                atMs = millisecondsSinceProcessStart();
                QApplication::quit();
            });
            return handled;
        }
        return false;
    }
};

double plainDecodeMs() {
    const QByteArray data = QResource(QStringLiteral(":/pictures/IC.jpg")).uncompressedData();
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(data.data()),
                                               static_cast<std::size_t>(data.size()));
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto decoded = velmora::app::decodeJpeg(bytes, QStringLiteral("IC"));
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        if (!decoded.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(decoded.error));
            return -1;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    double firstFrameMs = 0;
    {
        QApplication application(argc, argv);
        velmora::app::TForm1 form;
        FirstPaint firstPaint;
        form.Image1->installEventFilter(&firstPaint);
        velmora::app::centreOnDesktop(form);
        velmora::app::showAsRequested(form, velmora::app::startRequest());
        QApplication::exec();
        firstFrameMs = firstPaint.atMs;
    }
    const double decodeMs = plainDecodeMs();
    std::printf("start to first painted frame: %.1f ms\n", firstFrameMs);
    std::printf("plain decode of the province map: %.1f ms\n", decodeMs);
    std::printf("ratio: %.2f\n", firstFrameMs / decodeMs);
    return 0;
}
