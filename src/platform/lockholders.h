#pragma once

#include <QString>

#include <sys/types.h>

// What the kernel tells of locks and sockets (Linux /proc): who holds a file, where it listens.
namespace LockHolders {

// The process holding an exclusive flock on the file, or 0 when none does (or it is not known).
[[nodiscard]] qint64 exclusiveHolder(dev_t device, ino_t inode);

// The path a listening Unix socket of that process was bound to, whose file name starts with
// prefix, or empty. Only a process of this user (or any, for root) shows its descriptors.
[[nodiscard]] QString listeningSocketOf(qint64 pid, const QString &prefix);

} // namespace LockHolders
