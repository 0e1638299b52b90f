/*
 * Presents the list's rows to assistive technology under keys made from note ids, not row numbers,
 * so a key keeps naming the same note when rows move. Each query looks its key up afresh in the
 * view's current notes, and a key whose note has gone gives empty answers. Actions go back to the
 * view, which emits the same signals as its buttons.
 */
#include "views/archive/archivelistaccessible.h"

#include "views/archive/archivelistview.h"
#include "views/archive/archiverowtext.h"

namespace {

QString keyOf(const ArchivedNote &note) { return note.id.toString(QUuid::WithoutBraces); }

} // namespace

ArchiveListAccessible::ArchiveListAccessible(ArchiveListView *list)
    : PaintedItemsAccessible(list, QAccessible::List, QAccessible::ListItem)
{
}

// Names that identify the actions to assistive technology, as Qt's own "Press" does
// (untranslated).
QString ArchiveListAccessible::reopenAction() { return QStringLiteral("Reopen"); }
QString ArchiveListAccessible::deleteAction() { return QStringLiteral("Delete"); }

ArchiveListView *ArchiveListAccessible::list() const
{
    // The cast holds because the constructor accepts nothing but an ArchiveListView.
    return static_cast<ArchiveListView *>(widget());
}

qsizetype ArchiveListAccessible::indexOf(const QString &key) const
{
    const QList<ArchivedNote> &notes = list()->notes();
    for (qsizetype i = 0; i < notes.size(); ++i) {
        if (keyOf(notes.at(i)) == key) {
            return i;
        }
    }
    return -1;
}

QStringList ArchiveListAccessible::itemKeys() const
{
    QStringList keys;
    for (const ArchivedNote &note : list()->notes()) {
        keys.append(keyOf(note));
    }
    return keys;
}

QString ArchiveListAccessible::itemName(const QString &key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? QString() : ArchiveRowText::title(list()->notes().at(index));
}

QString ArchiveListAccessible::itemDescription(const QString &key) const
{
    const qsizetype index = indexOf(key);
    return index < 0 ? QString() : list()->dateLabel(index);
}

QAccessible::State ArchiveListAccessible::itemState(const QString &key) const
{
    QAccessible::State state;
    const qsizetype index = indexOf(key);
    const QRect frame = itemFrame(key);
    // A note that has left the list counts as offscreen.
    state.offscreen = index < 0 || !list()->viewport()->rect().intersects(frame);
    return state;
}

QRect ArchiveListAccessible::itemFrame(const QString &key) const
{
    const qsizetype index = indexOf(key);
    if (index < 0) {
        return {};
    }
    const QRect row = list()->rowGeometry(index).row.toAlignedRect();
    // rowGeometry has already taken off the scroll offset; adding the viewport's position turns
    // viewport coordinates into the widget's.
    return row.translated(list()->viewport()->pos());
}

QStringList ArchiveListAccessible::itemActions(const QString &) const
{
    return { reopenAction(), deleteAction() };
}

void ArchiveListAccessible::doItemAction(const QString &key, const QString &action)
{
    // The index may be -1 here: reopenNote and deleteNote ignore an index outside the list.
    const qsizetype index = indexOf(key);
    if (action == reopenAction()) {
        list()->reopenNote(index);
    } else if (action == deleteAction()) {
        list()->deleteNote(index);
    }
}
