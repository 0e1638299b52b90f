#pragma once

#include "text/searchmatch.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// A text in the caseless form search compares (see caselessform.h), with the way back to the
// text it came from. Built in one pass that is close to a copy for ASCII; only what differs
// from the original is recorded beside it.
class FoldedText {
public:
    FoldedText() = default;
    explicit FoldedText(QStringView original);

    [[nodiscard]] const QString &text() const { return m_text; }

    // Appends every hit of an already folded, non-empty needle, leftmost first and never
    // overlapping. A hit counts only where both its ends fall between user-perceived
    // characters of the original; its location and length are in the original's units.
    void appendHits(QStringView foldedNeedle, const QUuid &tabID, QList<SearchMatch> &hits) const;

private:
    friend class Folder;

    // From this point on, folded and original positions advance together.
    struct Anchor {
        qsizetype folded = 0;
        qsizetype original = 0;
    };

    QString m_text;
    std::vector<qsizetype>
        m_inside; // folded positions within a user-perceived character, ascending
    std::vector<Anchor> m_anchors; // ascending in both fields
};
