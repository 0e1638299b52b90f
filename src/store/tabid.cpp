#include "store/tabid.h"

namespace TabID {

QString canonical(const QUuid &id)
{
    // Its spelling is ASCII hex: upper-cased by hand, without toUpper's Unicode tables, which
    // showed in a start with thousands of tabs (every note file's name is made from one).
    QByteArray spelling = id.toByteArray(QUuid::WithoutBraces);
    for (char &c : spelling) {
        if (c >= 'a' && c <= 'f') {
            c = char(c - 'a' + 'A');
        }
    }
    return QString::fromLatin1(spelling);
}

namespace {

    constexpr qsizetype canonicalLength = 36;

    enum class Letters { EitherCase, UpperOnly };

    char16_t unitOf(QChar c) { return c.unicode(); }
    char16_t unitOf(char c) { return char16_t(uchar(c)); }
    char16_t unitOf(QLatin1Char c) { return c.unicode(); }

    int hexValue(char16_t c, Letters letters)
    {
        if (c >= u'0' && c <= u'9') {
            return c - u'0';
        }
        if (c >= u'A' && c <= u'F') {
            return c - u'A' + 10;
        }
        if (letters == Letters::EitherCase && c >= u'a' && c <= u'f') {
            return c - u'a' + 10;
        }
        return -1;
    }

    // The 8-4-4-4-12 groups read by hand: a start reads one per tab in the manifest and one per
    // file in the notes folder, and QUuid::fromString checks its input again for every form it
    // takes.
    template <typename Text> std::optional<QUuid> fromSpelling(Text text, Letters letters)
    {
        if (text.size() != canonicalLength) {
            return std::nullopt;
        }
        uchar bytes[16] = {};
        int nibble = 0;
        for (qsizetype i = 0; i < canonicalLength; ++i) {
            const char16_t c = unitOf(text[i]);
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                if (c != u'-') {
                    return std::nullopt;
                }
                continue;
            }
            const int value = hexValue(c, letters);
            if (value < 0) {
                return std::nullopt;
            }
            bytes[nibble / 2] = uchar(bytes[nibble / 2] << 4 | value);
            ++nibble;
        }
        return QUuid(uint(bytes[0]) << 24 | uint(bytes[1]) << 16 | uint(bytes[2]) << 8 | bytes[3],
            ushort(bytes[4] << 8 | bytes[5]), ushort(bytes[6] << 8 | bytes[7]), bytes[8], bytes[9],
            bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    }

} // namespace

std::optional<QUuid> parse(QStringView text) { return fromSpelling(text, Letters::EitherCase); }

std::optional<QUuid> parse(QLatin1StringView text)
{
    return fromSpelling(text, Letters::EitherCase);
}

std::optional<QUuid> parseCanonical(QByteArrayView text)
{
    return fromSpelling(text, Letters::UpperOnly);
}

} // namespace TabID
