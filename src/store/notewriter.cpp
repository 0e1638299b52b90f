#include "store/notewriter.h"

#include "store/archivetarget.h"
#include "store/boundedfile.h"
#include "store/datadirectory.h"
#include "store/notearchive.h"
#include "store/noteloader.h"
#include "store/notetext.h"
#include "store/staletemporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

NoteWriter::NoteWriter(const QString &root, const NoteSource &source, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_source(source)
{
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(autosaveDelayMs);
    m_autosave.setTimerType(Qt::PreciseTimer);
    connect(&m_autosave, &QTimer::timeout, this, &NoteWriter::flush);
    m_retry.setSingleShot(true);
    m_retry.setInterval(saveRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &NoteWriter::flush);
}

StoreContents NoteWriter::load()
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QDir().mkpath(DataDirectory::notesFolder(m_root));
    QDir().mkpath(DataDirectory::archiveFolder(m_root));
    // A process killed in the middle of a write leaves its temporary copy behind.
    for (const QString &folder :
        { m_root, DataDirectory::notesFolder(m_root), DataDirectory::archiveFolder(m_root) }) {
        StaleTemporaries::remove(folder, start);
    }
    NoteLoader::Loaded loaded = NoteLoader::load(m_root);
    m_unreadableNotes = std::move(loaded.unreadableNotes);
    if (loaded.manifestOutdated) {
        (void)writeFile(
            DataDirectory::manifestPath(m_root), ManifestCodec::encode(loaded.contents.manifest()));
        updateRetry();
    }
    return std::move(loaded.contents);
}

void NoteWriter::noteChanged(const QUuid &id)
{
    m_dirtyNoteIDs.insert(id);
    m_autosave.start();
    updateRetry();
}

void NoteWriter::writeManifest()
{
    (void)writeFile(
        DataDirectory::manifestPath(m_root), ManifestCodec::encode(m_source.manifest()));
    updateRetry();
}

void NoteWriter::flush()
{
    m_autosave.stop();
    // A note that could not be written stays dirty, so a transient failure is retried.
    bool wroteNotes = false;
    for (auto it = m_dirtyNoteIDs.begin(); it != m_dirtyNoteIDs.end();) {
        if (flushNote(*it, AtomicFile::FolderSync::Deferred)) {
            wroteNotes = true;
            it = m_dirtyNoteIDs.erase(it);
        } else {
            ++it;
        }
    }
    // One folder sync makes all of this flush's renames durable.
    if (wroteNotes) {
        AtomicFile::syncFolder(DataDirectory::notesFolder(m_root));
    }
    writeManifest();
    Q_EMIT flushed();
}

void NoteWriter::flushPending()
{
    if (hasPendingAutosave()) {
        flush();
    }
}

bool NoteWriter::archiveCopy(const QUuid &id, const QString &text)
{
    const bool written = writeToArchive(id, text, ArchiveName::Fresh);
    updateRetry();
    return written;
}

bool NoteWriter::archiveNote(const QUuid &id)
{
    // A note that is not dirty is on disk as it stands, even when writing it again fails.
    const bool written = flushNote(id, AtomicFile::FolderSync::Now)
        || (!m_dirtyNoteIDs.contains(id) && !m_unreadableNotes.contains(id));
    const bool archived = moveToArchive(id, written);
    if (archived) {
        m_dirtyNoteIDs.erase(id);
        m_unreadableNotes.erase(id);
        m_failures.clear(DataDirectory::notePath(m_root, id));
        m_failures.clear(DataDirectory::archivePath(m_root, id));
    }
    updateRetry();
    return archived;
}

QList<ArchivedNote> NoteWriter::archivedNotes() const
{
    return NoteArchive::archivedNotes(DataDirectory::archiveFolder(m_root));
}

void NoteWriter::deleteFromArchive(const ArchivedNote &note)
{
    NoteArchive::deleteFromArchive(DataDirectory::archiveFolder(m_root), note);
}

bool NoteWriter::isOnDisk(const QUuid &id, bool hasContent) const
{
    const bool manifestSaved = !m_failures.contains(DataDirectory::manifestPath(m_root));
    return !m_dirtyNoteIDs.contains(id) && (manifestSaved || !hasContent);
}

void NoteWriter::updateRetry()
{
    const bool retry = !m_failures.isEmpty()
        && (!m_dirtyNoteIDs.empty() || m_failures.contains(DataDirectory::manifestPath(m_root)));
    if (!retry) {
        m_retry.stop();
    } else if (!m_retry.isActive()) {
        m_retry.start();
    }
}

bool NoteWriter::flushNote(const QUuid &id, AtomicFile::FolderSync folderSync)
{
    const std::optional<QString> text = m_source.noteText(id);
    if (!text) {
        return true;
    }
    if (!setAsideUnreadableNote(id)) {
        return false;
    }
    if (!writeFile(DataDirectory::notePath(m_root, id), text->toUtf8(), folderSync)) {
        return false;
    }
    // The text of a tab that could not be closed is on disk now, in its note file.
    m_failures.clear(DataDirectory::archivePath(m_root, id));
    return true;
}

bool NoteWriter::setAsideUnreadableNote(const QUuid &id)
{
    if (!m_unreadableNotes.contains(id)) {
        return true;
    }
    const QString source = DataDirectory::notePath(m_root, id);
    // A fresh name, so no later close can replace it; the archive does not list it.
    const QString target = DataDirectory::archivePath(m_root, QUuid::createUuid());
    QFile file(source);
    if (file.exists() && !file.rename(target)) {
        if (m_failures.record(source, file.errorString())) {
            qWarning(
                "Tovanel: could not set aside %s; it is left as it is", qUtf8Printable(source));
        }
        return false;
    }
    qWarning("Tovanel: the unreadable note file %s is kept as %s", qUtf8Printable(source),
        qUtf8Printable(target));
    m_unreadableNotes.erase(id);
    return true;
}

bool NoteWriter::moveToArchive(const QUuid &id, bool noteFileIsCurrent)
{
    const QString source = DataDirectory::notePath(m_root, id);
    const QString text = m_source.noteText(id).value_or(QString());
    // A file that did not read as text, or a special one, is never ours to move or remove.
    const bool ownFile = !m_unreadableNotes.contains(id) && BoundedFile::isReplaceable(source);
    if (NoteText::isBlank(text)) {
        if (ownFile) {
            QFile::remove(source);
        }
        return true;
    }
    if (noteFileIsCurrent && ownFile && QFile::exists(source)) {
        const QString target
            = ArchiveTarget::pathFor(DataDirectory::archiveFolder(m_root), id, text.toUtf8());
        QFile::remove(target);
        // A rename keeps the modification time, which the archive reads as the closing time.
        if (QFile::rename(source, target)) {
            return true;
        }
    }
    // The file holds an older text or could not be moved: the archive gets the text from memory.
    if (!writeToArchive(id, text, ArchiveName::Own)) {
        return false;
    }
    if (ownFile) {
        QFile::remove(source);
    }
    return true;
}

bool NoteWriter::writeToArchive(const QUuid &id, const QString &text, ArchiveName name)
{
    const QByteArray bytes = text.toUtf8();
    const QString path = name == ArchiveName::Fresh
        ? DataDirectory::archivePath(m_root, QUuid::createUuid())
        : ArchiveTarget::pathFor(DataDirectory::archiveFolder(m_root), id, bytes);
    // Failures are kept under the note's own archive name, whichever name the copy gets.
    return writeFile(
        path, bytes, AtomicFile::FolderSync::Now, DataDirectory::archivePath(m_root, id));
}

bool NoteWriter::writeFile(const QString &path, const QByteArray &bytes,
    AtomicFile::FolderSync folderSync, const QString &failureKey)
{
    const QString key = failureKey.isEmpty() ? path : failureKey;
    const std::optional<QString> failure = AtomicFile::write(path, bytes, folderSync);
    if (!failure) {
        m_failures.clear(key);
        return true;
    }
    // A file that keeps failing is reported once per reason.
    if (m_failures.record(key, *failure)) {
        qWarning("Tovanel: could not save %s: %s", qUtf8Printable(path), qUtf8Printable(*failure));
    }
    return false;
}
