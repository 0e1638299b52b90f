#pragma once

#include "store/textsnapshot.h"

#include <QString>
#include <QStringView>

// A note's text kept ready for editing in place. The units after the last edit wait behind a gap,
// so typing at the caret of a long note costs what the typed text costs instead of moving the
// whole rest of the note; moving the caret away costs moving the units in between, once.
//
// Reading the whole text closes the gap (one move of the units after it) and hands out the plain
// string, shared; the next edit opens a fresh gap. So a burst of typing pays one copy of the note,
// however many keystrokes it holds.
//
// A snapshot shares the buffer with the gap left open: while one lives, typing into the gap it
// was taken with goes on in place, and only an edit that would change a unit the snapshot reads
// (outside that gap) first moves the text to a fresh buffer.
class EditableText {
public:
    EditableText() = default;
    // Implicit: a note's text is a string wherever one is at hand.
    EditableText(QString text);
    // A copy shares the buffer: from then on neither changes it in place for a snapshot's sake.
    EditableText(const EditableText &other);
    EditableText &operator=(const EditableText &other);
    EditableText(EditableText &&) = default;
    EditableText &operator=(EditableText &&) = default;

    [[nodiscard]] qsizetype size() const { return m_buffer.size() - m_gapLength; }
    // True when nothing but whitespace and newlines remains (NoteText::isBlank), without closing
    // the gap: the strip asks on every keystroke.
    [[nodiscard]] bool isBlank() const;
    [[nodiscard]] const QString &toString() const;
    // The text as it stands now, for a reader on another thread; no copy.
    [[nodiscard]] TextSnapshot snapshot() const;
    // What the text would take in its file (NoteFile::savedSize) with length units at position
    // replaced by inserted. Without closing the gap, and without reading the whole text again:
    // the size is counted once, when first asked for, and then kept up to date by each edit.
    [[nodiscard]] qint64 savedSizeAfter(
        qsizetype position, qsizetype length, QStringView inserted) const;

    // Replaces length units at position; a range outside the text changes nothing. True when the
    // text changed.
    bool replace(qsizetype position, qsizetype length, const QString &replacement);

    // The gap the first edit of a text of size units opens. A string read with this much room
    // to spare opens it in place, without copying the text.
    [[nodiscard]] static qsizetype gapFor(qsizetype size);

private:
    QStringView beforeGap() const;
    QStringView afterGap() const;
    void moveGapTo(qsizetype position);
    // Makes the gap at least needed units wide where it is now: in place when the buffer is
    // this text's alone and has the room, else in a fresh buffer.
    void widenGap(qsizetype needed);
    // Joins the two parts in place: the buffer is the plain text again.
    void closeGap() const;
    // Whether units [from, to) of the buffer may change in place: nothing but snapshots shares it
    // while the gap is open, and they read none of those units.
    [[nodiscard]] bool mayWriteInPlace(qsizetype from, qsizetype to) const;
    // The buffer's units for a change mayWriteInPlace allowed.
    QChar *unitsInPlace() const;

    // beforeGap, then m_gapLength units of no meaning, then afterGap. While a gap is open, shared
    // with snapshots only, so edits never copy it.
    mutable QString m_buffer;
    mutable qsizetype m_gapStart = 0;
    mutable qsizetype m_gapLength = 0;
    // The units no living snapshot reads: inside the gap of every snapshot taken of this buffer.
    // Empty once anything but a snapshot may share the buffer (a read-out string, a copy).
    mutable qsizetype m_unreadStart = 0;
    mutable qsizetype m_unreadEnd = 0;
    // NoteFile::savedSize of the text; negative until first asked for.
    mutable qint64 m_savedSize = -1;
};
