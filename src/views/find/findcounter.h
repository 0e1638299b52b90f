#pragma once

#include <QString>

// The find bar's count of the hits: "No matches", or the current position, the number of hits
// and of the tabs holding them, as in "3 of 12 · 4 tabs".
[[nodiscard]] QString findCounterText(
    qsizetype matchCount, qint64 currentIndex, qsizetype tabCount);
