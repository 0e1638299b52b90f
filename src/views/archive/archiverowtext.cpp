#include "views/archive/archiverowtext.h"

#include "text/whitespace.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <optional>

namespace {

constexpr qsizetype tooltipLength = 300;

// One run of a date format: a field such as "MMMM" or "d", or the literal text between fields
// (quoted parts stay quoted).
struct FormatPart {
    QString text;
    bool isField = false;
};

bool isFieldLetter(QChar c) { return c == u'd' || c == u'M' || c == u'y'; }

QList<FormatPart> split(const QString &format)
{
    QList<FormatPart> parts;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        if (isFieldLetter(c)) {
            while (end < format.size() && format.at(end) == c) {
                ++end;
            }
        } else {
            bool quoted = c == u'\'';
            while (end < format.size() && (quoted || !isFieldLetter(format.at(end)))) {
                if (format.at(end) == u'\'') {
                    quoted = !quoted;
                }
                ++end;
            }
        }
        const QString text = format.sliced(i, end - i);
        if (!parts.isEmpty() && !isFieldLetter(c) && !parts.last().isField) {
            parts.last().text += text;
        } else {
            parts.append({ text, isFieldLetter(c) });
        }
        i = end;
    }
    return parts;
}

// The day and month fields, as the short forms the label shows; weekday and year are dropped.
std::optional<QString> keptField(const QString &field)
{
    if (field.startsWith(u'd')) {
        return field.size() <= 2 ? std::optional(QStringLiteral("d")) : std::nullopt;
    }
    if (field.startsWith(u'M')) {
        return field.size() >= 3 ? QStringLiteral("MMM") : QStringLiteral("M");
    }
    return std::nullopt;
}

// A literal after the last kept field stays up to its first space or comma: the "." of "5.",
// the "日" of "5日", not the ", " before a dropped year.
QString trailingPart(const QString &literal)
{
    const qsizetype cut = literal.indexOf(QRegularExpression(QStringLiteral("[\\s,]")));
    return cut < 0 ? literal : literal.first(cut);
}

} // namespace

namespace ArchiveRowText {

QString dayMonthFormat(const QLocale &locale)
{
    const QList<FormatPart> parts = split(locale.dateFormat(QLocale::LongFormat));
    QString format;
    QString pendingLiteral;
    bool anyKept = false;
    for (const FormatPart &part : parts) {
        if (!part.isField) {
            pendingLiteral += part.text;
            continue;
        }
        if (const std::optional<QString> kept = keptField(part.text)) {
            if (anyKept) {
                format += pendingLiteral;
            }
            format += *kept;
            anyKept = true;
            pendingLiteral.clear();
        } else if (anyKept) {
            // A dropped field ends what can follow the kept ones.
            format += trailingPart(pendingLiteral);
            pendingLiteral.clear();
            break;
        } else {
            pendingLiteral.clear();
        }
    }
    if (!pendingLiteral.isEmpty()) {
        format += trailingPart(pendingLiteral);
    }
    return anyKept ? format : QStringLiteral("d MMM");
}

QString dateLabel(const QDateTime &closed, const QDateTime &now, const QLocale &locale)
{
    const QDateTime local = closed.toLocalTime();
    if (local.date() == now.toLocalTime().date()) {
        // Hours and minutes: a few locales (the C locale among them) add seconds.
        QString format = locale.timeFormat(QLocale::ShortFormat);
        format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
        return locale.toString(local.time(), format);
    }
    return locale.toString(local.date(), dayMonthFormat(locale));
}

QString tooltip(const QString &text)
{
    const QStringView trimmed = Whitespace::trimmedWhitespaceAndNewlines(text);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, trimmed);
    for (qsizetype counted = 0; counted < tooltipLength; ++counted) {
        if (clusters.toNextBoundary() < 0) {
            return trimmed.toString();
        }
    }
    const qsizetype cut = clusters.position();
    if (cut >= trimmed.size()) {
        return trimmed.toString();
    }
    return trimmed.first(cut).toString() + u'\u2026';
}

QString title(const ArchivedNote &note)
{
    switch (note.unreadable) {
    case ArchivedNote::Unreadable::No:
        break;
    case ArchivedNote::Unreadable::NotText:
        return QCoreApplication::translate("ArchiveRowText", "Unreadable file: not UTF-8 text");
    case ArchivedNote::Unreadable::TooLarge:
        return QCoreApplication::translate("ArchiveRowText", "Unreadable file: over 32 MiB");
    }
    return note.title;
}

QString rowTooltip(const ArchivedNote &note)
{
    if (note.unreadable == ArchivedNote::Unreadable::No) {
        return tooltip(note.text);
    }
    return QCoreApplication::translate(
        "ArchiveRowText", "Kept as it was found, in %1. Open shows it in the text editor.")
        .arg(QDir::toNativeSeparators(note.path));
}

} // namespace ArchiveRowText
