#include "platform/lockholders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr qint64 maximumTableBytes = 16 * 1024 * 1024;
// The listening flag of a socket in /proc/net/unix.
constexpr unsigned acceptsConnections = 0x10000;

QList<QByteArray> tableLines(const char *path)
{
    // Files under /proc report no size, so they are read to their end, within a bound.
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.read(maximumTableBytes).split('\n');
}

} // namespace

namespace LockHolders {

qint64 exclusiveHolder(dev_t device, ino_t inode)
{
    // "1: FLOCK  ADVISORY  WRITE 29291 fe:00:10953570 0 EOF"; waiters are marked "->".
    const QByteArray file = QByteArray::number(::major(device), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(::minor(device), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(quint64(inode));
    for (const QByteArray &line : tableLines("/proc/locks")) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields.at(1) == "FLOCK" && fields.at(3) == "WRITE"
            && fields.at(5) == file) {
            return fields.at(4).toLongLong();
        }
    }
    return 0;
}

QString listeningSocketOf(qint64 pid, const QString &prefix)
{
    QSet<QByteArray> sockets;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const auto names
        = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // "socket:[320141]", which QFile::symLinkTarget would take for a relative path.
        char target[64];
        const ssize_t length = ::readlink(
            QFile::encodeName(descriptors.filePath(name)).constData(), target, sizeof target);
        const QByteArray link = QByteArray(target, length > 0 ? length : 0);
        if (link.startsWith("socket:[") && link.endsWith(']')) {
            sockets.insert(link.mid(8).chopped(1));
        }
    }
    if (sockets.isEmpty()) {
        return {};
    }
    // "Num RefCount Protocol Flags Type St Inode Path"
    for (const QByteArray &line : tableLines("/proc/net/unix")) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8 || !sockets.contains(fields.at(6))
            || (fields.at(3).toUInt(nullptr, 16) & acceptsConnections) == 0) {
            continue;
        }
        // A path socket's name is the rest of the line; an abstract one starts with '@'.
        const qsizetype slash = line.indexOf('/');
        const QString path = QFile::decodeName(line.mid(slash));
        if (slash > 0 && QFileInfo(path).fileName().startsWith(prefix)) {
            return path;
        }
    }
    return {};
}

} // namespace LockHolders
