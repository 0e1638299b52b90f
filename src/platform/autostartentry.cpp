/*
 * Builds the text of an autostart entry and reads such a text back to tell whether it starts a
 * given program. On the way out contents passes the path through execValue, which quotes it and
 * doubles each %, and then through escapedString. On the way in readKeys picks out the raw values
 * and execProgram undoes the layers in reverse, the string escapes first. Both directions share
 * escapedInQuotes, so a change to the escaping on one side needs its match on the other.
 */
#include "platform/autostartentry.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace AutostartEntry {

namespace {

    const QString reservedCharacters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const QString escapedInQuotes = QStringLiteral("\"`$\\");

    // The backslashes added here are doubled later by escapedString: the path /opt/a$b c becomes
    // "/opt/a\$b c" here and stands as "/opt/a\\$b c" in the file.
    QString quoted(const QString &argument)
    {
        QString text = QStringLiteral("\"");
        for (const QChar c : argument) {
            if (escapedInQuotes.contains(c)) {
                text += QLatin1Char('\\');
            }
            text += c;
        }
        return text + QLatin1Char('"');
    }

    // The file's own escapes for a string value, applied after the argument quoting.
    QString escapedString(const QString &value)
    {
        QString text;
        for (const QChar c : value) {
            switch (c.unicode()) {
            case '\\':
                text += QStringLiteral("\\\\");
                break;
            case '\n':
                text += QStringLiteral("\\n");
                break;
            case '\t':
                text += QStringLiteral("\\t");
                break;
            case '\r':
                text += QStringLiteral("\\r");
                break;
            default:
                text += c;
            }
        }
        return text;
    }

    // Undoes escapedString, and also takes \s for a space, which escapedString does not write. A
    // backslash at the very end is kept; before a character without a meaning of its own it is
    // dropped and the character stays.
    QString unescapedString(const QString &value)
    {
        QString text;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
                text += value[i];
                continue;
            }
            // Stepping past the backslash here keeps the second half of a pair from starting
            // another escape: \\n gives a backslash and an n, not a line break.
            switch (value[++i].unicode()) {
            case 's':
                text += QLatin1Char(' ');
                break;
            case 'n':
                text += QLatin1Char('\n');
                break;
            case 't':
                text += QLatin1Char('\t');
                break;
            case 'r':
                text += QLatin1Char('\r');
                break;
            default:
                text += value[i];
            }
        }
        return text;
    }

    // The values as they stand in the file, still escaped; a missing key leaves its field empty.
    struct EntryKeys {
        QString exec;
        QString hidden;
        QString gnomeEnabled;
    };

    // The keys of the [Desktop Entry] group; spaces around '=' do not count.
    EntryKeys readKeys(QByteArrayView contents)
    {
        EntryKeys keys;
        bool inEntryGroup = false;
        const QStringList lines = QString::fromUtf8(contents).split(QLatin1Char('\n'));
        for (const QString &rawLine : lines) {
            // Trimming also takes off the carriage return of a CRLF file, which would keep the
            // group header from matching.
            const QString line = rawLine.trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                // Any other header turns reading off again, so an Exec in another group does not
                // count. Within the group the last of repeated keys wins.
                inEntryGroup = line == QLatin1String("[Desktop Entry]");
                continue;
            }
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (!inEntryGroup || line.startsWith(QLatin1Char('#')) || equals < 0) {
                continue;
            }
            const QString key = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1).trimmed();
            if (key == QLatin1String("Exec")) {
                keys.exec = value;
            } else if (key == QLatin1String("Hidden")) {
                keys.hidden = value;
            } else if (key == QLatin1String("X-GNOME-Autostart-enabled")) {
                keys.gnomeEnabled = value;
            }
        }
        return keys;
    }

    // Quoted only where a reserved character asks for it, a literal % doubled; the file's own
    // string escapes come on top.
    QString execValue(const QString &program)
    {
        const bool needsQuotes = std::any_of(
            program.begin(), program.end(), [](QChar c) { return reservedCharacters.contains(c); });
        QString value = needsQuotes ? quoted(program) : program;
        // The % is not a reserved character, so it does not bring quotes by itself: /opt/50%
        // becomes /opt/50%%.
        return value.replace(QLatin1Char('%'), QStringLiteral("%%"));
    }

} // namespace

QByteArray contents(const QString &program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tovanel\n"
                          "Comment=Quick plain-text notes in the system tray\n"
                          "Exec=%1\n"
                          "Icon=tovanel\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapedString(execValue(program)))
        .toUtf8();
}

QString execProgram(const QString &value)
{
    const QString exec = unescapedString(value).replace(QStringLiteral("%%"), QStringLiteral("%"));
    qsizetype i = 0;
    while (i < exec.size() && exec[i].isSpace()) {
        ++i;
    }
    QString program;
    if (i < exec.size() && exec[i] == QLatin1Char('"')) {
        for (++i; i < exec.size() && exec[i] != QLatin1Char('"'); ++i) {
            // Only a backslash before one of the characters quoted escapes is removed, and an
            // escaped quote does not end the program. Before anything else the backslash is part
            // of the path.
            if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()
                && escapedInQuotes.contains(exec[i + 1])) {
                ++i;
            }
            program += exec[i];
        }
        // Text after the closing quote is left out; without a closing quote, the rest of the value
        // is the program.
        return program;
    }
    for (; i < exec.size() && !exec[i].isSpace(); ++i) {
        program += exec[i];
    }
    return program;
}

bool isEnabledEntry(QByteArrayView contents, const QString &executable)
{
    const EntryKeys keys = readKeys(contents);
    const QString program = execProgram(keys.exec);
    // An empty program is turned down first, since two empty file names would compare equal. A
    // missing Hidden or X-GNOME-Autostart-enabled leaves the entry on, because only the exact
    // words true and false switch it off.
    return !program.isEmpty() && QFileInfo(program).fileName() == QFileInfo(executable).fileName()
        && keys.hidden != QLatin1String("true") && keys.gnomeEnabled != QLatin1String("false");
}

} // namespace AutostartEntry
