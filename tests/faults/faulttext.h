#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Note texts that say what they should be: "note <n> " and a run of n % 4093 letters, then "end".
// A file holding anything else was torn, mixed or emptied by a write.
namespace FaultText {

inline QString marker(qint64 generation)
{
    return QStringLiteral("note %1 ").arg(generation)
        + QString(generation % 4093, QChar(char16_t(u'a' + generation % 26)))
        + QStringLiteral(" end");
}

// The generation of a marker text, if text is one.
inline std::optional<qint64> generationOf(const QString &text)
{
    const QStringList parts = text.split(u' ');
    bool ok = false;
    const qint64 generation = parts.size() >= 2 ? parts.at(1).toLongLong(&ok) : -1;
    if (!ok || text != marker(generation)) {
        return std::nullopt;
    }
    return generation;
}

} // namespace FaultText
