#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

// The text form of tab identifiers: 36 characters, upper-case hexadecimal in 8-4-4-4-12 groups.
// It names note files and keys the manifest, so only parsed identifiers ever become file names.
namespace TabID {

[[nodiscard]] QString canonical(const QUuid &id);
// Accepts the canonical form in either case, and nothing else (no braces, no other lengths).
[[nodiscard]] std::optional<QUuid> parse(QStringView text);
[[nodiscard]] std::optional<QUuid> parse(QLatin1StringView text);
// Accepts the canonical form itself, as this program spells it in a file name, and nothing else;
// without a string made for each name of a folder of thousands.
[[nodiscard]] std::optional<QUuid> parseCanonical(QByteArrayView text);

} // namespace TabID
