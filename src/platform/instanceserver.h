#pragma once

#include "platform/instanceprotocol.h"

#include <QObject>

#include <optional>

class QSocketNotifier;

// The running instance's end of the socket: accepts connections of this user only (the socket
// file is private to the user and every peer's uid is checked), reads one request line per
// connection and acknowledges it. Malformed or over-long lines and unknown commands are dropped.
// A flood cannot take the descriptors the notes are saved with: at most maxConnections are open
// at once (a newer one is closed at once), and one that sends nothing for a second is dropped.
// Plain sockets under a QSocketNotifier: linking Qt Network would cost every start a few
// milliseconds of symbol binding.
class InstanceServer final : public QObject {
    Q_OBJECT

public:
    static constexpr int maxConnections = 32;

    explicit InstanceServer(QObject *parent = nullptr);
    // Stops listening and removes the socket file.
    ~InstanceServer() override;

    // Replaces whatever file is at socketPath, atomically: the caller has made sure no one
    // listens there.
    [[nodiscard]] bool listen(const QString &socketPath);
    QString errorString() const;
    // Where a socket the kernel lists under boundPath takes connections: it is bound under a
    // temporary name first, and the kernel keeps that name.
    [[nodiscard]] static QString listeningPath(const QString &boundPath);

Q_SIGNALS:
    // Emitted after the acknowledgement was sent, so a Quit can end the run at once.
    void requestReceived(const InstanceRequest &request);

private:
    void acceptPending();
    void answer(int fd, const std::optional<InstanceRequest> &request);
    // Out of descriptors: the pending connection stays readable, so listening pauses a moment
    // rather than spinning.
    void pauseListening();

    int m_listener = -1;
    int m_openConnections = 0;
    QSocketNotifier *m_notifier = nullptr;
    QString m_socketPath;
    QString m_error;
};
