#pragma once

#include <optional>

// Resident memory after typing into a note of 5 M UTF-16 units and letting it save, in a fresh
// process each (this program run again with --resident), the note editor against a bare
// QPlainTextEdit holding the same text; medians of a few runs taking turns. Empty when a run
// failed.
struct ResidentMemory {
    double editorMegabytes = 0;
    double floorMegabytes = 0;
};
std::optional<ResidentMemory> residentMemoryAfterTyping(const char *program);

// The child's side: builds the editor ("editor" or "floor"), types, prints its VmRSS in MB.
int printResidentMemoryAfterTyping(const char *which);
