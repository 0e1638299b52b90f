#pragma once

#include "platform/loginitem.h"

#include <QString>

// Starting at login as the desktops do it: the entry tovanel.desktop in the XDG autostart folder.
// Registering writes it atomically, running this executable; unregistering removes it. A user's
// own entry that switches it off (Hidden=true) reads as off, and registering replaces it.
class XdgAutostart final : public LoginItem {
public:
    // $XDG_CONFIG_HOME/autostart and the running executable.
    XdgAutostart();
    XdgAutostart(const QString &folder, const QString &executable);

    [[nodiscard]] QString entryPath() const;

    [[nodiscard]] bool isEnabled() const override;
    [[nodiscard]] bool registerItem() override;
    [[nodiscard]] bool unregisterItem() override;

private:
    QString m_folder;
    QString m_executable;
};
