#include "app/start/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using velmora::app::CommandLine;
using velmora::app::readCommandLine;

CommandLine read(std::vector<std::string> words) {
    words.insert(words.begin(), "velmora-map");
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    return readCommandLine(argv);
}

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
        ReadCase{"FlagWithValue", {"-reverse=yes"}, A::Error, "unknown option '-reverse=yes'"},
        ReadCase{"Positional", {"map.jpg"}, A::Error, "unexpected argument 'map.jpg'"},
        ReadCase{"LoneDash", {"-"}, A::Error, "unexpected argument '-'"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    EXPECT_EQ(velmora::app::takeWindowGeometry(argc, argv.data()), GetParam().asked);
    std::vector<std::string> rest(argv.begin() + 1, argv.begin() + argc);
    EXPECT_EQ(rest, GetParam().rest);
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
}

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

// The program itself, started as a user would.
struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

Finished runProgram(const QStringList& arguments, const QStringList& unset = {},
                    const QStringList& set = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) {
        environment.remove(name);
    }
    for (const QString& entry : set) {
        environment.insert(entry.section(QLatin1Char('='), 0, 0),
                           entry.section(QLatin1Char('='), 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORA_MAP_EXECUTABLE), arguments);
    Finished run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

const QStringList NoDisplay{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                            QStringLiteral("QT_QPA_PLATFORM")};

TEST(ProgramCommandLine, HelpAndVersionNeedNoDisplay) {
    const Finished help = runProgram({QStringLiteral("--help")}, NoDisplay);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.toStdString(), velmora::app::usageText());
    EXPECT_TRUE(help.err.isEmpty());

    const Finished version = runProgram({QStringLiteral("--version")}, NoDisplay);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("velmora-map " VELMORA_VERSION "\n"));
    EXPECT_TRUE(version.err.isEmpty());
}

TEST(ProgramCommandLine, UnknownOptionIsAnErrorWithTheHelpHint) {
    const Finished run = runProgram({QStringLiteral("--frobnicate")}, NoDisplay);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, QStringLiteral("velmora-map: unknown option '--frobnicate'\n"
                                      "Try 'velmora-map --help' for more information.\n"));
}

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
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
}

const QString CannotOpen =
    QStringLiteral("velmora-map: cannot open a display: start it from a graphical session\n");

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
                     CannotOpen},
        NoWindowCase{"UnreachableDisplayFromEnvironment",
                     {},
                     NoDisplay,
                     {QStringLiteral("DISPLAY=:999")},
                     CannotOpen},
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

// With a platform that opens, Qt's options are taken and the window runs until closed.
TEST(ProgramCommandLine, RunsWithQtOptions) {
    QProcess process;
    process.start(QStringLiteral(VELMORA_MAP_EXECUTABLE),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QStringLiteral("-style"), QStringLiteral("fusion")});
    ASSERT_TRUE(process.waitForStarted());
    EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
    process.kill();
    process.waitForFinished();
}

} // namespace
