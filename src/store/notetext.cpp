/*
 * Tells whether a text is blank and derives its title from the first line with visible content,
 * without reading further lines.
 */
#include "store/notetext.h"

#include "text/whitespace.h"

namespace NoteText {

bool isBlank(QStringView text) { return Whitespace::trimmedWhitespaceAndNewlines(text).isEmpty(); }

QString title(QStringView text, const QString &fallback)
{
    for (const QStringView line : text.tokenize(u'\n', Qt::SkipEmptyParts)) {
        const QStringView trimmedLine = Whitespace::trimmedHorizontal(line);
        if (trimmedLine.isEmpty()) {
            continue;
        }
        // "# # Plan" becomes "Plan" and "#tag" becomes "tag", while "###" would leave nothing and
        // stays whole.
        qsizetype prefix = 0;
        while (prefix < trimmedLine.size()
            && (trimmedLine[prefix] == u'#' || trimmedLine[prefix] == u' ')) {
            ++prefix;
        }
        return (prefix < trimmedLine.size() ? trimmedLine.sliced(prefix) : trimmedLine).toString();
    }
    return fallback;
}

} // namespace NoteText
