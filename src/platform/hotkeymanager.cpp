/*
 * Keeps the wanted shortcut apart from what is grabbed at the moment, so the grab can be dropped
 * and taken again. apply and resume both go through grab, which starts from a released state and
 * records nothing itself; its callers store the result in m_registration.
 */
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

HotkeyRegistration HotkeyManager::apply(const std::optional<GlobalShortcut> &shortcut)
{
    m_shortcut = shortcut;
    // A resume that follows an apply therefore does nothing.
    m_suspended = false;
    m_registration = grab();
    Q_EMIT applied(m_registration);
    return m_registration;
}

HotkeyRegistration HotkeyManager::grab()
{
    m_grab->release();
    if (!m_shortcut) {
        return HotkeyRegistration::None;
    }
    if (!X11KeyGrab::isAvailable()) {
        return HotkeyRegistration::Unavailable;
    }
    const std::optional<quint32> keycode = KeyCodeTable::x11Keycode(m_shortcut->keyCode);
    // A key without an X11 counterpart counts as refused, and the previous grab is already gone.
    if (!keycode) {
        return HotkeyRegistration::Refused;
    }
    return m_grab->grab(*keycode, KeyCodeTable::x11Modifiers(m_shortcut->carbonModifiers));
}

HotkeyRegistration HotkeyManager::registration() const { return m_registration; }

bool HotkeyManager::isRegistered() const
{
    return m_registration == HotkeyRegistration::Registered;
}

bool HotkeyManager::canGrab() { return X11KeyGrab::isAvailable(); }

// registration() keeps its last result while suspended, although nothing is grabbed.
void HotkeyManager::suspend()
{
    if (!m_suspended) {
        m_suspended = true;
        m_grab->release();
    }
}

void HotkeyManager::resume()
{
    if (m_suspended) {
        m_suspended = false;
        // The outcome may differ from before, as another program can have taken the key meanwhile;
        // applied is not emitted for it.
        m_registration = grab();
    }
}
