#pragma once

#include "platform/hotkeyregistration.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <optional>

// A system-wide key combination on X11: a passive grab of the key on every root window, taken
// for each state of NumLock and CapsLock so the combination works whichever lock is on. Without
// an X11 connection (Wayland, offscreen) nothing is grabbed. A combination another client holds
// is refused by the server; that is tolerated, the grab just stays incomplete or empty.
class X11KeyGrab final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11KeyGrab(QObject *parent = nullptr);
    ~X11KeyGrab() override;

    // Whether there is an X server to grab keys on.
    [[nodiscard]] static bool isAvailable();
    // Releases the previous combination first. Registered when every lock variant was granted,
    // Taken when another client holds one of them. modifiers are X11 core modifier bits
    // (ShiftMask, ControlMask, Mod1Mask, Mod4Mask).
    [[nodiscard]] HotkeyRegistration grab(quint32 keycode, quint16 modifiers);
    void release();
    bool isGrabbing() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    // On the main thread, from the event loop, once per press; a held key does not repeat it.
    void pressed();

private:
    struct Combination {
        quint32 keycode;
        quint16 modifiers;
    };

    std::optional<Combination> m_grabbed;
    quint32 m_lastReleaseTime = 0;
};
