/*
 * Classifies blanks and trims them from both ends by moving two indexes. The results are views
 * into the caller's characters, so that text must outlive them.
 */
#include "text/whitespace.h"

namespace {

// Every character of both sets lies in the BMP, so UTF-16 units can be tested one by one.
template <typename Predicate> QStringView trimmed(QStringView text, Predicate isBlank)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    // In an all-blank text begin has already reached end, so this loop stops at once and the
    // result is empty.
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

}

namespace Whitespace {

bool isHorizontal(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

bool isWhitespaceOrNewline(QChar c)
{
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        // These are control characters, which the separator categories above do not cover.
        return (c >= u'\t' && c <= u'\r') || c == QChar(0x85);
    }
}

QStringView trimmedHorizontal(QStringView text) { return trimmed(text, isHorizontal); }

QStringView trimmedWhitespaceAndNewlines(QStringView text)
{
    return trimmed(text, isWhitespaceOrNewline);
}

}
