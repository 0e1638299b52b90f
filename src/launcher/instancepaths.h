#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the running Tovanel of a data directory listens, worked out with plain C++ so that the
// launcher reaches a running Tovanel without loading Qt. The Qt side uses the same functions, so
// the two can never disagree on an address.
namespace InstancePaths {

// The absolute path (relative ones against the working folder) with ".", ".." and repeated or
// trailing slashes resolved by spelling alone.
std::string cleanAbsolutePath(std::string_view path);

// The path with every symbolic link of the part that exists resolved, so each spelling of the
// same folder gives the same address, before the folder exists and after.
std::string canonicalDataDirectory(std::string_view dataDirectory);

// A directory of this user that no one else may enter.
bool isPrivateDirectory(const std::string &path);

// "<runtime>/tovanel-<first 16 hex digits of the SHA-256 of the canonical data directory>"; the
// socket and the lock file add ".socket" and ".lock".
std::string instanceBase(std::string_view runtimeDirectory, std::string_view dataDirectory);

// What the program itself resolves from the environment: TOVANEL_DATA_DIR, else
// $XDG_DATA_HOME/Tovanel, else ~/.local/share/Tovanel.
std::string dataDirectoryFromEnvironment();
// The private runtime folder as the program chose it (XDG_RUNTIME_DIR, else its own folder in the
// user's cache), without creating anything: empty when neither is there and private.
std::optional<std::string> existingRuntimeDirectory();

} // namespace InstancePaths
