#pragma once

#include "platform/instanceprotocol.h"

#include <QString>

#include <chrono>

enum class ForwardResult {
    Delivered, // the running instance acknowledged the command
    NotRunning, // nobody listens at the address
    NoAnswer, // someone listens but did not acknowledge in time
};

// The activation token this process was started with: XDG_ACTIVATION_TOKEN, else
// DESKTOP_STARTUP_ID; empty when the desktop gave none.
QString activationTokenFromEnvironment();

// Hands one request to the instance listening at socketPath and waits for its acknowledgement.
// Plain blocking sockets: this works before a QCoreApplication exists, so a second tovanel needs
// neither a display nor Qt's start-up to reach the first.
ForwardResult forwardToRunningInstance(const QString &socketPath, const InstanceRequest &request,
    std::chrono::milliseconds timeout = std::chrono::seconds(1));
