#pragma once

#include "launcher/instanceforward.h"
#include "platform/instanceprotocol.h"

#include <QString>

#include <chrono>

// Hands one request to the instance listening at socketPath and waits for its acknowledgement.
// Plain blocking sockets: this works before a QCoreApplication exists, so a second tovanel needs
// neither a display nor Qt's start-up to reach the first.
ForwardResult forwardToRunningInstance(const QString &socketPath, const InstanceRequest &request,
    std::chrono::milliseconds timeout = std::chrono::seconds(1));
