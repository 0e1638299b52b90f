#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread, so a logout, `kill` or
// Ctrl+C ends the run through the normal quit path and the notes are written out first. The
// handler only writes to a pipe; everything else happens in the event loop. One instance at a
// time; the previous handlers come back when it goes.
class QuitSignals final : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    // Once per delivered signal, with its number.
    void received(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = { -1, -1 };
    QSocketNotifier *m_notifier = nullptr;
};
