#pragma once

#include "text/textsearch.h"

#include <QList>

// A deterministic collection of notes for timing search: mostly English prose, with accented
// Latin words (half precomposed, half decomposed), CJK paragraphs and emoji, including skin
// tones, ZWJ sequences and flags. The same arguments always give the same texts.
namespace NoteCollection {

[[nodiscard]] QList<TextSearch::Note> generate(int noteCount, qsizetype unitsPerNote);

}
