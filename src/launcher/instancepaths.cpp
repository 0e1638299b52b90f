/*
 * Turns environment variables and a data directory into the path prefix under which an instance is
 * found. instanceBase() sends the data directory through canonicalDataDirectory(), hashes the
 * outcome and appends a shortened digest to the runtime folder. cleanAbsolutePath() works on text
 * alone, while the other steps ask the file system. Nothing here creates a file or keeps state
 * between calls.
 */
#include "launcher/instancepaths.h"

#include "launcher/sha256.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace InstancePaths {

namespace {

std::string environment(const char *name)
{
    // getenv() gives null for an unset variable, which becomes "" here, so callers treat unset and
    // empty alike.
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string workingFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? buffer : "/";
}

bool exists(const std::string &path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0;
}

std::string homeFolder()
{
    const std::string home = environment("HOME");
    return home.empty() ? std::string("/") : cleanAbsolutePath(home);
}

} // namespace

std::string cleanAbsolutePath(std::string_view path)
{
    std::string joined = path.empty() || path.front() != '/'
        ? workingFolder() + '/' + std::string(path)
        : std::string(path);
    // The parts are views into joined, which must stay unchanged until clean is built.
    std::vector<std::string_view> parts;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") {
            continue;
        }
        // At the root there is nothing to drop, so "/../a" becomes "/a".
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
            continue;
        }
        parts.push_back(part);
    }
    std::string clean;
    for (const std::string_view part : parts) {
        clean += '/';
        clean += part;
    }
    return clean.empty() ? std::string("/") : clean;
}

std::string canonicalDataDirectory(std::string_view dataDirectory)
{
    std::string existing = cleanAbsolutePath(dataDirectory);
    std::string missingPart;
    // Moves missing components over one at a time: with only /home/a present, /home/a/new/sub ends
    // as existing "/home/a" and missingPart "/new/sub".
    while (existing != "/" && !exists(existing)) {
        const std::size_t slash = existing.rfind('/');
        missingPart = existing.substr(slash) + missingPart;
        existing = slash == 0 ? std::string("/") : existing.substr(0, slash);
    }
    char resolved[PATH_MAX];
    const std::string canonical = ::realpath(existing.c_str(), resolved) ? resolved : existing;
    // When canonical is "/", the sum starts with two slashes, which the second cleaning merges.
    return cleanAbsolutePath(canonical + missingPart);
}

bool isPrivateDirectory(const std::string &path)
{
    struct stat info { };
    // lstat() sees a final symbolic link as a link, so it fails S_ISDIR. Mode 0700 passes, 0750
    // does not.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::string instanceBase(std::string_view runtimeDirectory, std::string_view dataDirectory)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    const auto digest = sha256(canonicalDataDirectory(dataDirectory));
    std::string key;
    // Each byte gives two digits, high half first: 0x3f adds "3", then "f".
    for (int i = 0; i < 8; ++i) {
        key += hexDigits[digest[i] >> 4];
        key += hexDigits[digest[i] & 0xf];
    }
    return std::string(runtimeDirectory) + "/tovanel-" + key;
}

std::string dataDirectoryFromEnvironment()
{
    const std::string overridden = environment("TOVANEL_DATA_DIR");
    if (!overridden.empty()) {
        return overridden;
    }
    const std::string dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? homeFolder() + "/.local/share" : dataHome) + "/Tovanel";
}

std::optional<std::string> existingRuntimeDirectory()
{
    // Same order of choice as privateRuntimeDirectory(); if the two differed, launcher and program
    // would work out different addresses.
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (!runtime.empty() && isPrivateDirectory(runtime)) {
        return runtime;
    }
    const std::string cacheHome = environment("XDG_CACHE_HOME");
    const std::string fallback
        = (cacheHome.empty() ? homeFolder() + "/.cache" : cacheHome) + "/Tovanel/runtime";
    if (isPrivateDirectory(fallback)) {
        return fallback;
    }
    return std::nullopt;
}

} // namespace InstancePaths
