#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Tells when an XEmbed tray takes over the screen's tray selection: a panel restarted, perhaps in
// another theme. Qt docks its icon in the new tray by itself; this lets the icon be recoloured for
// it. Heard from the MANAGER message the new tray sends to the root window, which Qt's own
// connection receives. Outside X11 it never fires.
//
// Signals: trayChanged, once per new tray, after the event that announced it.
class X11TrayManagerWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11TrayManagerWatch(QObject *parent = nullptr);
    ~X11TrayManagerWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    void trayChanged();

private:
    quint32 m_manager = 0;
    quint32 m_selection = 0;
};
