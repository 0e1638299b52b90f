#pragma once

#include "platform/datafolderlock.h"
#include "platform/instanceaddress.h"
#include "platform/instanceclient.h"
#include "platform/instanceprotocol.h"

#include <QObject>

#include <optional>

class InstanceServer;

// One running Tovanel per user and data directory. A new process first offers its command to the
// running one (forward, no QCoreApplication needed); when none answers, it claims the data
// directory after the application object exists and from then on receives the commands of later
// processes. Two locks held for the whole run decide races between processes started together:
// one beside the socket in the runtime folder, one on the data folder itself, which also
// stops a process that reaches the folder through another runtime folder or a bind mount.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        Primary, // this process is the running instance now
        Forwarded, // another one won the race and took the request
        Failed, // see errorString(): no private runtime folder, no answer, no socket, the data
                // folder held by a process that cannot be reached
    };

    explicit SingleInstance(const QString &dataDirectory, QObject *parent = nullptr);
    ~SingleInstance() override;

    [[nodiscard]] ForwardResult forward(const InstanceRequest &request) const;
    // Needs the QCoreApplication. Waits up to about a second for an instance that is starting.
    [[nodiscard]] Claim claim(const InstanceRequest &request);
    QString errorString() const;

Q_SIGNALS:
    // A later process's request, after it was acknowledged; only while Primary.
    void requestReceived(const InstanceRequest &request);

private:
    // Forwarded or Failed when someone listens, empty when nobody does.
    [[nodiscard]] std::optional<Claim> offer(const InstanceRequest &request);
    [[nodiscard]] std::optional<Claim> offerTo(
        const QString &socketPath, const InstanceRequest &request);
    [[nodiscard]] bool tryLock();
    [[nodiscard]] Claim becomePrimary(const InstanceRequest &request);

    std::optional<InstanceAddress> m_address;
    int m_lockFd = -1;
    DataFolderLock m_folderLock;
    InstanceServer *m_server = nullptr;
    QString m_error;
};
