#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the launcher does with a command line before the program proper (and Qt) is loaded.
namespace Launcher {

// The protocol's command word for a command line the launcher can hand to a running Tovanel by
// itself: exactly one of --toggle, --show, --quit. Anything else (a plain start included, which
// the program answers as fast itself) goes to the program, which parses it strictly.
std::optional<std::string_view> forwardableCommand(int argc, char *argv[]);

// The program proper: programFromLauncher resolved against the folder the launcher itself
// lies in (links resolved).
std::string programPath(std::string_view programFromLauncher);

} // namespace Launcher
