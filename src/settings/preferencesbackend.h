#pragma once

#include <QString>
#include <QVariant>

// The per-user key-value store the preferences live in. Values may come back in another type than
// they were written in (a fresh process reads every value of an INI file as a string), so readers
// convert and treat what does not convert as absent. Failures are silent: a failed write leaves
// the previous value in place.
class PreferencesBackend {
public:
    virtual ~PreferencesBackend() = default;

    // An invalid QVariant when nothing is stored under key.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
};
