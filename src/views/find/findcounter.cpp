#include "views/find/findcounter.h"

QString findCounterText(qsizetype matchCount, qint64 currentIndex, qsizetype tabCount)
{
    if (matchCount == 0) {
        return QStringLiteral("No matches");
    }
    return QStringLiteral("%1 of %2 \u00B7 %3 tab%4")
        .arg(currentIndex + 1)
        .arg(matchCount)
        .arg(tabCount)
        .arg(tabCount == 1 ? QString() : QStringLiteral("s"));
}
