#include "app/settings/shortcutstatus.h"

QString shortcutStatus(
    HotkeyRegistration registration, const std::optional<GlobalShortcut> &shortcut)
{
    if (!shortcut) {
        return {};
    }
    switch (registration) {
    case HotkeyRegistration::Taken:
        return QStringLiteral("%1 is taken by another program").arg(shortcut->display);
    case HotkeyRegistration::Refused:
        return QStringLiteral("%1 cannot be used as a global shortcut").arg(shortcut->display);
    case HotkeyRegistration::None:
    case HotkeyRegistration::Registered:
    case HotkeyRegistration::Unavailable:
        return {};
    }
    return {};
}
