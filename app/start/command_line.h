#pragma once

#include <span>
#include <string>

namespace velmora::app {

// What the command line asks of the program before any window exists.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // For Error: the complaint, without the program's name.
    std::string problem;
};

// Reads the program's own options (--help, --version). Qt's own options are left for the
// application object; anything else is an error.
CommandLine readCommandLine(std::span<char* const> arguments);

// The text --help prints, and the one --version prints, each ending in a newline.
std::string usageText();
std::string versionText();

// A window geometry option as given: its name with its dashes, and its value.
struct GeometryOption {
    std::string option; // empty when none was given
    std::string value;
};

// Takes the window geometry asked with -geometry or -qwindowgeometry (the last one asked) out of
// the arguments, so that the program fits it to the screen instead of Qt placing it unfitted.
GeometryOption takeWindowGeometry(int& argc, char** argv);

// The line saying that the geometry option's value is not understood and is ignored, or empty.
std::string geometryComplaint(const GeometryOption& asked);

// Where a platform plugin could be looked for; empty where Qt decides alone.
struct PlatformRequest {
    std::string platform;   // -platform or QT_QPA_PLATFORM, as given
    std::string pluginPath; // -platformpluginpath
    std::string display;    // -display, the X display to open
};

// The display platform the program was asked for, from its arguments and environment.
PlatformRequest platformRequest(std::span<char* const> arguments);

// Guards the creation of the application object: while it lives, a platform that cannot be
// opened ends the program with one line on standard error and exit status 1, instead of
// Qt's abort, and Qt's own platform warnings are held back. The line names the display that
// could not be opened where one was named, on the command line or in the environment.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(const PlatformRequest& request);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

} // namespace velmora::app
