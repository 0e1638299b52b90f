#pragma once

#include <QHash>
#include <QList>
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

    // Appends a tab with the colour that the fewest tabs use.
    void appendTab(const QUuid &id, const QString &text = {});
};

// The lowest colour index among those used by the fewest tabs, indices counted modulo 48.
[[nodiscard]] qint64 nextFreeColorIndex(const QHash<QUuid, qint64> &colorIndices);
