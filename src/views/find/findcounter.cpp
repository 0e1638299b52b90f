#include "views/find/findcounter.h"

#include <QCoreApplication>

QString findCounterText(qsizetype matchCount, qint64 currentIndex, qsizetype tabCount)
{
    if (matchCount == 0) {
        return QCoreApplication::translate("FindCounter", "No matches");
    }
    // Two texts rather than a plural form: a language without a catalog reads them as they are.
    const QString text = tabCount == 1
        ? QCoreApplication::translate("FindCounter", "%1 of %2 · %3 tab")
        : QCoreApplication::translate("FindCounter", "%1 of %2 · %3 tabs");
    return text.arg(currentIndex + 1).arg(matchCount).arg(tabCount);
}
