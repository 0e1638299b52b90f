#pragma once

#include "settings/preferencesbackend.h"

#include <QSettings>

// The preferences in an INI file: $XDG_CONFIG_HOME/Tovanel/Tovanel.conf by default, or the file
// given. Every change is written out at once, so a crash or a kill right after the settings
// window changed something loses nothing.
class QSettingsPreferences final : public PreferencesBackend {
public:
    QSettingsPreferences();
    explicit QSettingsPreferences(const QString &filePath);

    QString fileName() const;

    QVariant value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

private:
    QSettings m_settings;
};
