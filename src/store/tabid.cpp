#include "store/tabid.h"

#include <array>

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

    // Each Latin-1 character's value as a hex digit, or -1.
    using DigitValues = std::array<int, 256>;
    constexpr DigitValues digitValues(Letters letters)
    {
        DigitValues values {};
        for (int c = 0; c < 256; ++c) {
            values[std::size_t(c)] = c >= '0' && c <= '9'                ? c - '0'
                : c >= 'A' && c <= 'F'                                   ? c - 'A' + 10
                : letters == Letters::EitherCase && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                         : -1;
        }
        return values;
    }
    constexpr DigitValues eitherCase = digitValues(Letters::EitherCase);
    constexpr DigitValues upperOnly = digitValues(Letters::UpperOnly);

    // Where each of the 16 bytes' two digits start in the 8-4-4-4-12 groups.
    constexpr std::array<qsizetype, 16> bytePositions { 0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26,
        28, 30, 32, 34 };

    // Read by hand, from a table: a start reads one per tab in the manifest and one per file in
    // the notes folder, and QUuid::fromString checks its input again for every form it takes.
    template <typename Text> std::optional<QUuid> fromSpelling(Text text, const DigitValues &values)
    {
        if (text.size() != canonicalLength || unitOf(text[8]) != u'-' || unitOf(text[13]) != u'-'
            || unitOf(text[18]) != u'-' || unitOf(text[23]) != u'-') {
            return std::nullopt;
        }
        const auto digit = [&](qsizetype position) {
            const char16_t c = unitOf(text[position]);
            return c < values.size() ? values[c] : -1;
        };
        std::array<uchar, 16> bytes {};
        int invalid = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int high = digit(bytePositions[i]);
            const int low = digit(bytePositions[i] + 1);
            invalid |= high | low;
            bytes[i] = uchar(high << 4 | low);
        }
        if (invalid < 0) {
            return std::nullopt;
        }
        return QUuid(uint(bytes[0]) << 24 | uint(bytes[1]) << 16 | uint(bytes[2]) << 8 | bytes[3],
            ushort(bytes[4] << 8 | bytes[5]), ushort(bytes[6] << 8 | bytes[7]), bytes[8], bytes[9],
            bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    }

} // namespace

std::optional<QUuid> parse(QStringView text) { return fromSpelling(text, eitherCase); }

std::optional<QUuid> parse(QLatin1StringView text) { return fromSpelling(text, eitherCase); }

std::optional<QUuid> parseCanonical(QByteArrayView text) { return fromSpelling(text, upperOnly); }

} // namespace TabID
