// Time from the start of the process to the first painted frame of the window with the province
// map, against a plain decode of the same picture in the same run. The bench starts itself as a
// child process, so the time counts from the moment the program is started.
#include "app/Project1.h"
#include "app/TForm1.h"
#include "app/map_view.h"
#include "app/window_probe.h"
#include "assets/pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QResource>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Runs = 7;

std::int64_t nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Reports the moment the map picture's rows have been drawn for the first time, then quits.
void reportFirstFrame(velmora::app::MapPicture& picture, std::int64_t startNs) {
    QObject::connect(
        &picture, &velmora::app::MapPicture::pictureDrawn, &picture,
        [startNs] {
            QTimer::singleShot(0, [startNs] {
                std::printf("%.3f\n", double(nowNs() - startNs) / 1e6);
                std::fflush(stdout);
                QApplication::quit();
            });
        },
        Qt::SingleShotConnection);
}

// One start of the program, timed from before the process exists to its first painted frame.
double timedStart(const char* self) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string start = std::to_string(nowNs());
    std::vector<char*> argv{const_cast<char*>(self), const_cast<char*>("--child"),
                            const_cast<char*>(start.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[64];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) < 0 || output.empty()) {
        return -1;
    }
    return std::atof(output.c_str());
}

// The same picture decoded by TurboJPEG alone, with its default settings.
double plainDecodeMs() {
    velmora::assets::loadPictures();
    const QByteArray data = QResource(QStringLiteral(":/pictures/IC.jpg")).uncompressedData();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const auto size = static_cast<unsigned long>(data.size());
    tjhandle handle = tjInitDecompress();
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    tjDecompressHeader3(handle, bytes, size, &width, &height, &subsampling, &colourspace);
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        const std::int64_t begin = nowNs();
        tjDecompress2(handle, bytes, size, pixels.data(), width, width * 4, height, TJPF_BGRX, 0);
        times.push_back(double(nowNs() - begin) / 1e6);
    }
    tjDestroy(handle);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") {
        const std::int64_t startNs = std::atoll(argv[2]);
        return velmora::app::Project1(argc, argv, [startNs](velmora::app::TForm1& form) {
            reportFirstFrame(*velmora::app::WindowProbe::controls(form).Image1, startNs);
        });
    }
    std::vector<double> starts;
    starts.reserve(Runs);
    for (int i = 0; i < Runs; ++i) {
        starts.push_back(timedStart(argv[0]));
    }
    std::sort(starts.begin(), starts.end());
    const double firstFrameMs = starts[starts.size() / 2];
    const double decodeMs = plainDecodeMs();
    std::printf("start to first painted frame (median of %d): %.1f ms\n", Runs, firstFrameMs);
    std::printf("plain decode of the province map (median of %d): %.1f ms\n", Runs, decodeMs);
    std::printf("ratio: %.2f\n", firstFrameMs / decodeMs);
    return firstFrameMs > 0 ? 0 : 1;
}
