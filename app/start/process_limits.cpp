#include "app/start/process_limits.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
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

// Qt does not stop when a thread cannot be started or a picture cannot be allocated: it warns,
// and then waits for the thread forever, or draws nothing. The JPEG library's complaint comes
// through the picture holders' warning.
bool saysOutOfMemory(const QString& message) {
    return message.startsWith(QLatin1String("QThread::start: Thread creation error")) ||
           message.contains(QLatin1String("out of memory"), Qt::CaseInsensitive) ||
           message.contains(QLatin1String("Insufficient memory"));
}

QtMessageHandler qtHandler = nullptr;
std::terminate_handler previousTerminate = nullptr;

void outOfMemoryHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (saysOutOfMemory(message)) {
        outOfMemory();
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

} // namespace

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
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= NeededOpenFiles) {
        return {};
    }
    return "too few open files allowed: the window needs " + std::to_string(NeededOpenFiles) +
           ", the limit allows " + std::to_string(files.rlim_cur);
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
