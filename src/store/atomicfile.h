#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Whole-file replacement that a reader, a crash or a full disk never sees half done.
namespace AtomicFile {

// Writes bytes to a temporary file beside path, syncs it, renames it over path and syncs the
// folder. Returns the reason on failure, leaving any previous file untouched.
[[nodiscard]] std::optional<QString> write(const QString &path, QByteArrayView bytes);

} // namespace AtomicFile
