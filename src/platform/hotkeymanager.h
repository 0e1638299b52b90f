#pragma once

#include "platform/hotkeyregistration.h"
#include "settings/globalshortcut.h"

#include <QObject>

#include <optional>

class X11KeyGrab;

// The system-wide shortcut that shows and hides the notes: the stored shortcut, translated from
// its macOS key code and Carbon modifiers to the X11 key and modifiers, grabbed on X11. Under
// Wayland nothing is grabbed (`tovanel --toggle` bound in the desktop's settings does the job).
//
// Signals: applied after every apply, with its result, also when nothing changed.
class HotkeyManager final : public QObject {
    Q_OBJECT

public:
    explicit HotkeyManager(QObject *parent = nullptr);
    ~HotkeyManager() override;

    // Releases the previous shortcut, then grabs this one; none leaves nothing grabbed. A
    // shortcut another program holds, or a key the table does not know, is tolerated: the
    // result says so, and the shortcut stays the applied one. Ends a suspension.
    HotkeyRegistration apply(const std::optional<GlobalShortcut> &shortcut);
    // The result of the last apply (or resume).
    [[nodiscard]] HotkeyRegistration registration() const;
    [[nodiscard]] bool isRegistered() const;
    // Whether this session lets a program grab keys at all.
    [[nodiscard]] static bool canGrab();

    // Lets go of the applied shortcut while the recorder listens, so pressing it reaches the
    // recorder instead of toggling the panel; resume grabs it again.
    void suspend();
    void resume();

Q_SIGNALS:
    // A press of the shortcut, on the main thread.
    void pressed();
    void applied(HotkeyRegistration registration);

private:
    [[nodiscard]] HotkeyRegistration grab();

    X11KeyGrab *m_grab;
    std::optional<GlobalShortcut> m_shortcut;
    HotkeyRegistration m_registration = HotkeyRegistration::None;
    bool m_suspended = false;
};
