#pragma once

#include "settings/qsettingspreferences.h"

#include <QFile>

// QSettings keeps parsed files cached per process; a copy of the file is read from disk as a new
// process would read it, with every value a string.
inline QVariant freshRead(const QString &path, const QString &key)
{
    const QString copy = path + QStringLiteral(".fresh");
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) {
        return {};
    }
    return QSettingsPreferences(copy).value(key);
}
