/*
 * Chooses the sentence that explains a shortcut which could not be registered. Without a shortcut
 * the result is empty whatever the registration says, so the cases below can read the display text
 * without checking again.
 */
#include "app/settings/shortcutstatus.h"

#include <QCoreApplication>

QString shortcutStatus(
    HotkeyRegistration registration, const std::optional<GlobalShortcut> &shortcut)
{
    if (!shortcut) {
        return {};
    }
    switch (registration) {
    case HotkeyRegistration::Taken:
        return QCoreApplication::translate("ShortcutStatus", "%1 is taken by another program")
            .arg(shortcut->display);
    case HotkeyRegistration::Refused:
        return QCoreApplication::translate(
            "ShortcutStatus", "%1 cannot be used as a global shortcut")
            .arg(shortcut->display);
    case HotkeyRegistration::None:
    case HotkeyRegistration::Registered:
    case HotkeyRegistration::Unavailable:
        return {};
    }
    return {};
}
