#pragma once

#include <QtGlobal>

// Keys typed into a long note on a rhythm that pauses just past the autosave delay, so the first
// keys after each pause arrive while the note is being saved; each key is timed from when it was
// due to when the editor has repainted, so a key that waits for a busy GUI thread counts its wait.
struct KeyToScreen {
    double p95 = 0;
    double max = 0;
    // The first key into the note, with the caret in its middle, on its own.
    double firstMs = 0;
};

struct AutosaveKeystrokes {
    KeyToScreen editor;
    KeyToScreen floor; // a bare QPlainTextEdit on the same rhythm, where nothing saves
};

AutosaveKeystrokes keystrokesDuringAutosave(qsizetype units);
