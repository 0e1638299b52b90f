#pragma once

#include <QPlainTextEdit>
#include <QSize>
#include <QString>

// What the note window's benchmarks share: the panel's size, long notes and keystrokes.
inline const QSize panelSize(390, 440);

// Lines of prose that wrap in a 390 px editor, about the given number of UTF-16 units.
QString longNote(qsizetype units);
// The bare editor lays its text out as the note editor does: same size, font size and inset.
void dressLikeANote(QPlainTextEdit &editor);
void placeCaretInTheMiddle(QPlainTextEdit &editor);
// A letter, then a backspace the next time, each until the editor has repainted: always a
// change, never a drift.
void keystroke(QPlainTextEdit &editor, bool &typed);
