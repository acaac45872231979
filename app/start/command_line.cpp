/*
 * Checks the command line, takes the window geometry out of it, and turns a display platform that
 * fails to open into a single line on standard error. platformRequest collects what the user asked
 * of Qt, and PlatformStartGuard uses it to prepare that line before it installs a message handler
 * for the time the application object is being made. The handler is a plain function without an
 * object, so guard and handler share file-level variables, and one guard may exist at a time. The
 * geometry and the request must be read before QApplication is made, since Qt removes the options
 * it knows from argv.
 */
#include "app/start/command_line.h"

#include "app/start/process_limits.h"
#include "geometry/window_fit.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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
    // The argument must begin with a dash. "--style=fusion" and "-style" both give "style";
    // without '=' find() returns npos and substr() keeps the rest whole.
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
    // The last argument is not examined, because no value can follow it.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.size() > 1 && argument[0] == '-' && optionName(argument) == wanted &&
            argument.find('=') == std::string_view::npos) {
            return arguments[i + 1];
        }
    }
    return {};
}

// The platform plugins in every folder Qt looks in, as the platform names they answer to ("xcb",
// "offscreen"; "wayland" and "wayland-egl" for one plugin), read from the plugins' own keys.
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
        // An unset QT_PLUGIN_PATH splits into one empty entry, which became "/platforms" above;
        // without this check the root of the file system would be searched.
        if (folder.isEmpty() || folder == QStringLiteral("/platforms")) {
            continue;
        }
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("libq*.so")})) {
            // The file name gives a first key by dropping "libq" (4 characters) and ".so" (3):
            // "libqxcb.so" has 10 characters, so 3 are taken from position 4, giving "xcb".
            QStringList keys{file.mid(4, file.size() - 7)};
            // The metadata is read from the plugin file without loading the plugin.
            const QJsonArray declared = QPluginLoader(dir.filePath(file))
                                            .metaData()
                                            .value(QLatin1String("MetaData"))
                                            .toObject()
                                            .value(QLatin1String("Keys"))
                                            .toArray();
            for (const auto& key : declared) {
                keys << key.toString().toLower();
            }
            for (const QString& key : keys) {
                // The name from the file often equals a declared key, and a plugin can sit in
                // several folders, so repeats are dropped.
                if (!key.isEmpty() && !names.contains(key)) {
                    names << key;
                }
            }
        }
    }
    names.sort();
    return names;
}

// What the guard prints when Qt gives up; set before the application object is made.
std::string pendingProblem;
// The handler that was active before the guard; messages let through or replayed go to it.
QtMessageHandler previousHandler = nullptr;

// What Qt says while the platform opens, held until it has opened: a platform that gives up
// complains in its own words first ("Failed to create wl_display"), and then one line is all
// that is said.
struct HeldMessage {
    QtMsgType type;
    // A copy, because the category text in Qt's context belongs to the caller and may not outlast
    // the call.
    std::string category;
    QString message;
};
std::vector<HeldMessage> heldMessages;

void platformStartHandler(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    // Qt aborts the program once a fatal message has been handled, so the handler ends it first,
    // with exit status 1. _Exit runs no destructors or exit handlers and need not flush streams,
    // hence the explicit flush.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "velmora-map: %s\n", pendingProblem.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::string_view category = context.category != nullptr ? context.category : "";
    // The platform layer's own messages, such as those of "qt.qpa.plugin", are dropped for good,
    // not held: the prepared line stands in for them.
    if (category.starts_with("qt.qpa")) {
        return;
    }
    // Running out of memory is not held: the program must not wait for a thread that will not
    // come.
    if (saysOutOfMemory(message)) {
        previousHandler(type, context, message);
        return;
    }
    heldMessages.push_back({type, std::string(category), message});
}

constexpr std::string_view NoDisplay = "cannot open a display: start it from a graphical session";

// The line for a display platform that does not open: the display it was pointed at where one
// was named (X11's by -display or DISPLAY, Wayland's by WAYLAND_DISPLAY), else the advice.
std::string displayProblem(const PlatformRequest& request) {
    // With no platform named Qt chooses one itself, so both kinds count. A search inside the text
    // also finds names in a list such as "wayland;xcb" and variants such as "wayland-egl".
    const std::string_view platform = request.platform;
    const bool x11 = platform.empty() || platform.find("xcb") != std::string_view::npos;
    const bool wayland = platform.empty() || platform.find("wayland") != std::string_view::npos;
    const std::string x11Display =
        request.display.empty() ? qEnvironmentVariable("DISPLAY").toStdString() : request.display;
    // X11 is looked at first: with no platform named and both displays set, the X11 one is
    // reported. With platform "wayland" DISPLAY is ignored, and with "offscreen" neither applies
    // and the general advice is returned.
    if (x11 && !x11Display.empty()) {
        return "cannot open display " + x11Display;
    }
    const std::string waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    if (wayland && !waylandDisplay.empty()) {
        return "cannot open Wayland display " + waylandDisplay;
    }
    return std::string(NoDisplay);
}

} // namespace

// Reads from left to right and stops at the first argument that decides the outcome: "--help junk"
// asks for help, while "junk --help" is an error. Options meant for Qt are checked and passed
// over, and if nothing else turns up the result keeps its default action.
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
        // The length is tested first, so an empty argument is reported here without its first
        // character being read. A lone "-" is also an unexpected argument.
        if (argument.size() < 2 || argument[0] != '-') {
            result.action = CommandLine::Action::Error;
            result.problem = "unexpected argument '" + std::string(argument) + "'";
            return result;
        }
        const std::string_view name = optionName(argument);
        const bool hasInlineValue = argument.find('=') != std::string_view::npos;
        // The form of the option chooses the list: "-style=fusion" is accepted, but
        // "-platform=xcb" is not in the inline list and, having a value attached, falls through to
        // the unknown option error.
        if (hasInlineValue ? contains(QtOptionsWithInlineValue, name) : contains(QtFlags, name)) {
            continue;
        }
        if (contains(QtOptionsWithValue, name) && !hasInlineValue) {
            if (i + 1 == arguments.size()) {
                result.action = CommandLine::Action::Error;
                result.problem = "option '" + std::string(argument) + "' needs a value";
                return result;
            }
            // Steps over the value, so that in "-title --help" the second word is a title and not
            // a request for help.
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

// VELMORA_VERSION must be a string literal, since it is joined to its neighbours at compile time.
std::string versionText() { return "velmora-map " VELMORA_VERSION "\n"; }

// Removes each geometry option and its value from argv in place, so that Qt does not see them.
// "velmora-map -geometry 800x600 -style fusion" becomes "velmora-map -style fusion" with argc 3.
// If the option is repeated, the last one counts.
GeometryOption takeWindowGeometry(int& argc, char** argv) {
    GeometryOption asked;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool geometry =
            argument.size() > 1 && argument[0] == '-' &&
            (optionName(argument) == "geometry" || optionName(argument) == "qwindowgeometry") &&
            argument.find('=') == std::string_view::npos;
        // An option at the very end has no value to take and stays in argv.
        if (geometry && i + 1 < argc) {
            asked.option = argument;
            asked.value = argv[++i];
            continue;
        }
        // `kept` never passes `i`, so no argument is overwritten before it has been read.
        argv[kept++] = argv[i];
    }
    argc = kept;
    // Programs expect argv to end with a null pointer, and after a removal the old one lies
    // further along.
    argv[argc] = nullptr;
    return asked;
}

std::string geometryComplaint(const GeometryOption& asked) {
    // An empty option means that none was given, which is no reason to complain.
    if (asked.option.empty() || geometry::readGeometry(asked.value)) {
        return {};
    }
    return asked.option + " \"" + asked.value + "\" is not a size and position (WxH+X+Y); ignored";
}

PlatformRequest platformRequest(std::span<char* const> arguments) {
    PlatformRequest request;
    // The command line wins over QT_QPA_PLATFORM, which is read when the option is absent or its
    // value is empty.
    request.platform = optionValue(arguments, "platform");
    if (request.platform.empty()) {
        request.platform = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    }
    request.pluginPath = optionValue(arguments, "platformpluginpath");
    request.display = optionValue(arguments, "display");
    return request;
}

PlatformStartGuard::PlatformStartGuard(const PlatformRequest& request) {
    // The default line, for a platform that is installed but does not open; it is replaced below
    // if no such platform exists.
    pendingProblem = displayProblem(request);
    // A platform list ("wayland;xcb") or arguments ("vnc:size=800x600") name plugins too.
    if (!request.platform.empty()) {
        const QStringList installed = installedPlatforms(request.pluginPath);
        bool known = false;
        const QString list = QString::fromStdString(request.platform);
        for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // One installed entry is enough. The part before the first ':' is the name, so
            // "vnc:size=800x600" is looked up as "vnc".
            known = known || installed.contains(entry.section(QLatin1Char(':'), 0, 0));
        }
        if (!known) {
            pendingProblem = "there is no display platform '" + request.platform +
                             "': use one of " + installed.join(QStringLiteral(", ")).toStdString();
        }
    }
    // Installed last, because the handler can print pendingProblem from this moment on.
    previousHandler = qInstallMessageHandler(platformStartHandler);
}

// Reached once the application object has been made: puts the earlier handler back and replays the
// held messages in the order they came.
PlatformStartGuard::~PlatformStartGuard() {
    // Restored before the replay, so that a message raised meanwhile is not added to heldMessages
    // while the loop walks through it.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) {
        // The context borrows the category text from `held`, which lives until the list is
        // cleared. The source file, line and function were not kept and are passed as empty.
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        previousHandler(held.type, context, held.message);
    }
    heldMessages.clear();
}

} // namespace velmora::app
