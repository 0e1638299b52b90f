#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>

// The tabs and their attributes, as the store holds them and the loader builds them.
struct StoreContents {
    QList<QUuid> tabIDs;
    QUuid activeTabID;
    QHash<QUuid, QString> texts;
    QHash<QUuid, qint64> colorIndices;
    QHash<QUuid, double> textSizes;
    QHash<QUuid, qint64> paperIndices;
    // Tabs whose note file exists but did not read as text. They show as empty; the file is
    // someone's data, so it is set aside before anything replaces or removes it.
    QSet<QUuid> unreadableNotes;

    // Appends a tab with the colour that the fewest tabs use.
    void appendTab(const QUuid &id, const QString &text = {});
};

// The lowest colour index among those used by the fewest tabs, indices counted modulo 48.
[[nodiscard]] qint64 nextFreeColorIndex(const QHash<QUuid, qint64> &colorIndices);
