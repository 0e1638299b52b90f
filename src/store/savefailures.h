#pragma once

#include <QMap>
#include <QString>

// The files that could not be written, each with the system's reason, until a write of that file
// succeeds or the caller gives it up.
class SaveFailures final {
public:
    // True when the file was not failing before, or failed for another reason: worth reporting.
    bool record(const QString &path, const QString &reason);
    void clear(const QString &path);
    [[nodiscard]] bool contains(const QString &path) const { return m_reasons.contains(path); }
    [[nodiscard]] bool isEmpty() const { return m_reasons.isEmpty(); }
    // The reason of the newest failure that still holds; empty when nothing fails.
    [[nodiscard]] QString latestReason() const;

private:
    QMap<QString, QString> m_reasons;
    QString m_latestPath;
};

// What the note window and the tray say while saving fails: "Can't save notes: <reason>".
[[nodiscard]] QString saveFailureMessage(const QString &reason);
