// What a user waits for at start: the time from starting the program to the first frame with the
// province map at the display, against what the same picture costs elsewhere: its first decode by
// TurboJPEG in a fresh process, feh showing it, and a minimal Qt viewer showing it, all of them
// for the province map's whole picture in its progressive form, the form the program stored it in
// until now. Each start prints where its time went, and the resident memory with the province map
// shown is set beside the minimal viewer's.
//
// The bench starts itself as a child process for each run, so the times count from the moment the
// program is started. In the child it stands between the program and its libraries: the display
// connection, the frames sent to the X server and the decoder's rows are seen as they happen,
// without a change to the program.
//
// The built program, other builds of it named on the command line, feh where it is installed and
// the minimal viewer are also timed from outside: the bench starts each and watches the display
// until a window shows the province map's pixels. Each is started in two ways, taking turns which
// comes first in a round: right after another start, and after an idle second in which another
// program has taken 300 MiB of fresh memory, as a start on a desktop in use comes. The smallest Qt
// window, a label alone, is timed to its first frame too: no start of a Qt program comes sooner.
#include "app/start/Project1.h"
#include "app/window/TForm1.h"
#include "app/window/map_view.h"
#include "app/window/window_probe.h"
#include "assets/pictures.h"
#include "bench_figures.h"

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
#include <sys/mman.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using velmora::bench::median;
using velmora::bench::percentile;
using velmora::bench::statusMiB;

// Rounds measured, unless the command line asks for another number: enough for a 90th percentile
// to be more than the slowest start, in under five minutes on two processors.
constexpr int DefaultRuns = 20;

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
    FirstRowsDecoded,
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
    "first rows decoded",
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
    if (startNs != 0 && read > 0) {
        mark(FirstRowsDecoded);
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

// The event loop's time after the first map frame, for what the program does next to settle.
constexpr int SettleMs = 300;

// The memory the program holds once the map frame is at the display and the program has settled:
// what it has decoded by then, in view and around it, with nothing asked of it.
void reportWhenSettled(velmora::app::TForm1& form) {
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [poll] {
        if (!marked(MapFrameAtDisplay)) {
            return;
        }
        poll->stop();
        QTimer::singleShot(SettleMs, [] {
            printMarks(statusMiB("VmRSS:"));
            QApplication::quit();
        });
    });
    poll->start(1);
}

int runProgram(int argc, char** argv) {
    qAddPreRoutine(markApplicationMade);
    return velmora::app::Project1(argc, argv, [](velmora::app::TForm1& form) {
        mark(WindowBuilt);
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

// A file's bytes; empty where it cannot be read.
QByteArray fileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return {bytes.data(), qsizetype(bytes.size())};
}

// A JPEG stream decoded by TurboJPEG into 32-bit pixels (blue, green, red, unused: the byte order
// of a QImage::Format_RGB32); null where it cannot be decoded.
QImage turboDecode(const QByteArray& stream) {
    tjhandle decoder = tjInitDecompress();
    const auto* bytes = reinterpret_cast<const unsigned char*>(stream.constData());
    const auto size = static_cast<unsigned long>(stream.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colours = 0;
    QImage picture;
    if (decoder != nullptr &&
        tjDecompressHeader3(decoder, bytes, size, &width, &height, &subsampling, &colours) == 0) {
        picture = QImage(width, height, QImage::Format_RGB32);
        if (tjDecompress2(decoder, bytes, size, picture.bits(), width, int(picture.bytesPerLine()),
                          height, TJPF_BGRX, 0) != 0) {
            picture = QImage();
        }
    }
    if (decoder != nullptr) {
        tjDestroy(decoder);
    }
    return picture;
}

// What a fresh process takes to decode the province map: TurboJPEG's first decode of the stream
// embedded in the program, or of the file at `path`. It prints the milliseconds from the moment it
// was started to the end of the decode, and to its main().
int runDecode(std::int64_t startedNs, const char* path) {
    const std::int64_t mainNs = nowNs();
    const QByteArray stream = std::string(path) == "embedded" ? provinceStream() : fileBytes(path);
    const QImage picture = turboDecode(stream);
    const std::int64_t endNs = nowNs();
    std::printf("%.3f %.3f\n", double(endNs - startedNs) / 1e6, double(mainNs - startedNs) / 1e6);
    return picture.isNull() ? 1 : 0;
}

// The smallest Qt program that shows the picture at `path`: Qt's own reader, a label in a scroll
// area of the window's size. It prints its resident memory once the picture is shown, unless it
// is to `stay` for the display to be watched.
int runMinimalViewer(int argc, char** argv, const char* path, bool stay) {
    QApplication application(argc, argv);
    QScrollArea area;
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(QImage::fromData(fileBytes(path), "JPEG")));
    area.setWidget(label);
    area.resize(646, 610);
    area.show();
    if (!stay) {
        QTimer::singleShot(0, [] {
            QTimer::singleShot(100, [] {
                std::printf("%.2f\n", statusMiB("VmRSS:"));
                std::fflush(stdout);
                QApplication::quit();
            });
        });
    }
    return QApplication::exec();
}

// Another program's work between two starts: memory of its own, each page written once, then
// given back as it exits.
constexpr std::size_t TouchedBytes = std::size_t{300} << 20;

int runTouch() {
    void* memory =
        mmap(nullptr, TouchedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return 1;
    }
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* bytes = static_cast<volatile unsigned char*>(memory);
    for (std::size_t at = 0; at < TouchedBytes; at += page) {
        bytes[at] = 1;
    }
    munmap(memory, TouchedBytes);
    return 0;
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

// Paints the whole screen plainly. A window mapped without a background of its own, as a Qt
// window is, over a root window without one either, shows what the screen held there until its
// program draws: the map's pixels left by a program gone before would be seen at once.
void wipeScreen(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t cover = xcb_generate_id(connection);
    const std::array<std::uint32_t, 2> values{screen->black_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen->root, 0, 0,
                      screen->width_in_pixels, screen->height_in_pixels, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values.data());
    xcb_map_window(connection, cover);
    xcb_destroy_window(connection, cover);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Starts `argv` on the bench's own processors and watches the display until a window shows
// `sample`: the milliseconds that took, or nothing after ten seconds. A window of a program gone
// just before can stay at the display for a moment, until the X server has seen its client leave:
// the start waits for the display to show the sample no more, then wipes the screen.
std::optional<double> watchStart(xcb_connection_t* connection, const Processors& cpus,
                                 std::vector<std::string> command, const Sample& sample,
                                 int reach) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    constexpr std::int64_t LongestClearingNs = 2'000'000'000;
    for (const std::int64_t clearing = nowNs();
         displayShows(connection, root, sample, reach) && nowNs() - clearing < LongestClearingNs;) {
        usleep(1000);
    }
    wipeScreen(connection);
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

// Runs this program again as a child in `mode`, told the moment it was started and given `words`
// after it, and returns what it printed; empty where it failed.
std::string runChild(const char* self, const char* mode,
                     const std::vector<std::string>& words = {}) {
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
                            const_cast<char*>(start.c_str())};
    for (const std::string& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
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

// The province map's stream in its progressive form, the form the program stored until now: the
// embedded stream's coefficients unchanged, written again in four scans (the DC of all three
// components, then each component's AC in one scan of its own) with optimised Huffman tables. A
// stream that is progressive already comes out in the same form. Empty where the stream is not
// one of three components.
QByteArray progressiveForm(const QByteArray& stream) {
    jpeg_decompress_struct source{};
    jpeg_error_mgr sourceErrors{};
    source.err = jpeg_std_error(&sourceErrors);
    jpeg_create_decompress(&source);
    jpeg_mem_src(&source, reinterpret_cast<const unsigned char*>(stream.constData()),
                 static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&source, TRUE);
    if (source.num_components != 3) {
        jpeg_destroy_decompress(&source);
        return {};
    }
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&source);
    jpeg_compress_struct target{};
    jpeg_error_mgr targetErrors{};
    target.err = jpeg_std_error(&targetErrors);
    jpeg_create_compress(&target);
    unsigned char* written = nullptr;
    unsigned long writtenSize = 0;
    jpeg_mem_dest(&target, &written, &writtenSize);
    jpeg_copy_critical_parameters(&source, &target);
    static const std::array<jpeg_scan_info, 4> script{{
        {3, {0, 1, 2, 0}, 0, 0, 0, 0},
        {1, {0, 0, 0, 0}, 1, 63, 0, 0},
        {1, {1, 0, 0, 0}, 1, 63, 0, 0},
        {1, {2, 0, 0, 0}, 1, 63, 0, 0},
    }};
    target.scan_info = script.data();
    target.num_scans = int(script.size());
    target.optimize_coding = TRUE;
    jpeg_write_coefficients(&target, coefficients);
    jpeg_finish_compress(&target);
    jpeg_destroy_compress(&target);
    jpeg_finish_decompress(&source);
    jpeg_destroy_decompress(&source);
    QByteArray form(reinterpret_cast<const char*>(written), qsizetype(writtenSize));
    std::free(written);
    return form;
}

// Whether a JPEG stream's frame is progressive.
bool isProgressive(const QByteArray& stream) {
    jpeg_decompress_struct header{};
    jpeg_error_mgr errors{};
    header.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&header);
    jpeg_mem_src(&header, reinterpret_cast<const unsigned char*>(stream.constData()),
                 static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&header, TRUE);
    const bool progressive = jpeg_has_multiple_scans(&header) != 0 && header.progressive_mode != 0;
    jpeg_destroy_decompress(&header);
    return progressive;
}

// A file of the system's temporary folder holding `bytes`, removed when it goes.
class TemporaryFile {
public:
    explicit TemporaryFile(const QByteArray& bytes) {
        const int file = mkstemps(path_.data(), 4);
        ok_ = file >= 0 &&
              write(file, bytes.constData(), std::size_t(bytes.size())) == ssize_t(bytes.size());
        if (file >= 0) {
            close(file);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { unlink(path_.c_str()); }
    bool ok() const { return ok_; }
    const std::string& path() const { return path_; }

private:
    std::string path_ = "/tmp/velmora-startup-XXXXXX.jpg";
    bool ok_ = false;
};

// The two ways a start is made, each round taking its turn which comes first.
enum Kind : std::size_t { BackToBack, AfterGap, KindCount };

constexpr std::array<const char*, KindCount> KindNames{"back-to-back", "after a gap"};

// The idle time before a start after a gap, before the other program takes its memory.
constexpr useconds_t GapUs = 1'000'000;

// The times of one program's starts, by kind, and how many of them were tried.
struct Series {
    explicit Series(std::string name) : label(std::move(name)) {}

    std::string label;
    std::array<std::vector<double>, KindCount> times;
    int tried = 0;

    std::vector<double> all() const {
        std::vector<double> both = times.at(BackToBack);
        both.insert(both.end(), times.at(AfterGap).begin(), times.at(AfterGap).end());
        return both;
    }
};

// One row of the table: median and 90th percentile of each kind, of all, and how many were seen.
void printSeries(const Series& series) {
    std::printf("  %-26s", series.label.c_str());
    for (const std::vector<double>& times : series.times) {
        std::printf(" %8.1f %8.1f", median(times), percentile(times, 0.9));
    }
    const std::vector<double> all = series.all();
    std::printf(" %8.1f %8.1f %7.2f   %zu of %d\n", median(all), percentile(all, 0.9),
                percentile(all, 0.9) / median(all), all.size(), series.tried);
}

void printSeriesHeader() {
    std::printf("  %-26s %17s %17s %17s\n", "", KindNames.at(BackToBack), KindNames.at(AfterGap),
                "all starts");
    std::printf("  %-26s", "");
    for (std::size_t kind = 0; kind <= KindCount; ++kind) {
        std::printf(" %8s %8s", "median", "p90");
    }
    std::printf(" %7s   %s\n", "p90/med", "seen");
}

// What the command line asks for: how many rounds, and other builds of the program to time.
struct Options {
    int runs = DefaultRuns;
    std::vector<std::pair<std::string, std::string>> also;
};

std::optional<Options> options(int argc, char** argv) {
    Options chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--also" && i + 1 < argc) {
            const std::string named = argv[++i];
            const std::size_t equals = named.find('=');
            if (equals == std::string::npos || equals == 0 ||
                access(named.c_str() + equals + 1, X_OK) != 0) {
                return std::nullopt;
            }
            chosen.also.emplace_back(named.substr(0, equals), named.substr(equals + 1));
        } else if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
            chosen.runs = std::max(1, std::atoi(word.c_str()));
        } else {
            return std::nullopt;
        }
    }
    return chosen;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 3 ? argv[1] : "";
    if (mode == "--start" && argc == 3) {
        startNs = std::atoll(argv[2]);
        mark(Main);
        return runProgram(argc, argv);
    }
    if (mode == "--decode" && argc == 4) {
        return runDecode(std::atoll(argv[2]), argv[3]);
    }
    if (mode == "--minimal-viewer" && (argc == 4 || argc == 5)) {
        return runMinimalViewer(argc, argv, argv[3], argc == 5);
    }
    if (mode == "--bare-window" && argc == 3) {
        startNs = std::atoll(argv[2]);
        return runBareWindow(argc, argv);
    }
    if (mode == "--touch" && argc == 3) {
        return runTouch();
    }
    const std::optional<Options> chosen = options(argc, argv);
    if (!chosen) {
        std::fprintf(stderr, "usage: startup_bench [ROUNDS] [--also LABEL=PROGRAM]...\n");
        return 2;
    }
    const int Runs = chosen->runs;
    const Processors cpus = processors();
    const QByteArray stream = provinceStream();
    const QByteArray progressive = progressiveForm(stream);
    const TemporaryFile progressiveFile(progressive);
    const QImage province = turboDecode(stream);
    if (progressive.isEmpty() || !progressiveFile.ok() || province.isNull() ||
        turboDecode(progressive) != province) {
        std::fprintf(stderr, "startup_bench: the province map's progressive form was not made\n");
        return 1;
    }
    std::printf("the province map, %d x %d: %.2f MiB as embedded (%s), %.2f MiB in its progressive "
                "form\n\n",
                province.width(), province.height(), double(stream.size()) / (1 << 20),
                isProgressive(stream) ? "progressive" : "baseline",
                double(progressive.size()) / (1 << 20));
    std::fflush(stdout);
    // What the watch looks for: the map's pixels where the program's view and the minimal viewer
    // show them at start (the picture's top-left corner, inside the view's border), and where feh
    // shows them (the picture's middle, in a window of the screen's size at most).
    const Sample programSample = sampleOf(province, {8, 8});
    // One connection, held for the whole bench: an X server that has lost its last client starts
    // itself afresh, and refuses connections meanwhile.
    xcb_connection_t* watch = xcb_connect(nullptr, nullptr);
    const bool watching = xcb_connection_has_error(watch) == 0;
    const std::optional<std::string> feh = onPath("feh");
    std::optional<Sample> fehSample;
    if (feh && watching) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(watch)).data;
        const int shownWidth = std::min<int>(province.width(), screen->width_in_pixels);
        const int shownHeight = std::min<int>(province.height(), screen->height_in_pixels);
        fehSample = sampleOf(province, {(province.width() - shownWidth) / 2 + 8,
                                        (province.height() - shownHeight) / 2 + 8});
    }
    constexpr int Reach = 64;

    // The programs timed from outside, in the order each kind of start takes them in the first
    // round.
    struct Watched {
        Series series;
        std::vector<std::string> command;
        const Sample* sample;
    };
    std::vector<Watched> watched;
    if (watching) {
        watched.push_back({Series("velmora-map"), {VELMORA_PROGRAM}, &programSample});
        for (const auto& [label, program] : chosen->also) {
            watched.push_back({Series(label), {program}, &programSample});
        }
        if (fehSample) {
            watched.push_back({Series("feh"), {*feh, progressiveFile.path()}, &*fehSample});
        }
        watched.push_back({Series("minimal viewer"),
                           {argv[0], "--minimal-viewer", "0", progressiveFile.path(), "--stay"},
                           &programSample});
    }
    // The builds of the program come first, then feh where it is watched, the minimal viewer last.
    const std::size_t programsWatched = watching ? 1 + chosen->also.size() : 0;
    Series progressiveDecodes("first decode, progressive");
    std::vector<double> progressiveToMain;
    std::vector<double> embeddedDecodes;

    std::array<std::vector<double>, MarkCount> timeline;
    std::vector<double> firstFrames;
    std::vector<double> resident;
    std::vector<double> viewerResident;
    std::vector<double> bareWindows;
    for (int i = 0; i < Runs; ++i) {
        const std::vector<double> start = numbers(runChild(argv[0], "--start"));
        const std::vector<double> viewer =
            numbers(runChild(argv[0], "--minimal-viewer", {progressiveFile.path()}));
        const std::vector<double> bare = numbers(runChild(argv[0], "--bare-window"));
        const std::vector<double> embedded = numbers(runChild(argv[0], "--decode", {"embedded"}));
        if (start.size() != MarkCount + 1 || viewer.size() != 1 || bare.size() != 1 ||
            embedded.size() != 2) {
            std::fprintf(stderr, "startup_bench: round %d gave no figures\n", i + 1);
            return 1;
        }
        for (std::size_t m = 0; m < MarkCount; ++m) {
            if (start[m] >= 0) {
                timeline.at(m).push_back(start[m]);
            }
        }
        firstFrames.push_back(start[MapFrameAtDisplay]);
        resident.push_back(start[MarkCount]);
        viewerResident.push_back(viewer[0]);
        bareWindows.push_back(bare[0]);
        embeddedDecodes.push_back(embedded[0]);

        for (const Kind kind :
             i % 2 == 0 ? std::array{BackToBack, AfterGap} : std::array{AfterGap, BackToBack}) {
            const auto beforeStart = [&] {
                if (kind == AfterGap) {
                    usleep(GapUs);
                    runChild(argv[0], "--touch");
                }
            };
            // Each round another program goes first: what ran just before a start is nobody's
            // for good.
            for (std::size_t n = 0; n < watched.size(); ++n) {
                Watched& program = watched.at((n + std::size_t(i)) % watched.size());
                beforeStart();
                ++program.series.tried;
                if (const auto seen =
                        watchStart(watch, cpus, program.command, *program.sample, Reach)) {
                    program.series.times.at(kind).push_back(*seen);
                }
            }
            beforeStart();
            ++progressiveDecodes.tried;
            const std::vector<double> decode =
                numbers(runChild(VELMORA_TURBO_DECODE, "--decode", {progressiveFile.path()}));
            if (decode.size() == 2) {
                progressiveDecodes.times.at(kind).push_back(decode[0]);
                progressiveToMain.push_back(decode[1]);
            }
        }
    }
    xcb_disconnect(watch);

    std::printf("where a start goes (median of %d starts, ms since the program was started):\n",
                Runs);
    for (std::size_t m = 0; m < MarkCount; ++m) {
        if (timeline.at(m).empty()) {
            std::printf("  %-32s   (not reached in these starts)\n", MarkNames.at(m));
        } else {
            std::printf("  %-32s %7.1f\n", MarkNames.at(m), median(timeline.at(m)));
        }
    }
    const double frameMs = median(firstFrames);
    const double decodeMs = median(progressiveDecodes.all());
    std::printf("\nstart to the first map frame at the display (median of %d): %.1f ms, %.2f of "
                "the progressive form's first decode\n",
                Runs, frameMs, frameMs / decodeMs);
    const double bareMs = median(bareWindows);
    std::printf("the smallest Qt window (a label alone), start to its first frame at the display "
                "(median of %d): %.1f ms, %.2f of that decode\n",
                Runs, bareMs, bareMs / decodeMs);

    std::printf("\nfrom outside, ms from the start (back-to-back: right after another start; after "
                "a gap: %.0f s idle,\nthen another program takes %zu MiB of fresh memory):\n",
                double(GapUs) / 1e6, TouchedBytes >> 20);
    printSeriesHeader();
    if (!watching) {
        std::printf(
            "  until the province map's pixels are at the display: no X display to watch\n");
    } else {
        std::printf("  until the display shows the province map's pixels%s:\n",
                    cpus.watcher ? " (watched from a processor of its own)"
                                 : " (watched from the program's own processors)");
        for (const Watched& program : watched) {
            printSeries(program.series);
        }
        if (!feh) {
            std::printf("  %-26s not installed: not compared\n", "feh");
        }
    }
    std::printf("  until TurboJPEG has decoded the whole picture in a fresh process:\n");
    printSeries(progressiveDecodes);
    std::printf("  (of which %.1f ms before its main(), the median)\n", median(progressiveToMain));
    std::printf("  %-26s %8.1f %8.1f   (back-to-back only)\n", "first decode, as embedded",
                median(embeddedDecodes), percentile(embeddedDecodes, 0.9));

    std::printf("\nratios over all starts (from outside):\n");
    std::vector<const Watched*> ours;
    for (std::size_t n = 0; n < programsWatched; ++n) {
        ours.push_back(&watched.at(n));
    }
    const Watched* fehShown = fehSample ? &watched.at(programsWatched) : nullptr;
    const Watched* viewerShown = watching ? &watched.back() : nullptr;
    if (!ours.empty()) {
        std::printf("  %-46s", "");
        for (const Watched* program : ours) {
            std::printf(" %14s", program->series.label.c_str());
        }
        std::printf("\n");
    }
    const auto ratioRow = [&](const char* name, double referenceMs) {
        std::printf("  %-46s", name);
        for (const Watched* program : ours) {
            std::printf(" %14.2f", median(program->series.all()) / referenceMs);
        }
        std::printf("\n");
    };
    if (ours.empty()) {
        std::printf("  none: no X display to watch\n");
    } else {
        ratioRow("median / the progressive form's first decode", decodeMs);
        if (fehShown != nullptr) {
            ratioRow("median / feh's median", median(fehShown->series.all()));
        } else {
            std::printf("  %-46s feh not installed\n", "median / feh's median");
        }
        if (viewerShown != nullptr) {
            ratioRow("median / the minimal viewer's median", median(viewerShown->series.all()));
        }
        std::printf("  %-46s", "p90 / median");
        for (const Watched* program : ours) {
            const std::vector<double> all = program->series.all();
            std::printf(" %14.2f", percentile(all, 0.9) / median(all));
        }
        std::printf("\n");
    }

    const double oursMiB = median(resident);
    const double theirsMiB = median(viewerResident);
    std::printf("\nresident memory, the province map shown and %d ms settled: %.1f MiB; the "
                "minimal Qt viewer showing its progressive form: %.1f MiB; ratio %.2f\n",
                SettleMs, oursMiB, theirsMiB, oursMiB / theirsMiB);
    return 0;
}
