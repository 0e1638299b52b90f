// The `tovanel` command: hands --toggle, --show and --quit to a running Tovanel over its socket
// without loading Qt, so a desktop shortcut bound to it answers as fast as a signal; everything
// else, and a command nobody is there to take, starts the program proper in this process.
#include "launcher/instanceforward.h"
#include "launcher/instancepaths.h"
#include "launcher/launcher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (const std::optional<std::string_view> command = Launcher::forwardableCommand(argc, argv)) {
        if (const std::optional<std::string> runtime = InstancePaths::existingRuntimeDirectory()) {
            const std::string socketPath = InstancePaths::instanceBase(
                                               *runtime, InstancePaths::dataDirectoryFromEnvironment())
                + ".socket";
            const std::string line
                = InstanceRequestLine::encode(*command, activationTokenFromEnvironment());
            switch (forwardLine(socketPath, line)) {
            case ForwardResult::Delivered:
                return 0;
            case ForwardResult::NoAnswer:
                std::fputs("tovanel: Tovanel is running but does not answer\n", stderr);
                return 1;
            case ForwardResult::NotRunning:
                break;
            }
        }
    }
    const std::string program = Launcher::programPath(TOVANEL_PROGRAM_FROM_LAUNCHER);
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "tovanel: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
    return 127;
}
