#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

// One note's file: the text exactly, as UTF-8, named by the tab identifier + ".txt".
namespace NoteFile {

inline constexpr QLatin1StringView suffix { ".txt" };

[[nodiscard]] QString fileName(const QUuid &id);
// The identifier a note file's name stands for, if it is one.
[[nodiscard]] std::optional<QUuid> idFromFileName(const QString &fileName);
// The file's text; nothing when it is missing, unreadable or not valid UTF-8.
[[nodiscard]] std::optional<QString> readText(const QString &path);
// The same, reading through scratch, which a caller reading many files reuses so that the raw
// bytes cost no allocation per file.
[[nodiscard]] std::optional<QString> readText(const QString &path, QByteArray &scratch);

} // namespace NoteFile
