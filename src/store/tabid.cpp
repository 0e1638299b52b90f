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

std::optional<QUuid> parse(QStringView text)
{
    constexpr qsizetype canonicalLength = 36;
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

} // namespace TabID
