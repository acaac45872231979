#include "app/start/command_line.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velmora::app {

namespace {

// Qt's own options that take a value in the next argument.
constexpr std::array<std::string_view, 17> QtOptionsWithValue{"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "qwindowicon",
                                                              "qwindowtitle",
                                                              "session",
                                                              "style",
                                                              "stylesheet",
                                                              "display",
                                                              "geometry",
                                                              "name",
                                                              "title",
                                                              "visual",
                                                              "ncols",
                                                              "cmap"};
// Qt's own options that stand alone.
constexpr std::array<std::string_view, 6> QtFlags{"reverse", "widgetcount", "nograb",
                                                  "dograb",  "sync",        "testability"};
// Qt's own options that carry their value after '='.
constexpr std::array<std::string_view, 4> QtOptionsWithInlineValue{"dialogs", "qmljsdebugger",
                                                                   "style", "stylesheet"};

// An option's name without its one or two leading dashes and any "=value".
std::string_view optionName(std::string_view argument) {
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

bool contains(std::span<const std::string_view> names, std::string_view name) {
    for (const std::string_view n : names) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

// The value of a Qt option given as "-name value" or "--name value", or empty.
std::string optionValue(std::span<char* const> arguments, std::string_view wanted) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.size() > 1 && argument[0] == '-' && optionName(argument) == wanted &&
            argument.find('=') == std::string_view::npos) {
            return arguments[i + 1];
        }
    }
    return {};
}

// The platform plugins in every folder Qt looks in, as platform names ("xcb", "offscreen").
QStringList installedPlatforms(const std::string& pluginPath) {
    QStringList folders;
    if (!pluginPath.empty()) {
        folders << QString::fromLocal8Bit(pluginPath.c_str());
    }
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'))) {
        folders << path + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QStringList names;
    for (const QString& folder : folders) {
        if (folder.isEmpty() || folder == QStringLiteral("/platforms")) {
            continue;
        }
        for (const QString& file : QDir(folder).entryList({QStringLiteral("libq*.so")})) {
            const QString name = file.mid(4, file.size() - 7);
            if (!names.contains(name)) {
                names << name;
            }
        }
    }
    names.sort();
    return names;
}

// What the guard prints when Qt gives up; set before the application object is made.
std::string pendingProblem;
QtMessageHandler previousHandler = nullptr;

void platformStartHandler(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "velmora-map: %s\n", pendingProblem.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::string_view category = context.category != nullptr ? context.category : "";
    if (category.starts_with("qt.qpa")) {
        return;
    }
    previousHandler(type, context, message);
}

constexpr std::string_view NoDisplay = "cannot open a display: start it from a graphical session";

} // namespace

CommandLine readCommandLine(std::span<char* const> arguments) {
    CommandLine result;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            result.action = CommandLine::Action::Error;
            result.problem = "unexpected argument '" + std::string(argument) + "'";
            return result;
        }
        const std::string_view name = optionName(argument);
        const bool hasInlineValue = argument.find('=') != std::string_view::npos;
        if (hasInlineValue ? contains(QtOptionsWithInlineValue, name) : contains(QtFlags, name)) {
            continue;
        }
        if (contains(QtOptionsWithValue, name) && !hasInlineValue) {
            if (i + 1 == arguments.size()) {
                result.action = CommandLine::Action::Error;
                result.problem = "option '" + std::string(argument) + "' needs a value";
                return result;
            }
            ++i;
            continue;
        }
        result.action = CommandLine::Action::Error;
        result.problem = "unknown option '" + std::string(argument) + "'";
        return result;
    }
    return result;
}

std::string usageText() {
    return "Usage: velmora-map [OPTION]...\n"
           "Show the map of the province of Velmora, its cities and its doomstones.\n"
           "\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "Qt's display options work as usual, for example -platform xcb or -display :0.\n";
}

std::string versionText() { return "velmora-map " VELMORA_VERSION "\n"; }

std::string takeWindowGeometry(int& argc, char** argv) {
    std::string asked;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool geometry =
            argument.size() > 1 && argument[0] == '-' &&
            (optionName(argument) == "geometry" || optionName(argument) == "qwindowgeometry") &&
            argument.find('=') == std::string_view::npos;
        if (geometry && i + 1 < argc) {
            asked = argv[++i];
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return asked;
}

PlatformRequest platformRequest(std::span<char* const> arguments) {
    PlatformRequest request;
    request.platform = optionValue(arguments, "platform");
    if (request.platform.empty()) {
        request.platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    }
    request.pluginPath = optionValue(arguments, "platformpluginpath");
    return request;
}

PlatformStartGuard::PlatformStartGuard(const PlatformRequest& request) {
    pendingProblem = NoDisplay;
    // A platform list ("wayland;xcb") or arguments ("vnc:size=800x600") name plugins too.
    if (!request.platform.empty()) {
        const QStringList installed = installedPlatforms(request.pluginPath);
        bool known = false;
        const QString list = QString::fromStdString(request.platform);
        for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            known = known || installed.contains(entry.section(QLatin1Char(':'), 0, 0));
        }
        if (!known) {
            pendingProblem = "there is no display platform '" + request.platform +
                             "': use one of " + installed.join(QStringLiteral(", ")).toStdString();
        }
    }
    previousHandler = qInstallMessageHandler(platformStartHandler);
}

PlatformStartGuard::~PlatformStartGuard() { qInstallMessageHandler(previousHandler); }

} // namespace velmora::app
