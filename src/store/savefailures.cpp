/*
 * Keeps the latest reason for each failing path and tells a new failure from a repeated one.
 */
#include "store/savefailures.h"

#include <QCoreApplication>

bool SaveFailures::record(const QString &path, const QString &reason)
{
    m_latestPath = path;
    const auto previous = m_reasons.constFind(path);
    const bool isNews = previous == m_reasons.constEnd() || *previous != reason;
    m_reasons.insert(path, reason);
    return isNews;
}

void SaveFailures::clear(const QString &path) { m_reasons.remove(path); }

QString SaveFailures::latestReason() const
{
    if (m_reasons.isEmpty()) {
        return {};
    }
    // Once the newest path is cleared, the first in key order supplies the reason; first() needs
    // the non-empty map ensured above.
    return m_reasons.value(m_latestPath, m_reasons.first());
}

QString saveFailureMessage(const QString &reason)
{
    return QCoreApplication::translate("SaveFailures", "Can't save notes: %1").arg(reason);
}
