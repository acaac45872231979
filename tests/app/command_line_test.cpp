/*
 * Checks the handling of arguments at two levels: by calling the parsing functions on lists of
 * words, and by starting the built program and looking at its exit status and output. The direct
 * tests build an argv as main would receive it. The process tests set up the environment first,
 * mostly with the display variables removed, so that the result does not depend on the session
 * running the tests. Cases in which the program ends go through one helper; those in which its
 * window stays open watch the process themselves and kill it.
 */
#include "app/start/command_line.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using velmora::app::CommandLine;
using velmora::app::readCommandLine;

// Puts a program name in front, as in a real argv, so that the words under test begin at index 1.
// The pointers are taken after that insertion because it can move the strings, and they stay valid
// through the call since words lives until the return.
CommandLine read(std::vector<std::string> words) {
    words.insert(words.begin(), "velmora-map");
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    return readCommandLine(argv);
}

// The name becomes the last part of the test's name, so it must be unique within the suite and
// made of letters and digits. The problem is empty unless the action is Error.
struct ReadCase {
    const char* name;
    std::vector<std::string> words;
    CommandLine::Action action;
    std::string problem;
};

class ReadsCommandLine : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsCommandLine, AsExpected) {
    const CommandLine line = read(GetParam().words);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.problem, GetParam().problem);
}

using A = CommandLine::Action;
// The cases mark where words belong: in \"-platform offscreen --help\" the second word is the
// value of the first and not a stray argument, so help is still found. A value may also be joined
// with an equals sign, as in -style=fusion, but a flag such as -reverse refuses one. A lone dash
// counts as an argument, not as an option.
INSTANTIATE_TEST_SUITE_P(
    Options, ReadsCommandLine,
    ::testing::Values(
        ReadCase{"Nothing", {}, A::Run, ""}, ReadCase{"Help", {"--help"}, A::Help, ""},
        ReadCase{"HelpAfterQtOption", {"-platform", "offscreen", "--help"}, A::Help, ""},
        ReadCase{"Version", {"--version"}, A::Version, ""},
        ReadCase{"QtOptionsPassThrough",
                 {"-platform", "offscreen", "--display", ":0", "-style=fusion", "-reverse",
                  "-qwindowtitle", "Velmora", "-widgetcount", "-qmljsdebugger=port:1234"},
                 A::Run,
                 ""},
        ReadCase{"Unknown", {"-x"}, A::Error, "unknown option '-x'"},
        ReadCase{"UnknownLong", {"--verbose"}, A::Error, "unknown option '--verbose'"},
        ReadCase{"QtValueMissing", {"-platform"}, A::Error, "option '-platform' needs a value"},
        ReadCase{"GeometryValueMissing",
                 {"-platform", "offscreen", "-geometry"},
                 A::Error,
                 "option '-geometry' needs a value"},
        ReadCase{"FlagWithValue", {"-reverse=yes"}, A::Error, "unknown option '-reverse=yes'"},
        ReadCase{"Positional", {"map.jpg"}, A::Error, "unexpected argument 'map.jpg'"},
        ReadCase{"LoneDash", {"-"}, A::Error, "unexpected argument '-'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The field asked is the geometry value taken out, empty if there was none; rest is what must
// remain, in order and without the program name.
struct TakeCase {
    const char* name;
    std::vector<std::string> words;
    std::string asked;
    std::vector<std::string> rest;
};

class TakesWindowGeometry : public ::testing::TestWithParam<TakeCase> {};

// The asked geometry leaves the arguments, so that Qt does not place the window unfitted.
TEST_P(TakesWindowGeometry, OutOfTheArguments) {
    std::vector<std::string> words = GetParam().words;
    words.insert(words.begin(), "velmora-map");
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // A C argv ends in a null pointer after its last word. It is added here because the function
    // under test shortens the array, and the end mark has to move along.
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    // The call also changes argc, which from here on is the new count. For \"-qwindowgeometry
    // 300x200 -style fusion\" it goes from 5 to 3, the program name included.
    EXPECT_EQ(velmora::app::takeWindowGeometry(argc, argv.data()).value, GetParam().asked);
    std::vector<std::string> rest(argv.begin() + 1, argv.begin() + argc);
    EXPECT_EQ(rest, GetParam().rest);
    // The shortened array must again end in a null pointer at its new count.
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
}

// When the geometry is given twice, both pairs leave the arguments and the second value is the one
// reported.
INSTANTIATE_TEST_SUITE_P(
    Options, TakesWindowGeometry,
    ::testing::Values(TakeCase{"Geometry", {"-geometry", "99999x99999"}, "99999x99999", {}},
                      TakeCase{"QtsOwnName",
                               {"-qwindowgeometry", "300x200", "-style", "fusion"},
                               "300x200",
                               {"-style", "fusion"}},
                      TakeCase{
                          "TwoDashes", {"-reverse", "--geometry", "+0+0"}, "+0+0", {"-reverse"}},
                      TakeCase{"TheLastWins", {"-geometry", "1x1", "-geometry", "2x2"}, "2x2", {}},
                      TakeCase{"None", {"-platform", "offscreen"}, "", {"-platform", "offscreen"}}),
    [](const auto& info) { return std::string(info.param.name); });

// How long the program may take to end or to say something, on a loaded machine.
constexpr int DeadlineMs = 120000;

// The program itself, started as a user would.
struct Finished {
    // Stays -1 when the program does not finish in time, and becomes -2 when it crashes. Neither
    // equals a status the tests expect, so both show up as failures.
    int exitCode = -1;
    QString out;
    QString err;
};

// Removes the unset names before adding the set entries, so a name in both lists ends up with the
// new value: NoDisplay together with \"DISPLAY=:999\" leaves just that display.
Finished runProgram(const QStringList& arguments, const QStringList& unset = {},
                    const QStringList& set = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) {
        environment.remove(name);
    }
    for (const QString& entry : set) {
        // Splits at the first equals sign; the second part is everything after it, including
        // further equals signs.
        environment.insert(entry.section(QLatin1Char('='), 0, 0),
                           entry.section(QLatin1Char('='), 1));
    }
    // A runtime folder of its own, as a session has one; a case may name another.
    const QTemporaryDir runtime;
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_MAP_EXECUTABLE), arguments);
    Finished run;
    if (!process.waitForFinished(DeadlineMs)) {
        // Ends the program and waits for it to be gone, so that the process object is not
        // destroyed while the program still runs. The untouched result, with status -1, is
        // returned.
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The variables that tell Qt which display or platform to use; without them the session running
// the tests cannot lend the program its display.
const QStringList NoDisplay{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                            QStringLiteral("QT_QPA_PLATFORM")};

TEST(ProgramCommandLine, HelpAndVersionNeedNoDisplay) {
    const Finished help = runProgram({QStringLiteral("--help")}, NoDisplay);
    EXPECT_EQ(help.exitCode, 0);
    // Compared with the function's own text, so a change to the wording needs no change here; the
    // empty error output shows that help goes to standard output.
    EXPECT_EQ(help.out.toStdString(), velmora::app::usageText());
    EXPECT_TRUE(help.err.isEmpty());

    const Finished version = runProgram({QStringLiteral("--version")}, NoDisplay);
    EXPECT_EQ(version.exitCode, 0);
    // The version is a string literal defined by the build and joined to its neighbours at compile
    // time.
    EXPECT_EQ(version.out, QStringLiteral("velmora-map " VELMORA_VERSION "\n"));
    EXPECT_TRUE(version.err.isEmpty());
}

TEST(ProgramCommandLine, UnknownOptionIsAnErrorWithTheHelpHint) {
    // Run without a display on purpose: status 2 instead of 1 shows that a wrong command line is
    // reported before the missing display is.
    const Finished run = runProgram({QStringLiteral("--frobnicate")}, NoDisplay);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, QStringLiteral("velmora-map: unknown option '--frobnicate'\n"
                                      "Try 'velmora-map --help' for more information.\n"));
}

// The field line holds the beginning of the expected message, not necessarily all of it, since the
// list of platforms after \"use one of\" depends on the Qt installation.
struct NoWindowCase {
    const char* name;
    QStringList arguments;
    QStringList unset;
    QStringList set;
    QString line;
};

class WithoutAWindow : public ::testing::TestWithParam<NoWindowCase> {};

// Whatever stands in the way, the program says so in one line and ends with status 1: no
// abort, no core dump, none of Qt's own advice.
TEST_P(WithoutAWindow, SaysWhyInOneLine) {
    const Finished run = runProgram(GetParam().arguments, GetParam().unset, GetParam().set);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(GetParam().line)) << run.err.toStdString();
    // The comparison above checks just the beginning; exactly one line break rules out a second
    // line from Qt or the program.
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
}

const QString CannotOpen =
    QStringLiteral("velmora-map: cannot open a display: start it from a graphical session\n");

// Where option and environment disagree, the option wins: -display :999 over DISPLAY=:998 must
// complain about :999. The last two cases remove no variables, as an unknown platform name fails
// whatever display the session has.
INSTANTIATE_TEST_SUITE_P(
    Platforms, WithoutAWindow,
    ::testing::Values(
        NoWindowCase{"NoDisplayAtAll", {}, NoDisplay, {}, CannotOpen},
        NoWindowCase{"X11WithoutDisplay",
                     {QStringLiteral("-platform"), QStringLiteral("xcb")},
                     NoDisplay,
                     {},
                     CannotOpen},
        NoWindowCase{"UnreachableDisplay",
                     {QStringLiteral("-display"), QStringLiteral(":999")},
                     NoDisplay,
                     {},
                     QStringLiteral("velmora-map: cannot open display :999\n")},
        NoWindowCase{"UnreachableDisplayOverTheEnvironment",
                     {QStringLiteral("-display"), QStringLiteral(":999")},
                     NoDisplay,
                     {QStringLiteral("DISPLAY=:998")},
                     QStringLiteral("velmora-map: cannot open display :999\n")},
        NoWindowCase{"UnreachableDisplayFromEnvironment",
                     {},
                     NoDisplay,
                     {QStringLiteral("DISPLAY=:999")},
                     QStringLiteral("velmora-map: cannot open display :999\n")},
        NoWindowCase{"UnreachableWaylandDisplay",
                     {QStringLiteral("-platform"), QStringLiteral("wayland")},
                     NoDisplay,
                     {QStringLiteral("WAYLAND_DISPLAY=velmora-none")},
                     QStringLiteral("velmora-map: cannot open Wayland display velmora-none\n")},
        NoWindowCase{"NoSuchPlatform",
                     {QStringLiteral("-platform"), QStringLiteral("nonsense")},
                     {},
                     {},
                     QStringLiteral("velmora-map: there is no display platform 'nonsense': use "
                                    "one of ")},
        NoWindowCase{"NoSuchPlatformFromEnvironment",
                     {},
                     {},
                     {QStringLiteral("QT_QPA_PLATFORM=nonsense")},
                     QStringLiteral("velmora-map: there is no display platform 'nonsense'")}),
    [](const auto& info) { return std::string(info.param.name); });

struct GeometryCase {
    const char* name;
    QStringList arguments;
    QString line;
};

// Googletest finds this by argument lookup and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class MalformedGeometry : public ::testing::TestWithParam<GeometryCase> {};

// A geometry the program cannot read is named in one line, and the window opens as without it.
TEST_P(MalformedGeometry, IsNamedAndTheWindowOpensAsWithoutIt) {
    // The program keeps running in these cases, so runProgram would wait out its whole deadline;
    // the process is started and read here instead.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_MAP_EXECUTABLE),
                  QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} +
                      GetParam().arguments);
    ASSERT_TRUE(process.waitForStarted(DeadlineMs));
    // waitForReadyRead wakes for the current read channel, which is standard output by default.
    // Without this line the message would arrive unnoticed and the wait would run to its deadline.
    process.setReadChannel(QProcess::StandardError);
    QString err;
    const QDeadlineTimer deadline(DeadlineMs);
    // Output may arrive in pieces, so reading goes on until a whole line is there. The loop also
    // ends when the program does or when time runs out, and all rounds share one deadline.
    while (!err.contains(QLatin1Char('\n')) && process.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        process.waitForReadyRead(deadline.remainingTime());
        err += QString::fromLocal8Bit(process.readAllStandardError());
    }
    // Noted before the kill, after which the state would say nothing about whether the window had
    // stayed open.
    const bool running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    EXPECT_TRUE(running) << "the program ended: " << err.toStdString();
    // Compares all that was read, so a further message that came along with the line fails too.
    EXPECT_EQ(err.toStdString(), GetParam().line.toStdString());
}

// The complaint repeats the option as it was written, dashes included. When several are given the
// last one counts: \"640x480\" followed by \"640x\" is refused because of the second.
INSTANTIATE_TEST_SUITE_P(
    Options, MalformedGeometry,
    ::testing::Values(
        GeometryCase{"Letters",
                     {QStringLiteral("-geometry"), QStringLiteral("abc")},
                     QStringLiteral("velmora-map: -geometry \"abc\" is not a size and position "
                                    "(WxH+X+Y); ignored\n")},
        GeometryCase{"LoneX",
                     {QStringLiteral("-geometry"), QStringLiteral("x")},
                     QStringLiteral("velmora-map: -geometry \"x\" is not a size and position "
                                    "(WxH+X+Y); ignored\n")},
        GeometryCase{"Exponents",
                     {QStringLiteral("-geometry"), QStringLiteral("1e9x1e9")},
                     QStringLiteral("velmora-map: -geometry \"1e9x1e9\" is not a size and "
                                    "position (WxH+X+Y); ignored\n")},
        GeometryCase{"QtsOwnNameWidthAlone",
                     {QStringLiteral("--qwindowgeometry"), QStringLiteral("640")},
                     QStringLiteral("velmora-map: --qwindowgeometry \"640\" is not a size and "
                                    "position (WxH+X+Y); ignored\n")},
        GeometryCase{"TheLastOneAsked",
                     {QStringLiteral("-geometry"), QStringLiteral("640x480"),
                      QStringLiteral("-geometry"), QStringLiteral("640x")},
                     QStringLiteral("velmora-map: -geometry \"640x\" is not a size and "
                                    "position (WxH+X+Y); ignored\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls the function directly with the option and its value. A size alone, a position alone, both
// together, a leading equals sign and even 0x0 are readable; with nothing asked there is nothing
// to complain about.
TEST(GeometryComplaint, NoneForAGeometryThatIsRead) {
    for (const char* value : {"640x480", "+0+0", "640x480-10+20", "=800x600", "0x0"}) {
        EXPECT_EQ(velmora::app::geometryComplaint({"-geometry", value}), "") << value;
    }
    EXPECT_EQ(velmora::app::geometryComplaint({}), "");
}

// With a platform that opens, Qt's options are taken and the window runs until closed.
TEST(ProgramCommandLine, RunsWithQtOptions) {
    QProcess process;
    process.start(QStringLiteral(VELMORA_MAP_EXECUTABLE),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QStringLiteral("-style"), QStringLiteral("fusion")});
    // Has to come first, because waitForFinished also returns false for a process that did not
    // start, and the next check would then pass for the wrong reason.
    ASSERT_TRUE(process.waitForStarted());
    // False means that the program is still running after 1.5 seconds. If it has ended, its error
    // output goes into the failure message.
    EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
    // Nobody closes the window here, so the test ends the program and waits until it is gone.
    process.kill();
    process.waitForFinished();
}

} // namespace
