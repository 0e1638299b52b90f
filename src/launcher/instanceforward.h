#pragma once

#include <chrono>
#include <string>
#include <string_view>

enum class ForwardResult {
    Delivered, // the running instance acknowledged the command
    NotRunning, // nobody listens at the address
    NoAnswer, // someone listens but did not acknowledge in time
};

// The request line of the socket protocol (see platform/instanceprotocol.h): the command word and,
// when it fits the protocol (printable ASCII without spaces, at most maxTokenLength), the token.
namespace InstanceRequestLine {
inline constexpr std::size_t maxLineLength = 512;
inline constexpr std::size_t maxTokenLength = 256;
inline constexpr std::string_view acknowledgement = "ok\n";

bool isValidToken(std::string_view token);
std::string encode(std::string_view command, std::string_view activationToken);
} // namespace InstanceRequestLine

// The activation token this process was started with: XDG_ACTIVATION_TOKEN, else
// DESKTOP_STARTUP_ID; empty when the desktop gave none.
std::string activationTokenFromEnvironment();

// Sends one request line to the instance listening at socketPath and waits for its
// acknowledgement. Plain blocking sockets, so it works before (and without) Qt.
ForwardResult forwardLine(const std::string &socketPath, std::string_view line,
    std::chrono::milliseconds timeout = std::chrono::seconds(1));
