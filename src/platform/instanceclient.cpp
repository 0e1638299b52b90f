/*
 * Converts the socket path and the encoded request to byte strings for forwardLine() and returns
 * its result unchanged.
 */
#include "platform/instanceclient.h"

#include <QFile>

ForwardResult forwardToRunningInstance(
    const QString &socketPath, const InstanceRequest &request, std::chrono::milliseconds timeout)
{
    return forwardLine(QFile::encodeName(socketPath).toStdString(),
        InstanceProtocol::encode(request).toStdString(), timeout);
}
