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

} // namespace

std::optional<QUuid> parse(QStringView text)
{
    if (text.size() != canonicalLength) {
        return std::nullopt;
    }
    const QUuid id = QUuid::fromString(text);
    // fromString answers the nil UUID for garbage too; only its own spelling means nil.
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000")) {
        return std::nullopt;
    }
    return id;
}

std::optional<QUuid> parseCanonical(QByteArrayView text)
{
    if (text.size() != canonicalLength) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return std::nullopt;
        }
    }
    // Every character checked: the nil identifier here is its own spelling, never garbage.
    return QUuid::fromString(QLatin1StringView(text));
}

} // namespace TabID
