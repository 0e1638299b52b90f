#pragma once

#include <QString>
#include <QStringView>

// A note's text kept ready for editing in place. The units after the last edit wait behind a gap,
// so typing at the caret of a long note costs what the typed text costs instead of moving the
// whole rest of the note; moving the caret away costs moving the units in between, once.
//
// Reading the whole text closes the gap (one move of the units after it) and hands out the plain
// string, shared; the next edit opens a fresh gap. So a burst of typing pays one copy of the note,
// however many keystrokes it holds.
class EditableText {
public:
    EditableText() = default;
    // Implicit: a note's text is a string wherever one is at hand.
    EditableText(QString text);

    [[nodiscard]] qsizetype size() const { return m_buffer.size() - m_gapLength; }
    // True when nothing but whitespace and newlines remains (NoteText::isBlank), without closing
    // the gap: the strip asks on every keystroke.
    [[nodiscard]] bool isBlank() const;
    [[nodiscard]] const QString &toString() const;

    // Replaces length units at position; a range outside the text changes nothing. True when the
    // text changed.
    bool replace(qsizetype position, qsizetype length, const QString &replacement);

private:
    QStringView beforeGap() const;
    QStringView afterGap() const;
    void moveGapTo(qsizetype position);
    // Reallocates with a gap of at least needed units where the gap is now.
    void widenGap(qsizetype needed);
    // Joins the two parts in place: the buffer is the plain text again.
    void closeGap() const;

    // beforeGap, then m_gapLength units of no meaning, then afterGap. Not shared while a gap is
    // open, so edits never copy it.
    mutable QString m_buffer;
    mutable qsizetype m_gapStart = 0;
    mutable qsizetype m_gapLength = 0;
};
