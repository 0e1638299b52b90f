#pragma once

#include "launcher/instanceforward.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// What a second tovanel asks of the running one.
enum class InstanceCommand {
    Start, // plain `tovanel`: the running one brings its notes to the front
    Toggle,
    Show,
    Quit,
};

// activationToken is the desktop's permission to take the focus (XDG_ACTIVATION_TOKEN on Wayland,
// DESKTOP_STARTUP_ID on X11), passed on so the panel may come to the front; empty when none.
struct InstanceRequest {
    InstanceCommand command = InstanceCommand::Start;
    QString activationToken;

    friend bool operator==(const InstanceRequest &, const InstanceRequest &) = default;
};

// One request per connection: the client sends "<command>[ token=<token>]\n" and the running
// instance answers "ok\n" once it has taken the command, or "unknown\n" for a line it does not
// understand. Tokens are printable ASCII without spaces; fields a reader does not know are
// skipped, so newer clients can add some.
namespace InstanceProtocol {

// The launcher writes the same lines without Qt (launcher/instanceforward.h).
inline constexpr qsizetype maxLineLength = qsizetype(InstanceRequestLine::maxLineLength);
inline constexpr qsizetype maxTokenLength = qsizetype(InstanceRequestLine::maxTokenLength);
inline constexpr QByteArrayView acknowledgement = "ok\n";
inline constexpr QByteArrayView refusal = "unknown\n";

// A token that does not fit the protocol is left out.
QByteArray encode(const InstanceRequest &request);
// The line without its newline; empty for an unknown command or a malformed line.
std::optional<InstanceRequest> decode(QByteArrayView line);

} // namespace InstanceProtocol
