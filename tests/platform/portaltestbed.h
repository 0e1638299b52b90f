#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A private session bus with the desktop portal's real frontend on it, routed to our fake
// GlobalShortcuts backend (or to no backend at all). Made before the process first uses the
// session bus: Qt connects once, so this bus serves the whole process, and each case starts and
// stops only a frontend.
class PortalTestBed {
public:
    static constexpr const char *frontend = "/usr/libexec/xdg-desktop-portal";

    PortalTestBed()
    {
        // No service folders: nothing on this bus starts on demand, the desktop's own portal
        // included.
        QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
        if (config.open(QIODevice::WriteOnly)) {
            // The policy of the desktop's own session bus, less its service folders.
            config.write(QStringLiteral("<busconfig><type>session</type>"
                                        "<listen>unix:path=%1/bus</listen><auth>EXTERNAL</auth>"
                                        "<policy context=\"default\">"
                                        "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                        "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                                        "</policy></busconfig>")
                             .arg(m_folder.path())
                             .toUtf8());
            config.close();
        }
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--config-file=%1").arg(config.fileName()), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1") });
        if (m_bus.waitForReadyRead(10000)) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
        }
    }

    ~PortalTestBed()
    {
        for (QProcess *process : { &m_frontend, &m_backend, &m_bus }) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }

    [[nodiscard]] bool busRunning() const { return m_bus.state() == QProcess::Running; }

    // Starts the backend, once for all cases, and a frontend that knows it; false when either
    // does not come up.
    [[nodiscard]] bool startWithBackend()
    {
        if (m_backend.state() == QProcess::NotRunning) {
            m_backend.setProcessChannelMode(QProcess::SeparateChannels);
            m_backend.start(QStringLiteral(FAKE_SHORTCUTS_BACKEND));
            if (!m_backend.waitForReadyRead(10000) || m_backend.readLine().trimmed() != "READY") {
                return false;
            }
        }
        QFile portal(m_folder.filePath(QStringLiteral("portals/tovaneltest.portal")));
        QDir(m_folder.path()).mkpath(QStringLiteral("portals"));
        if (!portal.open(QIODevice::WriteOnly)) {
            return false;
        }
        portal.write("[portal]\n"
                     "DBusName=org.freedesktop.impl.portal.desktop.tovaneltest\n"
                     "Interfaces=org.freedesktop.impl.portal.GlobalShortcuts\n"
                     "UseIn=tovaneltest\n");
        portal.close();
        return startFrontend(m_folder.filePath(QStringLiteral("portals")));
    }

    // A frontend with no backends: it offers none of the desktop's interfaces.
    [[nodiscard]] bool startWithoutBackend()
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("empty"));
        return startFrontend(m_folder.filePath(QStringLiteral("empty")));
    }

    // Ends the frontend, so the next case can start its own.
    [[nodiscard]] bool stopFrontend()
    {
        if (m_frontend.state() != QProcess::NotRunning) {
            m_frontend.terminate();
            if (!m_frontend.waitForFinished(5000)) {
                return false;
            }
        }
        const auto gone = [] {
            return !QDBusConnection::sessionBus().interface()->isServiceRegistered(
                QStringLiteral("org.freedesktop.portal.Desktop"));
        };
        return QTest::qWaitFor(gone, 5000);
    }

    // Everything the backend printed so far.
    QString backendOutput()
    {
        m_backendOutput += QString::fromUtf8(m_backend.readAllStandardOutput());
        return m_backendOutput;
    }

    void pressShortcut()
    {
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.impl.portal.desktop.tovaneltest"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.tovanel.test.FakeDesktop"), QStringLiteral("Fire")));
    }

private:
    bool startFrontend(const QString &portalFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), portalFolder);
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("tovaneltest"));
        m_frontend.setProcessEnvironment(environment);
        m_frontend.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_frontend.setStandardOutputFile(QProcess::nullDevice());
        m_frontend.start(QString::fromLatin1(frontend), {});
        const auto owned = [] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                QStringLiteral("org.freedesktop.portal.Desktop"));
        };
        return m_frontend.waitForStarted() && QTest::qWaitFor(owned, 10000);
    }

    QTemporaryDir m_folder;
    QProcess m_bus;
    QProcess m_backend;
    QProcess m_frontend;
    QString m_backendOutput;
};
