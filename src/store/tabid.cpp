#include "store/tabid.h"

namespace TabID {

QString canonical(const QUuid &id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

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
