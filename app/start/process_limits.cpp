#include "app/start/process_limits.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <new>
#include <pthread.h>
#include <string_view>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora::app {
namespace {

constexpr std::uint64_t MiB = std::uint64_t{1} << 20U;

// Written with write(2) alone: the allocator may be what has run out.
[[noreturn]] void outOfMemory() {
    constexpr std::string_view Line = "velmora-map: out of memory\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, Line.data(), Line.size());
    std::_Exit(1);
}

// The backing store falls back to ordinary memory when it cannot map a segment shared with the X
// server; whether that held is seen where the window paints, so the warning alone says nothing.
bool saysSharedSegmentFailed(const QMessageLogContext& context, const QString& message) {
    return context.category != nullptr && std::string_view(context.category) == "qt.qpa.xcb" &&
           message.startsWith(QLatin1String("failed to mmap segment from X server"));
}

QtMessageHandler qtHandler = nullptr;
std::terminate_handler previousTerminate = nullptr;

void outOfMemoryHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (saysOutOfMemory(message)) {
        outOfMemory();
    }
    if (saysSharedSegmentFailed(context, message)) {
        return;
    }
    if (qtHandler != nullptr) {
        qtHandler(type, context, message);
    }
}

// An allocation or a thread start that throws and is caught nowhere.
[[noreturn]] void unhandledException() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            outOfMemory();
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::resource_unavailable_try_again ||
                error.code() == std::errc::not_enough_memory) {
                outOfMemory();
            }
        } catch (...) {
        }
    }
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

// A window's paint events come after its backing store was sized for the repaint: where the store
// has a size but its picture could not be allocated, there is nothing to paint into, and Qt would
// paint into nothing (warning on every call, and crashing in some widgets) or show a blank window.
class DrawingSurfaceWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
                checkSurfaceOf(*widget);
            }
        }
        return false;
    }

private:
    static void checkSurfaceOf(const QWidget& widget) {
        // Before a window is first exposed its store may have a size and no picture yet: on
        // Wayland the picture is made when the first repaint begins.
        const QWindow* const handle = widget.window()->windowHandle();
        QBackingStore* const store = widget.backingStore();
        if (handle == nullptr || !handle->isExposed() || store == nullptr ||
            store->size().isEmpty()) {
            return;
        }
        const QPaintDevice* const device = store->paintDevice();
        if (device == nullptr || (device->devType() == QInternal::Image &&
                                  static_cast<const QImage*>(device)->isNull())) {
            outOfMemory();
        }
    }
};

// The descriptors open now: the entries of /proc/self/fd less the one reading them, or where
// that folder is missing, each descriptor below the limit asked for.
std::uint64_t openDescriptors(rlim_t limit) {
    if (DIR* const folder = opendir("/proc/self/fd")) {
        std::uint64_t entries = 0;
        while (const dirent* entry = readdir(folder)) {
            if (entry->d_name[0] != '.') {
                ++entries;
            }
        }
        closedir(folder);
        return entries > 0 ? entries - 1 : 0;
    }
    std::uint64_t open = 0;
    for (rlim_t descriptor = 0; descriptor < limit; ++descriptor) {
        if (fcntl(static_cast<int>(descriptor), F_GETFD) != -1) {
            ++open;
        }
    }
    return open;
}

} // namespace

// Qt does not stop when a thread cannot be started or a picture cannot be allocated: it warns,
// and then waits for the thread forever, or draws nothing. The JPEG library's complaint comes
// through the picture holders' warning.
bool saysOutOfMemory(const QString& message) {
    return message.startsWith(QLatin1String("QThread::start: Thread creation error")) ||
           message.contains(QLatin1String("out of memory"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("Insufficient memory"));
}

void boundMemoryReservations() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, MallocArenas);
#endif
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        if (pthread_attr_setstacksize(&attributes, WorkerStackBytes) == 0) {
            pthread_setattr_default_np(&attributes);
        }
        pthread_attr_destroy(&attributes);
    }
}

void endOnOutOfMemory() {
    std::set_new_handler(outOfMemory);
    previousTerminate = std::set_terminate(unhandledException);
    qtHandler = qInstallMessageHandler(outOfMemoryHandler);
}

void endOnMissingDrawingSurface(QCoreApplication& application) {
    application.installEventFilter(new DrawingSurfaceWatch(&application));
}

std::string addressSpaceProblem(std::uint64_t limitBytes) {
    if (limitBytes >= NeededAddressSpaceMiB * MiB) {
        return {};
    }
    return "out of memory: the window needs " + std::to_string(NeededAddressSpaceMiB) +
           " MiB of address space, the limit allows " + std::to_string(limitBytes / MiB);
}

std::string raiseOpenFilesLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) {
        return {};
    }
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) {
            getrlimit(RLIMIT_NOFILE, &files);
        }
    }
    if (files.rlim_cur == RLIM_INFINITY) {
        return {};
    }
    if (files.rlim_cur < NeededOpenFiles) {
        return "too few open files allowed: the window needs " + std::to_string(NeededOpenFiles) +
               ", the limit allows " + std::to_string(files.rlim_cur);
    }
    const std::uint64_t open = openDescriptors(files.rlim_cur);
    const std::uint64_t free = open < files.rlim_cur ? files.rlim_cur - open : 0;
    if (free >= NeededFreeFiles) {
        return {};
    }
    return "too few open files free: the window needs " + std::to_string(NeededFreeFiles) +
           " of its own, the limit of " + std::to_string(files.rlim_cur) + " leaves " +
           std::to_string(free) + " beside the " + std::to_string(open) + " already open";
}

std::string limitsProblem() {
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
        if (std::string problem = addressSpaceProblem(space.rlim_cur); !problem.empty()) {
            return problem;
        }
    }
    return raiseOpenFilesLimit();
}

} // namespace velmora::app
