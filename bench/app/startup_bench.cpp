// What a user waits for at start: the time from starting the program to the first frame with the
// province map at the display, against the first decode of that picture in a fresh process, runs
// of the two interleaved. Each start prints where its time went, and the resident memory with the
// province map shown is set beside a minimal Qt viewer's showing the same picture.
//
// The bench starts itself as a child process for each run, so the times count from the moment the
// program is started. In the child it stands between the program and its libraries: the display
// connection, the frames sent to the X server and the decoder's rows are seen as they happen,
// without a change to the program.
//
// The installed program itself, and feh where it is installed, are also timed from outside: the
// bench starts each and watches the display until a window shows the province map's pixels. The
// smallest Qt window, a label alone, is timed to its first frame too: no start of a Qt program
// comes sooner.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "assets/pictures.h"
#include "bench_figures.h"
#include "pictures/jpeg_decoder.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using velmora::bench::median;
using velmora::bench::statusMiB;

// Starts measured, unless the command line asks for another number.
constexpr int DefaultRuns = 9;

std::int64_t nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// The marks of one start, in the order they are reached, as milliseconds since the start.
enum Mark : std::size_t {
    Main,
    DisplayConnected,
    ApplicationMade,
    WindowBuilt,
    EventLoop,
    FirstFlush,
    ViewRowsDecoded,
    AllRowsDecoded,
    MapFrameSent,
    MapFrameAtDisplay,
    MarkCount
};

constexpr std::array<const char*, MarkCount> MarkNames{
    "main",
    "display connection",
    "application object",
    "window built",
    "event loop",
    "first flush",
    "view's rows decoded",
    "all rows decoded",
    "first map frame sent",
    "first map frame at the display",
};

std::int64_t startNs = 0;
std::array<std::atomic<std::int64_t>, MarkCount> marks{};

void mark(Mark which) {
    std::int64_t unset = 0;
    marks.at(which).compare_exchange_strong(unset, nowNs());
}

bool marked(Mark which) { return marks.at(which).load() != 0; }

// What the child knows of the window, for the hooks below.
std::atomic<xcb_connection_t*> display{nullptr};
std::atomic<int> viewRows{1 << 30};
std::atomic<int> provinceHeight{0};
std::atomic<bool> mapDrawn{false};

// A round trip to the X server: everything sent before it has been handled there.
void syncWithDisplay() {
    if (xcb_connection_t* connection = display.load()) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

template <typename Function> Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// A function of a library that the display platform loaded for itself, out of the common scope.
template <typename Function> Function* inLibrary(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(handle, name));
}

// A frame has gone to the X server: the first of all, and the first after the map was drawn.
void frameSent() {
    mark(FirstFlush);
    if (mapDrawn.load() && !marked(MapFrameSent)) {
        mark(MapFrameSent);
        syncWithDisplay();
        mark(MapFrameAtDisplay);
    }
}

} // namespace

// The hooks: the program's own calls into libjpeg and the display platform's into libxcb reach
// these first (the bench exports them), and they pass every call on unchanged.
extern "C" {

JDIMENSION jpeg_read_scanlines(j_decompress_ptr decoder, JSAMPARRAY rows, JDIMENSION count) {
    static auto* real =
        next<JDIMENSION(j_decompress_ptr, JSAMPARRAY, JDIMENSION)>("jpeg_read_scanlines");
    const JDIMENSION read = real(decoder, rows, count);
    if (startNs != 0 && int(decoder->output_height) == provinceHeight.load()) {
        if (int(decoder->output_scanline) >= viewRows.load()) {
            mark(ViewRowsDecoded);
        }
        if (decoder->output_scanline == decoder->output_height) {
            mark(AllRowsDecoded);
        }
    }
    return read;
}

xcb_connection_t* xcb_connect(const char* name, int* screen) {
    static auto* real = next<xcb_connection_t*(const char*, int*)>("xcb_connect");
    xcb_connection_t* connection = real(name, screen);
    display.store(connection);
    mark(DisplayConnected);
    return connection;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t x,
                                int16_t y, uint8_t leftPad, uint8_t depth, uint32_t length,
                                const uint8_t* data) {
    static auto* real = next<xcb_void_cookie_t(
        xcb_connection_t*, uint8_t, xcb_drawable_t, xcb_gcontext_t, uint16_t, uint16_t, int16_t,
        int16_t, uint8_t, uint8_t, uint32_t, const uint8_t*)>("xcb_put_image");
    const xcb_void_cookie_t cookie =
        real(c, format, drawable, gc, width, height, x, y, leftPad, depth, length, data);
    frameSent();
    return cookie;
}

// From libxcb-shm, whose header the bench does not need otherwise.
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t segment, uint32_t offset) {
    static auto* real = inLibrary<xcb_void_cookie_t(
        xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, uint16_t, uint16_t, uint16_t, uint16_t,
        uint16_t, uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t)>(
        "libxcb-shm.so.0", "xcb_shm_put_image");
    const xcb_void_cookie_t cookie =
        real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY,
             depth, format, sendEvent, segment, offset);
    frameSent();
    return cookie;
}

} // extern "C"

namespace {

void markApplicationMade() { mark(ApplicationMade); }

void printMarks(double residentMiB) {
    for (std::size_t i = 0; i < MarkCount; ++i) {
        const std::int64_t at = marks.at(i).load();
        std::printf("%.3f ", at == 0 ? -1.0 : double(at - startNs) / 1e6);
    }
    std::printf("%.2f\n", residentMiB);
    std::fflush(stdout);
}

// Once the whole picture is decoded and the map drawn, the memory the program holds.
void reportWhenSettled(velmora::app::TForm1& form) {
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, poll] {
        if (!marked(MapFrameAtDisplay) ||
            !velmora::app::WindowProbe::pictures(form).province().decoded()) {
            return;
        }
        poll->stop();
        printMarks(statusMiB("VmRSS:"));
        QApplication::quit();
    });
    poll->start(1);
}

int runProgram(int argc, char** argv) {
    qAddPreRoutine(markApplicationMade);
    return velmora::app::Project1(argc, argv, [](velmora::app::TForm1& form) {
        mark(WindowBuilt);
        viewRows.store(velmora::app::WindowProbe::controls(form).ScrollBox1->height());
        provinceHeight.store(velmora::app::WindowProbe::pictures(form).province().size().height());
        QTimer::singleShot(0, [] { mark(EventLoop); });
        QObject::connect(velmora::app::WindowProbe::controls(form).Image1,
                         &velmora::app::MapPicture::pictureDrawn, &form, [] {
                             mapDrawn.store(true);
                             // Without a display server there is no frame to wait for: the drawing
                             // is the frame.
                             QTimer::singleShot(0, [] {
                                 if (display.load() == nullptr) {
                                     mark(MapFrameSent);
                                     mark(MapFrameAtDisplay);
                                 }
                             });
                         });
        reportWhenSettled(form);
    });
}

QByteArray provinceStream() {
    velmora::assets::loadPictures();
    return QResource(velmora::app::ProvinceMapResource).uncompressedData();
}

// The province map's first decode in this process, alone, in milliseconds.
int runDecode() {
    const QByteArray stream = provinceStream();
    const std::int64_t begin = nowNs();
    const velmora::app::DecodedPicture decoded = velmora::app::decodeJpeg(
        {reinterpret_cast<const unsigned char*>(stream.constData()), std::size_t(stream.size())},
        QStringLiteral("IC"));
    std::printf("%.3f\n", double(nowNs() - begin) / 1e6);
    return decoded.ok() ? 0 : 1;
}

// The smallest Qt program that shows the picture: Qt's own reader, a label in a scroll area.
int runMinimalViewer(int argc, char** argv) {
    QApplication application(argc, argv);
    QScrollArea area;
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(QImage::fromData(provinceStream(), "JPEG")));
    area.setWidget(label);
    area.resize(646, 610);
    area.show();
    QTimer::singleShot(0, [] {
        QTimer::singleShot(100, [] {
            std::printf("%.2f\n", statusMiB("VmRSS:"));
            std::fflush(stdout);
            QApplication::quit();
        });
    });
    return QApplication::exec();
}

// The smallest Qt window: a label alone, of the window's designed size. It prints when its first
// frame is at the display.
int runBareWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Velmora"));
    window.resize(velmora::app::DesignedClientWidth, velmora::app::DesignedClientHeight);
    window.show();
    // Without a display server the first pass of the event loop draws the frame.
    QTimer::singleShot(0, [] {
        if (display.load() == nullptr) {
            mark(FirstFlush);
        }
    });
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [poll] {
        if (!marked(FirstFlush)) {
            return;
        }
        poll->stop();
        syncWithDisplay();
        std::printf("%.3f\n", double(nowNs() - startNs) / 1e6);
        std::fflush(stdout);
        QApplication::quit();
    });
    poll->start(1);
    return QApplication::exec();
}

// The processors the bench was given: its children run on them, and the watch of the display on
// another where there is one, so that watching takes nothing from the program watched.
struct Processors {
    cpu_set_t given{};
    std::optional<cpu_set_t> watcher;
};

Processors processors() {
    Processors p;
    sched_getaffinity(0, sizeof p.given, &p.given);
    cpu_set_t online{};
    for (int cpu = 0; cpu < int(sysconf(_SC_NPROCESSORS_ONLN)) && cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &p.given)) {
            CPU_SET(cpu, &online);
            p.watcher = online;
            break;
        }
    }
    return p;
}

// A block of the province map with the most detail near `around`: what the watch looks for.
struct Sample {
    static constexpr int Width = 16;
    static constexpr int Height = 4;
    static constexpr int MostMissed = Width * Height / 10;
    std::array<QRgb, Width * Height> pixels{};
};

Sample sampleOf(const QImage& picture, QPoint around) {
    Sample best;
    double bestSpread = -1;
    for (int by = around.y(); by < around.y() + 32; by += 4) {
        for (int bx = around.x(); bx < around.x() + 32; bx += 4) {
            Sample s;
            double sum = 0;
            double squares = 0;
            for (int y = 0; y < Sample::Height; ++y) {
                for (int x = 0; x < Sample::Width; ++x) {
                    const QRgb p = picture.pixel(bx + x, by + y) & 0xffffff;
                    s.pixels.at(std::size_t(y * Sample::Width + x)) = p;
                    const double grey = qGray(p);
                    sum += grey;
                    squares += grey * grey;
                }
            }
            const double n = Sample::Width * Sample::Height;
            const double spread = squares / n - (sum / n) * (sum / n);
            if (spread > bestSpread) {
                bestSpread = spread;
                best = s;
            }
        }
    }
    return best;
}

// Decoders differ a little in how they round and smooth colour: a pixel is the sample's where
// every channel is within this of it, and the sample is seen where nearly all its pixels are.
bool near(QRgb a, QRgb b) {
    constexpr int Slack = 16;
    return std::abs(qRed(a) - qRed(b)) <= Slack && std::abs(qGreen(a) - qGreen(b)) <= Slack &&
           std::abs(qBlue(a) - qBlue(b)) <= Slack;
}

// Whether some viewable top-level window shows `sample` within its first `reach` pixels each way.
bool displayShows(xcb_connection_t* connection, xcb_window_t root, const Sample& sample,
                  int reach) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
    if (tree == nullptr) {
        return false;
    }
    bool found = false;
    const xcb_window_t* windows = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, windows[i]), nullptr);
        const bool viewable =
            attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable) {
            continue;
        }
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, windows[i]), nullptr);
        if (geometry == nullptr) {
            continue;
        }
        const int width = std::min<int>(geometry->width, reach + Sample::Width);
        const int height = std::min<int>(geometry->height, reach + Sample::Height);
        std::free(geometry);
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, windows[i], 0,
                                              0, std::uint16_t(width), std::uint16_t(height), ~0u),
                                nullptr);
        if (image == nullptr) {
            continue;
        }
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
        const int stride = xcb_get_image_data_length(image) / 4 / std::max(1, height);
        for (int dy = 0; dy + Sample::Height <= height && !found; ++dy) {
            for (int dx = 0; dx + Sample::Width <= width && !found; ++dx) {
                int missed = 0;
                for (int y = 0; y < Sample::Height && missed <= Sample::MostMissed; ++y) {
                    for (int x = 0; x < Sample::Width && missed <= Sample::MostMissed; ++x) {
                        missed += near(data[(dy + y) * stride + dx + x],
                                       sample.pixels.at(std::size_t(y * Sample::Width + x)))
                                      ? 0
                                      : 1;
                    }
                }
                found = missed <= Sample::MostMissed;
            }
        }
        std::free(image);
    }
    std::free(tree);
    return found;
}

// Starts `argv` on the bench's own processors and watches the display until a window shows
// `sample`: the milliseconds that took, or nothing after ten seconds.
std::optional<double> watchStart(xcb_connection_t* connection, const Processors& cpus,
                                 std::vector<std::string> command, const Sample& sample,
                                 int reach) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    sched_setaffinity(0, sizeof cpus.given, &cpus.given);
    const std::int64_t begin = nowNs();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    if (cpus.watcher) {
        sched_setaffinity(0, sizeof *cpus.watcher, &*cpus.watcher);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::optional<double> seen;
    while (spawned == 0 && nowNs() - begin < 10'000'000'000) {
        if (displayShows(connection, root, sample, reach)) {
            seen = double(nowNs() - begin) / 1e6;
            break;
        }
    }
    if (spawned == 0) {
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
    }
    sched_setaffinity(0, sizeof cpus.given, &cpus.given);
    return seen;
}

// A program on the PATH, or nothing.
std::optional<std::string> onPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::string folders = path == nullptr ? "" : path;
    for (std::size_t from = 0; from <= folders.size();) {
        const std::size_t to = std::min(folders.find(':', from), folders.size());
        const std::string candidate = folders.substr(from, to - from) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        from = to + 1;
    }
    return std::nullopt;
}

// Runs this program again as a child in `mode` and returns what it printed.
std::string runChild(const char* self, const char* mode) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string start = std::to_string(nowNs());
    std::vector<char*> argv{const_cast<char*>(self), const_cast<char*>(mode),
                            const_cast<char*>(start.c_str()), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return {};
    }
    return output;
}

std::vector<double> numbers(const std::string& text) {
    std::vector<double> values;
    const char* at = text.c_str();
    char* end = nullptr;
    for (double value = std::strtod(at, &end); end != at; value = std::strtod(at, &end)) {
        values.push_back(value);
        at = end;
    }
    return values;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--start") {
        startNs = std::atoll(argv[2]);
        mark(Main);
        return runProgram(argc, argv);
    }
    if (argc == 3 && std::string(argv[1]) == "--decode") {
        return runDecode();
    }
    if (argc == 3 && std::string(argv[1]) == "--minimal-viewer") {
        return runMinimalViewer(argc, argv);
    }
    if (argc == 3 && std::string(argv[1]) == "--bare-window") {
        startNs = std::atoll(argv[2]);
        return runBareWindow(argc, argv);
    }
    const int Runs = argc == 2 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    const Processors cpus = processors();
    // What the watch looks for: the map's pixels where the program's view shows them at start
    // (the picture's top-left corner, inside the view's border), and where feh shows them (the
    // picture's middle, in a window of the screen's size at most).
    const QByteArray stream = provinceStream();
    const QImage province =
        velmora::app::decodeJpeg({reinterpret_cast<const unsigned char*>(stream.constData()),
                                  std::size_t(stream.size())},
                                 QStringLiteral("IC"))
            .image;
    const Sample programSample = sampleOf(province, {8, 8});
    // One connection, held for the whole bench: an X server that has lost its last client starts
    // itself afresh, and refuses connections meanwhile.
    xcb_connection_t* watch = xcb_connect(nullptr, nullptr);
    const bool watching = xcb_connection_has_error(watch) == 0;
    std::optional<std::string> feh = onPath("feh");
    std::optional<Sample> fehSample;
    char fehPicture[] = "/tmp/velmora-startup-XXXXXX.jpg";
    if (feh) {
        const int file = mkstemps(fehPicture, 4);
        const bool written =
            file >= 0 &&
            write(file, stream.constData(), std::size_t(stream.size())) == ssize_t(stream.size());
        if (file >= 0) {
            close(file);
        }
        if (written && watching) {
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(watch)).data;
            const int shownWidth = std::min<int>(province.width(), screen->width_in_pixels);
            const int shownHeight = std::min<int>(province.height(), screen->height_in_pixels);
            fehSample = sampleOf(province, {(province.width() - shownWidth) / 2 + 8,
                                            (province.height() - shownHeight) / 2 + 8});
        }
    }
    constexpr int Reach = 64;
    std::array<std::vector<double>, MarkCount> timeline;
    std::vector<double> firstFrames;
    std::vector<double> decodes;
    std::vector<double> resident;
    std::vector<double> viewerResident;
    std::vector<double> bareWindows;
    std::vector<double> programSeen;
    std::vector<double> fehSeen;
    for (int i = 0; i < Runs; ++i) {
        const std::vector<double> start = numbers(runChild(argv[0], "--start"));
        const std::vector<double> decode = numbers(runChild(argv[0], "--decode"));
        const std::vector<double> viewer = numbers(runChild(argv[0], "--minimal-viewer"));
        const std::vector<double> bare = numbers(runChild(argv[0], "--bare-window"));
        if (start.size() != MarkCount + 1 || decode.size() != 1 || viewer.size() != 1 ||
            bare.size() != 1) {
            std::fprintf(stderr, "startup_bench: run %d gave no figures\n", i + 1);
            return 1;
        }
        bareWindows.push_back(bare[0]);
        for (std::size_t m = 0; m < MarkCount; ++m) {
            if (start[m] >= 0) {
                timeline.at(m).push_back(start[m]);
            }
        }
        firstFrames.push_back(start[MapFrameAtDisplay]);
        resident.push_back(start[MarkCount]);
        decodes.push_back(decode[0]);
        viewerResident.push_back(viewer[0]);
        if (watching) {
            if (const auto seen =
                    watchStart(watch, cpus, {VELMORA_PROGRAM}, programSample, Reach)) {
                programSeen.push_back(*seen);
            }
            if (fehSample) {
                if (const auto seen =
                        watchStart(watch, cpus, {*feh, fehPicture}, *fehSample, Reach)) {
                    fehSeen.push_back(*seen);
                }
            }
        }
    }
    std::printf("where a start goes (median of %d starts, ms since the program was started):\n",
                Runs);
    for (std::size_t m = 0; m < MarkCount; ++m) {
        if (timeline.at(m).empty()) {
            std::printf("  %-32s   (none on this platform)\n", MarkNames.at(m));
        } else {
            std::printf("  %-32s %7.1f\n", MarkNames.at(m), median(timeline.at(m)));
        }
    }
    const double frameMs = median(firstFrames);
    const double decodeMs = median(decodes);
    std::printf("\nstart to the first map frame at the display (median of %d): %.1f ms\n", Runs,
                frameMs);
    std::printf("the province map's first decode in a fresh process (median of %d): %.1f ms\n",
                Runs, decodeMs);
    std::printf("ratio: %.2f\n", frameMs / decodeMs);
    const double bareMs = median(bareWindows);
    std::printf("\nthe smallest Qt window (a label alone), start to its first frame at the display "
                "(median of %d): %.1f ms, %.2f of the decode\n",
                Runs, bareMs, bareMs / decodeMs);
    if (!watching) {
        std::printf("\nfrom outside: no X display to watch\n");
    } else {
        std::printf("\nfrom outside: start until the display shows the province map's pixels%s\n",
                    cpus.watcher ? " (watched from a processor of its own)"
                                 : " (watched from the program's own processors)");
        const double programMs = median(programSeen);
        std::printf("  %-12s %7.1f ms (%zu of %d starts seen), %.2f of the decode\n", "velmora-map",
                    programMs, programSeen.size(), Runs, programMs / decodeMs);
        if (!feh) {
            std::printf("  %-12s not installed: not compared\n", "feh");
        } else {
            const double fehMs = median(fehSeen);
            std::printf("  %-12s %7.1f ms (%zu of %d starts seen); velmora-map / feh: %.2f\n",
                        "feh", fehMs, fehSeen.size(), Runs, programMs / fehMs);
            unlink(fehPicture);
        }
    }
    xcb_disconnect(watch);
    const double ours = median(resident);
    const double theirs = median(viewerResident);
    std::printf("\nresident memory, the province map shown: %.1f MiB; a minimal Qt viewer "
                "showing it: %.1f MiB; ratio %.2f\n",
                ours, theirs, ours / theirs);
    return 0;
}
