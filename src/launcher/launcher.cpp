/*
 * Recognises the few command lines that can be forwarded and builds the program's path from the
 * launcher's own location.
 */
#include "launcher/launcher.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace Launcher {

std::optional<std::string_view> forwardableCommand(int argc, char *argv[])
{
    if (argc != 2) {
        return std::nullopt;
    }
    const std::string_view argument = argv[1];
    for (const std::string_view command : { "toggle", "show", "quit" }) {
        // For "--show" the sizes are 6 and 4 + 2. The view returned is of the literal, so it
        // outlives argv.
        if (argument.size() == command.size() + 2 && argument.starts_with("--")
            && argument.substr(2) == command) {
            return command;
        }
    }
    return std::nullopt;
}

std::string programPath(std::string_view programFromLauncher)
{
    char self[PATH_MAX];
    // readlink() writes no terminating null, so the string is built from length.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, std::size_t(length)) : std::string();
    folder = folder.substr(0, folder.rfind('/') + 1);
    return folder + std::string(programFromLauncher);
}

} // namespace Launcher
