#pragma once

#include "store/diskfingerprint.h"

#include <QByteArray>
#include <QString>

// Reading files that anyone may have put in the data folder: a FIFO, a device or a link to one
// never blocks the read or fills memory, and a file larger than the caller allows is not read.
namespace BoundedFile {

enum class Outcome {
    Read,
    Missing,
    // A FIFO, socket or device, or a link to one: left unread and never replaced.
    NotRegular,
    TooLarge,
    Failed,
};

// Reads the whole regular file at path (following links) into bytes, if it holds at most
// maxBytes. The file is opened without blocking and checked before a byte is read. stamp, when
// given, gets the opened file's metadata as it was before the read (hash left 0).
[[nodiscard]] Outcome read(
    const QString &path, qint64 maxBytes, QByteArray &bytes, DiskFingerprint *stamp = nullptr);

// True when nothing is at path, or a regular file (also behind links): what may be replaced.
[[nodiscard]] bool isReplaceable(const QString &path);

} // namespace BoundedFile
