#pragma once

#include "settings/globalshortcut.h"

#include <QObject>

#include <optional>

class X11KeyGrab;

// The system-wide shortcut that shows and hides the notes: the stored shortcut, translated from
// its macOS key code and Carbon modifiers to the X11 key and modifiers, grabbed on X11. Under
// Wayland nothing is grabbed (`tovanel --toggle` bound in the desktop's settings does the job).
class HotkeyManager final : public QObject {
    Q_OBJECT

public:
    explicit HotkeyManager(QObject *parent = nullptr);
    ~HotkeyManager() override;

    // Releases the previous shortcut, then grabs this one; none leaves nothing grabbed. A
    // shortcut another program holds, or a key the table does not know, is tolerated silently.
    void apply(const std::optional<GlobalShortcut> &shortcut);
    // Whether the last apply got its whole grab.
    bool isRegistered() const;

Q_SIGNALS:
    // A press of the shortcut, on the main thread.
    void pressed();

private:
    X11KeyGrab *m_grab;
    bool m_registered = false;
};
