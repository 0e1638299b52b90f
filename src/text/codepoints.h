#pragma once

#include <QChar>
#include <QStringView>

// Reading a UTF-16 text by code point. A lone surrogate is taken as the code point of its own
// value, as Qt's boundary finder takes it.
namespace CodePoints {

struct Decoded {
    char32_t codePoint = 0;
    qsizetype width = 1;
};

inline Decoded at(QStringView text, qsizetype position)
{
    const char16_t unit = text[position].unicode();
    if (QChar::isHighSurrogate(unit) && position + 1 < text.size()
        && text[position + 1].isLowSurrogate()) {
        return { QChar::surrogateToUcs4(unit, text[position + 1].unicode()), 2 };
    }
    return { unit, 1 };
}

inline Decoded endingAt(QStringView text, qsizetype end)
{
    const char16_t unit = text[end - 1].unicode();
    if (QChar::isLowSurrogate(unit) && end >= 2 && text[end - 2].isHighSurrogate()) {
        return { QChar::surrogateToUcs4(text[end - 2].unicode(), unit), 2 };
    }
    return { unit, 1 };
}

}
