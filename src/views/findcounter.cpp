/*
 * Formats the hit count, adding one to the zero-based index so that 0 reads as 1, and dropping the
 * plural "s" for one tab.
 */
#include "views/findcounter.h"

#include "text/textsearch.h"

QString findCounterText(const QList<SearchMatch> &matches, qint64 currentIndex)
{
    if (matches.isEmpty()) {
        return QStringLiteral("No matches");
    }
    const qsizetype tabs = TextSearch::tabCount(matches);
    return QStringLiteral("%1 of %2 \u00B7 %3 tab%4")
        .arg(currentIndex + 1)
        .arg(matches.size())
        .arg(tabs)
        .arg(tabs == 1 ? QString() : QStringLiteral("s"));
}
