#include "store/notetext.h"

#include <QChar>

namespace NoteText {

namespace {

    bool isHorizontalWhitespace(char32_t c)
    {
        return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
    }

    bool isWhitespaceOrNewline(char32_t c)
    {
        switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return (c >= 0x09 && c <= 0x0D) || c == 0x85;
        }
    }

    // All of these are BMP characters, so trimming by UTF-16 unit is exact.
    template <typename Predicate> QStringView trimmed(QStringView text, Predicate belongs)
    {
        while (!text.isEmpty() && belongs(text.front().unicode())) {
            text = text.sliced(1);
        }
        while (!text.isEmpty() && belongs(text.back().unicode())) {
            text.chop(1);
        }
        return text;
    }

} // namespace

bool isBlank(QStringView text) { return trimmed(text, isWhitespaceOrNewline).isEmpty(); }

QString title(QStringView text, const QString &fallback)
{
    for (const QStringView line : text.tokenize(u'\n', Qt::SkipEmptyParts)) {
        const QStringView trimmedLine = trimmed(line, isHorizontalWhitespace);
        if (trimmedLine.isEmpty()) {
            continue;
        }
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
