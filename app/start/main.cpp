/*
 * Answers help, version and bad arguments with plain stdio and an exit status, and hands the
 * arguments to Project1 only when there is something to run.
 */
#include "app/start/Project1.h"
#include "app/start/command_line.h"

#include <cstdio>

int main(int argc, char** argv) {
    using velmora::app::CommandLine;
    const CommandLine line = velmora::app::readCommandLine({argv, static_cast<std::size_t>(argc)});
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(velmora::app::usageText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(velmora::app::versionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "velmora-map: %s\nTry 'velmora-map --help' for more information.\n",
                     line.problem.c_str());
        // Differs from the status 1 that running out of memory ends with.
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    return velmora::app::Project1(argc, argv);
}
