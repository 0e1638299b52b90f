#pragma once

#include "text/searchmatch.h"

#include <QList>
#include <QString>

// The find bar's count of the hits: "No matches", or the current position, the number of hits
// and of the tabs holding them, as in "3 of 12 · 4 tabs".
[[nodiscard]] QString findCounterText(const QList<SearchMatch> &matches, qint64 currentIndex);
