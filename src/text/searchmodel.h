#pragma once

#include "text/searchmatch.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

// Where the caret is when a new search starts: the hit nearest after it becomes current.
struct SearchAnchor {
    QUuid tabID;
    qint64 caret = 0;
};

// The state of the find bar for the whole run: whether it is open, the query, the hits in all
// notes and which of them is current; and two requests to the views, for the find field's focus
// and for showing the current hit.
//
// Assigning a value equal to the one held emits nothing; a request is emitted every time.
// Every operation finishes its changes before it emits, so a slot always reads a consistent
// model; signals come in property order (active, query, matches, currentIndex, then requests).
// Invariant: 0 <= currentIndex <= max(matches.size() - 1, 0).
class SearchModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QList<SearchMatch> matches READ matches NOTIFY matchesChanged)
    Q_PROPERTY(
        qint64 currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] const QString &query() const { return m_query; }
    [[nodiscard]] const QList<SearchMatch> &matches() const { return m_matches; }
    [[nodiscard]] qint64 currentIndex() const { return m_currentIndex; }

    // The current hit; absent while there are none.
    [[nodiscard]] std::optional<SearchMatch> current() const;
    [[nodiscard]] QSet<QUuid> matchingTabIDs() const;

    void setActive(bool active);
    // Plain assignment; the note window reacts to the change by searching again.
    void setQuery(const QString &query);
    // Clamped into the invariant.
    void setCurrentIndex(qint64 index);

    // Opens the find bar and always asks for the find field's focus, also when already open.
    void open();
    // Closes the find bar and forgets query and hits; asks for nothing.
    void close();
    // Replaces the hits. With an anchor the hit nearest after its caret becomes current (a
    // new query); without, the current index survives as far as the new list allows (an
    // edit). With jump set and any hits, asks the editor to show the current one.
    void setMatches(
        const QList<SearchMatch> &matches, const std::optional<SearchAnchor> &anchor, bool jump);
    // Steps by a signed count with wrap-around and asks for a jump; does nothing without hits.
    void advance(qint64 by);

Q_SIGNALS:
    void activeChanged(bool isActive);
    void queryChanged(const QString &query);
    void matchesChanged();
    void currentIndexChanged(qint64 currentIndex);
    // The find field should take the keyboard focus.
    void focusRequested();
    // The editor should show the current hit.
    void jumpRequested();

private:
    struct Changes {
        bool active = false;
        bool query = false;
        bool matches = false;
        bool currentIndex = false;
        bool jump = false;
    };

    [[nodiscard]] qint64 clamped(qint64 index) const;
    bool assignMatches(const QList<SearchMatch> &matches);
    bool assignCurrentIndex(qint64 index);
    void emitChanges(const Changes &changes);

    bool m_active = false;
    QString m_query;
    QList<SearchMatch> m_matches;
    QSet<QUuid> m_matchingTabIDs;
    qint64 m_currentIndex = 0;
};
