// The program started under tight limits of memory and open files, on a display of its own: it
// opens and answers, or says in one line why it cannot and ends with status 1; it never hangs,
// never ends on a signal and never shows a blank window without a word. Every wait is for a
// condition (a window shown, a line said, the process ended), with deadlines generous enough for
// a loaded machine of two cores.
#include "app/start/process_limits.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using velmora::app::NeededAddressSpaceMiB;
using velmora::app::NeededOpenFiles;

constexpr rlim_t MiB = rlim_t{1} << 20U;
// How long the program may take to show its window, to say why it cannot, or to close when
// asked; on an idle machine each takes a second or two.
constexpr int DeadlineMs = 120000;
// How often a wait looks again at a condition that cannot be waited on directly.
constexpr int LookAgainMs = 100;
// A hard limit left as it is, so that the program can raise its soft limit up to it.
constexpr rlim_t KeepHard = 0;
// The descriptors a child may be handed by its parent: past these none are looked at.
constexpr int MostInherited = 4096;

struct LimitCase {
    const char* name;
    int resource;
    rlim_t soft;
    rlim_t hard;
    // Empty: the window opens and answers; otherwise the start of the one line it says.
    QString line;
    // Descriptors the program inherits open beside standard input, output and error.
    int taken = 0;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// In the child between fork and exec: of the test's descriptors only those closed on exec stay,
// so that the program inherits the standard three alone, and the limit is set.
void inChild(int resource, rlimit limit) {
    for (int descriptor = 3; descriptor < MostInherited; ++descriptor) {
        const int flags = fcntl(descriptor, F_GETFD);
        if (flags != -1 && (flags & FD_CLOEXEC) == 0) {
            close(descriptor);
        }
    }
    setrlimit(resource, &limit);
}

// Opens descriptors 3, 4, ... up to the count given first, then runs the program in its place,
// as a parent that leaves its descriptors open to its children does.
constexpr const char* TakeDescriptors =
    R"(for ((i = 3; i < 3 + $1; i++)); do eval "exec $i</dev/null"; done; shift; exec "$@")";

// The program with its runtime folder in `runtime`, the limit set in the child alone.
void startUnder(QProcess& program, const LimitCase& c, const QTemporaryDir& runtime,
                const QStringList& arguments = {}, bool accessibility = true) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                       accessibility ? QStringLiteral("1") : QStringLiteral("0"));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }
    program.setProcessEnvironment(environment);
    const int resource = c.resource;
    rlimit limit{c.soft, c.hard};
    if (c.hard == KeepHard) {
        rlimit now{};
        getrlimit(resource, &now);
        limit.rlim_max = now.rlim_max;
    }
    program.setChildProcessModifier([resource, limit] { inChild(resource, limit); });
    if (c.taken == 0) {
        program.start(QStringLiteral(VELMORA_MAP_EXECUTABLE), arguments);
        return;
    }
    program.start(QStringLiteral("bash"),
                  QStringList{QStringLiteral("-c"), QString::fromLatin1(TakeDescriptors),
                              QStringLiteral("bash"), QString::number(c.taken),
                              QStringLiteral(VELMORA_MAP_EXECUTABLE)} +
                      arguments);
}

// Runs xdotool to its end, within the deadline; its output, or nothing when it failed.
std::optional<QString> xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(DeadlineMs)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLatin1(tool.readAllStandardOutput());
}

// The program's window once it is on screen, found by the process that owns it; empty when the
// program ended first, or the deadline passed.
QString windowOf(QProcess& program) {
    const QDeadlineTimer deadline(DeadlineMs);
    while (program.state() == QProcess::Running && !deadline.hasExpired()) {
        const std::optional<QString> found =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--pid"), QString::number(program.processId()),
                     QStringLiteral("--name"), QStringLiteral("^Map of Velmora$")});
        if (found && !found->trimmed().isEmpty()) {
            return found->section(QLatin1Char('\n'), 0, 0);
        }
        program.waitForFinished(LookAgainMs);
    }
    return {};
}

// Closes the window as its frame's close button does: the window manager asks the window to
// close, and only a window that answers does.
bool askToClose(const QString& window) {
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                    QStringLiteral("key"), QStringLiteral("alt+F4")})
        .has_value();
}

// Waits for the program to end; kills it when the deadline passes.
bool ends(QProcess& program) {
    if (program.state() == QProcess::NotRunning || program.waitForFinished(DeadlineMs)) {
        return true;
    }
    program.kill();
    program.waitForFinished();
    return false;
}

// The window is asked to close and must answer, ending with status 0.
void expectClosesWhenAsked(QProcess& program, const QString& window) {
    ASSERT_TRUE(askToClose(window)) << "the window could not be asked to close";
    ASSERT_TRUE(ends(program)) << "the window did not answer the request to close";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

// The program ended by itself, saying why in one line that starts with `line`.
void expectRefusedInOneLine(QProcess& program, const QString& line) {
    ASSERT_TRUE(ends(program)) << "still running after " << DeadlineMs << " ms";
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit)
        << "ended on a signal: " << err.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith(line)) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
}

class UnderLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(UnderLimits, OpensAndAnswersOrSaysWhyInOneLine) {
    const LimitCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.resource == RLIMIT_AS) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit";
    }
#endif
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcess program;
    startUnder(program, c, runtime);
    ASSERT_TRUE(program.waitForStarted(DeadlineMs));
    if (c.line.isEmpty()) {
        const QString window = windowOf(program);
        ASSERT_FALSE(window.isEmpty())
            << "no window: " << program.readAllStandardError().toStdString();
        expectClosesWhenAsked(program, window);
        return;
    }
    expectRefusedInOneLine(program, c.line);
}

const QString OutOfMemory = QStringLiteral("velmora-map: out of memory");
const QString TooFewFiles = QStringLiteral("velmora-map: too few open files allowed");
const QString TooFewFree = QStringLiteral("velmora-map: too few open files free");
constexpr rlim_t Files = NeededOpenFiles;

INSTANTIATE_TEST_SUITE_P(
    Limits, UnderLimits,
    ::testing::Values(
        LimitCase{"AddressSpaceOf300MiB", RLIMIT_AS, 300 * MiB, 300 * MiB, {}},
        LimitCase{"AddressSpaceItSaysItNeeds",
                  RLIMIT_AS,
                  NeededAddressSpaceMiB* MiB,
                  NeededAddressSpaceMiB* MiB,
                  {}},
        LimitCase{"AddressSpaceOf200MiB", RLIMIT_AS, 200 * MiB, 200 * MiB, OutOfMemory},
        LimitCase{"AddressSpaceOf150MiB", RLIMIT_AS, 150 * MiB, 150 * MiB, OutOfMemory},
        LimitCase{"AddressSpaceOf100MiB", RLIMIT_AS, 100 * MiB, 100 * MiB, OutOfMemory},
        LimitCase{"SixteenOpenFiles", RLIMIT_NOFILE, 16, 16, TooFewFiles},
        LimitCase{"SixteenOpenFilesUntilRaised", RLIMIT_NOFILE, 16, KeepHard, {}},
        // The boundary: the files it says it needs, none of them taken.
        LimitCase{"TheOpenFilesItSaysItNeeds", RLIMIT_NOFILE, Files, Files, {}, 0},
        LimitCase{"TheOpenFilesItNeedsOneTaken", RLIMIT_NOFILE, Files, Files, TooFewFree, 1},
        // With 52 taken GLib aborts making its wakeups; with 56 the window hangs for the display.
        LimitCase{"TheOpenFilesItNeeds52Taken", RLIMIT_NOFILE, Files, Files, TooFewFree, 52},
        LimitCase{"TheOpenFilesItNeeds56Taken", RLIMIT_NOFILE, Files, Files, TooFewFree, 56},
        LimitCase{"ManyOpenFilesAllButTenTaken", RLIMIT_NOFILE, 1024, 1024, TooFewFree, 1011}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the window shows more than one colour: drawn, not blank.
bool drawn(const QString& window) {
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(static_cast<WId>(window.toULongLong()))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        return false;
    }
    const QRgb first = shot.pixel(0, 0);
    for (int y = 0; y < shot.height(); y += 7) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); x += 7) {
            if (line[x] != first) {
                return true;
            }
        }
    }
    return false;
}

struct BigScreenCase {
    const char* name;
    QStringList arguments;
    // The window is made as large as the screen once it is shown.
    bool enlarge;
};

void PrintTo(const BigScreenCase& c, std::ostream* os) { *os << c.name; }

class OnABigScreen : public ::testing::TestWithParam<BigScreenCase> {};

// A window as large as an 8K screen needs a drawing surface of 130 MiB beside everything else:
// under the address space the program says it needs, it either draws, or says that memory ran
// out and ends with status 1, whatever is done in it.
TEST_P(OnABigScreen, DrawsOrSaysMemoryRanOut) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit";
#endif
    constexpr int BigWidth = 7680;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < BigWidth) {
        GTEST_SKIP() << "this test wants an 8K screen (run it with VELMORA_TEST_SCREEN=7680x4320)";
    }
    const BigScreenCase& c = GetParam();
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcess program;
    const LimitCase limit{
        c.name, RLIMIT_AS, NeededAddressSpaceMiB * MiB, NeededAddressSpaceMiB * MiB, {}};
    startUnder(program, limit, runtime, c.arguments, false);
    ASSERT_TRUE(program.waitForStarted(DeadlineMs));
    const QString window = windowOf(program);
    if (!window.isEmpty()) {
        if (c.enlarge) {
            xdotool({QStringLiteral("windowsize"), window, QStringLiteral("100%"),
                     QStringLiteral("100%")});
        }
        // Zoomed out, the finder open, a name typed and its first match chosen; a program that
        // ended meanwhile takes no more keys.
        const QList<QStringList> steps{
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
             QStringLiteral("key"), QStringLiteral("ctrl+minus"), QStringLiteral("ctrl+f")},
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
             QStringLiteral("chapel")},
            {QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")}};
        for (const QStringList& step : steps) {
            if (program.state() != QProcess::Running) {
                break;
            }
            xdotool(step);
        }
        const QDeadlineTimer deadline(DeadlineMs);
        while (program.state() == QProcess::Running && !drawn(window) && !deadline.hasExpired()) {
            program.waitForFinished(LookAgainMs);
        }
        if (program.state() == QProcess::Running) {
            ASSERT_TRUE(drawn(window)) << "a blank window, and no word why";
            expectClosesWhenAsked(program, window);
            return;
        }
    }
    ASSERT_TRUE(ends(program));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit)
        << "ended on a signal: " << err.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
    EXPECT_EQ(err.toStdString(), (OutOfMemory + QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Screen, OnABigScreen,
    ::testing::Values(BigScreenCase{"AskedAsLargeAsTheScreen",
                                    {QStringLiteral("-geometry"), QStringLiteral("7680x4320")},
                                    false},
                      BigScreenCase{"MadeAsLargeAsTheScreenOnceShown", {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
