#pragma once

#include "store/archivednote.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// What a row of the archive panel says about a closed note besides its title.
namespace ArchiveRowText {

// When the note was closed: the time of day ("j:mm") if that was today, else day and abbreviated
// month ("d MMM"), both arranged as the locale arranges them; never the year.
[[nodiscard]] QString dateLabel(
    const QDateTime &closed, const QDateTime &now, const QLocale &locale);

// The locale's own arrangement of day and abbreviated month, taken from its long date format
// without weekday and year: "MMM d" in the US, "d MMM" in Britain, "d. MMM" in Germany.
[[nodiscard]] QString dayMonthFormat(const QLocale &locale);

// The note's text trimmed of blank space at both ends, cut after 300 user-perceived characters
// with "…".
[[nodiscard]] QString tooltip(const QString &text);

// What a row says: the note's title, or for a file that holds no note to show, why.
[[nodiscard]] QString title(const ArchivedNote &note);
// The row's tooltip: the note's text as tooltip() gives it, or where an unreadable file is.
[[nodiscard]] QString rowTooltip(const ArchivedNote &note);

} // namespace ArchiveRowText
