#include "platform/hotkeymanager.h"

#include "platform/x11keygrab.h"
#include "settings/keycodetable.h"

HotkeyManager::HotkeyManager(QObject *parent)
    : QObject(parent)
    , m_grab(new X11KeyGrab(this))
{
    connect(m_grab, &X11KeyGrab::pressed, this, &HotkeyManager::pressed);
}

HotkeyManager::~HotkeyManager() = default;

void HotkeyManager::apply(const std::optional<GlobalShortcut> &shortcut)
{
    m_grab->release();
    m_registered = false;
    if (!shortcut) {
        return;
    }
    const std::optional<quint32> keycode = KeyCodeTable::x11Keycode(shortcut->keyCode);
    if (!keycode) {
        return;
    }
    m_registered = m_grab->grab(*keycode, KeyCodeTable::x11Modifiers(shortcut->carbonModifiers));
}

bool HotkeyManager::isRegistered() const { return m_registered; }
