/*
 * Translates requests to and from their one-line text form. Both directions use the same command
 * table and token check, so they agree on what is valid. They differ on a bad token: encode leaves
 * it out and still sends the command, while decode rejects the whole line.
 */
#include "platform/instanceprotocol.h"

#include <QList>

#include <algorithm>

namespace {

struct CommandName {
    InstanceCommand command;
    QByteArrayView name;
};

// A command needs a row here: without one, encode would produce a line with no command name, which
// decode turns down.
constexpr CommandName commandNames[] = {
    { InstanceCommand::Start, "start" },
    { InstanceCommand::Toggle, "toggle" },
    { InstanceCommand::Show, "show" },
    { InstanceCommand::Quit, "quit" },
};

constexpr QByteArrayView tokenField = "token=";

// Bytes outside ASCII fail whether char is signed or not. An empty token passes, so decode accepts
// a bare "token=".
bool isValidToken(QByteArrayView token)
{
    return token.size() <= InstanceProtocol::maxTokenLength
        && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

} // namespace

namespace InstanceProtocol {

QByteArray encode(const InstanceRequest &request)
{
    QByteArray line;
    for (const CommandName &entry : commandNames) {
        if (entry.command == request.command) {
            line = entry.name.toByteArray();
        }
    }
    const QByteArray token = request.activationToken.toUtf8();
    if (!token.isEmpty() && isValidToken(token)) {
        line += ' ' + tokenField.toByteArray() + token;
    }
    return line + '\n';
}

std::optional<InstanceRequest> decode(QByteArrayView line)
{
    if (line.size() > maxLineLength) {
        return std::nullopt;
    }
    // split yields at least one field even for an empty line, so first() and sliced(1) have
    // something to work on.
    const QList<QByteArray> fields = line.toByteArray().split(' ');
    std::optional<InstanceRequest> request;
    for (const CommandName &entry : commandNames) {
        if (fields.first() == entry.name) {
            request = InstanceRequest { entry.command, {} };
        }
    }
    if (!request) {
        return std::nullopt;
    }
    // "show token=abc x=1" gives Show with the token "abc" and skips x=1. If the token field is
    // repeated, the last one counts.
    for (const QByteArray &field : fields.sliced(1)) {
        if (field.startsWith(tokenField)) {
            const QByteArrayView token = QByteArrayView(field).sliced(tokenField.size());
            if (!isValidToken(token)) {
                return std::nullopt;
            }
            request->activationToken = QString::fromLatin1(token);
        }
    }
    return request;
}

} // namespace InstanceProtocol
