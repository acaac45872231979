// The program started under tight limits of memory and open files, on a display of its own with
// the accessibility bus: it opens and answers, or says in one line why it cannot and ends with
// status 1; it never hangs.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace {

constexpr rlim_t MiB = rlim_t{1} << 20U;
// How long a refusal may take, and how long the window may take to show.
constexpr int RefusalMs = 10000;
constexpr int ShowMs = 30000;
constexpr int CloseMs = 10000;
// A hard limit left as it is, so that the program can raise its soft limit up to it.
constexpr rlim_t KeepHard = 0;

struct LimitCase {
    const char* name;
    int resource;
    rlim_t soft;
    rlim_t hard;
    // Empty: the window opens and answers; otherwise the start of the one line it says.
    QString line;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// The program with the accessibility bridge on, as under a screen reader, and the limit set
// in the child alone.
void startUnder(QProcess& program, const LimitCase& c) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    const int resource = c.resource;
    rlimit limit{c.soft, c.hard};
    if (c.hard == KeepHard) {
        rlimit now{};
        getrlimit(resource, &now);
        limit.rlim_max = now.rlim_max;
    }
    program.setChildProcessModifier([resource, limit] { setrlimit(resource, &limit); });
    program.start(QStringLiteral(VELMORA_MAP_EXECUTABLE), {});
}

// The program's window, once it is on screen, found by the process that owns it.
QString windowOf(const QProcess& program) {
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"),
                  QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(program.processId()), QStringLiteral("--name"),
                  QStringLiteral("^Map of Velmora$")});
    if (!search.waitForFinished(ShowMs)) {
        search.kill();
        search.waitForFinished();
        return {};
    }
    return QString::fromLatin1(search.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

// Closes the window as its frame's close button does: the window manager asks the window to
// close, and only a window that answers does.
bool askToClose(const QString& window) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                              QStringLiteral("key"), QStringLiteral("alt+F4")}) == 0;
}

class UnderLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(UnderLimits, OpensAndAnswersOrSaysWhyInOneLine) {
    const LimitCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.resource == RLIMIT_AS) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit";
    }
#endif
    QProcess program;
    startUnder(program, c);
    ASSERT_TRUE(program.waitForStarted());
    if (c.line.isEmpty()) {
        const QString window = windowOf(program);
        ASSERT_FALSE(window.isEmpty()) << "no window within " << ShowMs
                                       << " ms: " << program.readAllStandardError().toStdString();
        ASSERT_TRUE(askToClose(window));
        const bool closed = program.waitForFinished(CloseMs);
        if (!closed) {
            program.kill();
            program.waitForFinished();
        }
        ASSERT_TRUE(closed) << "the window did not answer the request to close";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        return;
    }
    const bool ended = program.waitForFinished(RefusalMs);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    ASSERT_TRUE(ended) << "still running after " << RefusalMs << " ms";
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(err.startsWith(c.line)) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
}

const QString OutOfMemory = QStringLiteral("velmora-map: out of memory");
const QString TooFewFiles = QStringLiteral("velmora-map: too few open files allowed");

INSTANTIATE_TEST_SUITE_P(
    Limits, UnderLimits,
    ::testing::Values(
        LimitCase{"AddressSpaceOf300MiB", RLIMIT_AS, 300 * MiB, 300 * MiB, {}},
        LimitCase{"AddressSpaceItSaysItNeeds", RLIMIT_AS, 240 * MiB, 240 * MiB, {}},
        LimitCase{"AddressSpaceOf200MiB", RLIMIT_AS, 200 * MiB, 200 * MiB, OutOfMemory},
        LimitCase{"AddressSpaceOf150MiB", RLIMIT_AS, 150 * MiB, 150 * MiB, OutOfMemory},
        LimitCase{"AddressSpaceOf100MiB", RLIMIT_AS, 100 * MiB, 100 * MiB, OutOfMemory},
        LimitCase{"SixteenOpenFiles", RLIMIT_NOFILE, 16, 16, TooFewFiles},
        LimitCase{"SixteenOpenFilesUntilRaised", RLIMIT_NOFILE, 16, KeepHard, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
