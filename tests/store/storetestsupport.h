#pragma once

#include "store/datadirectory.h"
#include "store/manifest.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Small file helpers and two real-filesystem seams shared by the store's tests.
namespace StoreTest {

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject readManifest(const QString &root)
{
    return QJsonDocument::fromJson(readBytes(DataDirectory::manifestPath(root))).object();
}

inline void writeManifest(const QString &root, const Manifest &manifest)
{
    writeBytes(DataDirectory::manifestPath(root), ManifestCodec::encode(manifest));
}

// A manifest of tabs with the given colours (fresh identifiers), the first active.
inline Manifest manifestWithColors(const QList<qint64> &colors)
{
    Manifest manifest;
    for (const qint64 color : colors) {
        manifest.tabs.append({ QUuid::createUuid(), color, {}, {} });
    }
    manifest.active = manifest.tabs.first().id;
    return manifest;
}

inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Makes a folder refuse new entries. As root chmod does not, so the immutable flag is used;
// cleared again on destruction.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path)
        : m_path(path)
    {
        if (::geteuid() != 0) {
            m_locked = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            m_usedChmod = true;
        } else {
            m_locked
                = QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), path }) == 0;
        }
    }
    ~ReadOnlyFolder()
    {
        if (!m_locked) {
            return;
        }
        if (m_usedChmod) {
            QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), m_path });
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isLocked() const { return m_locked; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_locked = false;
    bool m_usedChmod = false;
};

// Caps the size of any file this process writes, as a full disk would: write() comes up short
// (with SIGXFSZ ignored, it fails with EFBIG past the cap instead of killing the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limited { bytes, m_previous.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous {};
};

} // namespace StoreTest
