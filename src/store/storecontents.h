#pragma once

#include "store/editabletext.h"
#include "store/manifest.h"
#include "store/tabidorder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <set>

// The tabs and their attributes, as the store holds them and the loader builds them. Keyed by
// ordered maps: identifiers come from files anyone can write, and QUuid's hash is easy to collide.
struct StoreContents {
    QList<QUuid> tabIDs;
    QUuid activeTabID;
    QMap<QUuid, EditableText> texts;
    // Tabs whose text is still only in its note file, in place of an entry in texts.
    std::set<QUuid, TabIDOrder> unreadTexts;
    QMap<QUuid, qint64> colorIndices;
    QMap<QUuid, double> textSizes;
    QMap<QUuid, qint64> paperIndices;

    // Appends a tab with the colour that the fewest tabs use.
    void appendTab(const QUuid &id, const QString &text = {});
    // The manifest that lists these tabs.
    [[nodiscard]] Manifest manifest() const;
};

// The lowest colour index among those used by the fewest tabs, indices counted modulo 48.
[[nodiscard]] qint64 nextFreeColorIndex(const QMap<QUuid, qint64> &colorIndices);
