/*
 * Translates between InstanceRequest and the text line sent over the socket. Both directions look
 * the command up in one table of words, so a command added to the enum needs a row there. Building
 * the line and judging tokens is left to InstanceRequestLine.
 */
#include "platform/instanceprotocol.h"

#include <QList>

namespace {

struct CommandName {
    InstanceCommand command;
    QByteArrayView name;
};

constexpr CommandName commandNames[] = {
    { InstanceCommand::Start, "start" },
    { InstanceCommand::Toggle, "toggle" },
    { InstanceCommand::Show, "show" },
    { InstanceCommand::Quit, "quit" },
};

constexpr QByteArrayView tokenField = "token=";

bool isValidToken(QByteArrayView token)
{
    return InstanceRequestLine::isValidToken(std::string_view(token.data(), token.size()));
}

} // namespace

namespace InstanceProtocol {

QByteArray encode(const InstanceRequest &request)
{
    QByteArrayView name;
    for (const CommandName &entry : commandNames) {
        if (entry.command == request.command) {
            name = entry.name;
        }
    }
    const QByteArray token = request.activationToken.toUtf8();
    return QByteArray::fromStdString(InstanceRequestLine::encode(
        std::string_view(name.data(), name.size()), token.toStdString()));
}

std::optional<InstanceRequest> decode(QByteArrayView line)
{
    if (line.size() > maxLineLength) {
        return std::nullopt;
    }
    // Splitting gives at least one field, even for an empty line, so first() is valid: "show
    // token=ab" gives "show" and "token=ab".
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
    // An unknown field is skipped, but a bad token rejects the whole request; of several valid
    // tokens the last one stays.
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
