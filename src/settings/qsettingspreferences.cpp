/*
 * Maps the backend's operations onto one QSettings object, whose construction alone decides which
 * file is used.
 */
#include "settings/qsettingspreferences.h"

QSettingsPreferences::QSettingsPreferences()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovanel"),
        QStringLiteral("Tovanel"))
{
}

QSettingsPreferences::QSettingsPreferences(const QString &filePath)
    : m_settings(filePath, QSettings::IniFormat)
{
}

QString QSettingsPreferences::fileName() const { return m_settings.fileName(); }

QVariant QSettingsPreferences::value(const QString &key) const { return m_settings.value(key); }

void QSettingsPreferences::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    // QSettings would otherwise write later, from the event loop or its destructor; sync also
    // picks up changes other processes made to the file.
    m_settings.sync();
}

void QSettingsPreferences::remove(const QString &key)
{
    m_settings.remove(key);
    m_settings.sync();
}
