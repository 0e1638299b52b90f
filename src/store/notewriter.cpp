#include "store/notewriter.h"

#include "store/archivetarget.h"
#include "store/boundedfile.h"
#include "store/datadirectory.h"
#include "store/folderwatcher.h"
#include "store/notearchive.h"
#include "store/notefile.h"
#include "store/noteloader.h"
#include "store/notetext.h"
#include "store/staletemporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    m_seen = std::move(loaded.seen);
    if (loaded.manifestOutdated) {
        (void)writeFile(
            DataDirectory::manifestPath(m_root), ManifestCodec::encode(loaded.contents.manifest()));
        updateRetry();
    }
    return std::move(loaded.contents);
}

void NoteWriter::watch(OutsideChanges &listener)
{
    m_listener = &listener;
    if (m_watcher) {
        return;
    }
    m_watcher = new FolderWatcher(m_root,
        { QFileInfo(DataDirectory::notesFolder(m_root)).fileName(),
            QFileInfo(DataDirectory::archiveFolder(m_root)).fileName() },
        this);
    connect(m_watcher, &FolderWatcher::changed, this, &NoteWriter::rescan);
    // What changed between the load and the first watch.
    rescan({}, true);
}

void NoteWriter::rescan(const QSet<QString> &paths, bool everything)
{
    std::set<QUuid> changed;
    if (everything) {
        for (const TabRecord &tab : m_source.manifest().tabs) {
            changed.insert(tab.id);
        }
    }
    const QString notes = DataDirectory::notesFolder(m_root) + u'/';
    for (const QString &path : paths) {
        if (!path.startsWith(notes)) {
            continue;
        }
        const std::optional<QUuid> id = NoteFile::idFromFileName(path.mid(notes.size()));
        if (id && path == DataDirectory::notePath(m_root, *id) && m_source.noteText(*id)) {
            changed.insert(*id);
        }
    }
    for (const QUuid &id : changed) {
        (void)takeInOutsideVersion(id);
    }
    updateRetry();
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
    if (!archiveOutsideVersion(id)) {
        updateRetry();
        return false;
    }
    // A note that is not dirty is on disk as it stands, even when writing it again fails.
    const bool written = flushNote(id, AtomicFile::FolderSync::Now)
        || (!m_dirtyNoteIDs.contains(id) && !m_unreadableNotes.contains(id));
    const bool archived = moveToArchive(id, written);
    if (archived) {
        m_seen.erase(id);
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
    if (!takeInOutsideVersion(id) || !setAsideUnreadableNote(id)) {
        return false;
    }
    // Taking in an outside version may have reloaded the note: what is written is read now.
    const QByteArray bytes = m_source.noteText(id).value_or(*text).toUtf8();
    DiskFingerprint written;
    if (!writeFile(DataDirectory::notePath(m_root, id), bytes, folderSync, {}, &written)) {
        return false;
    }
    m_seen.insert_or_assign(id, written);
    // The text of a tab that could not be closed is on disk now, in its note file.
    m_failures.clear(DataDirectory::archivePath(m_root, id));
    return true;
}

bool NoteWriter::takeInOutsideVersion(const QUuid &id)
{
    const QString path = DataDirectory::notePath(m_root, id);
    const auto found = m_seen.find(id);
    const DiskFingerprint last = found == m_seen.end() ? DiskFingerprint {} : found->second;
    if (DiskFingerprint::stamp(path).sameStamp(last)) {
        return true;
    }
    QByteArray bytes;
    NoteFile::Contents now = NoteFile::read(path, bytes);
    switch (now.status) {
    case NoteFile::Status::Missing:
        // Removed elsewhere: the next write brings the text back; the manifest says the rest.
    case NoteFile::Status::Special:
        // Never read nor written.
        return true;
    case NoteFile::Status::Unreadable:
        // Someone's data: set aside before anything replaces it.
        m_unreadableNotes.insert(id);
        m_seen.insert_or_assign(id, now.seen);
        return true;
    case NoteFile::Status::Text:
        break;
    }
    if (last.sameBytes(bytes)) {
        m_seen.insert_or_assign(id, now.seen);
        return true;
    }
    const std::optional<QString> ours = m_source.noteText(id);
    m_unreadableNotes.erase(id);
    if (!m_dirtyNoteIDs.contains(id) || (ours && *ours == now.text)) {
        m_seen.insert_or_assign(id, now.seen);
        if (ours && *ours != now.text && m_listener) {
            m_listener->noteChangedOutside(id, now.text);
        }
        return true;
    }
    // Changed here and there: theirs becomes a note of its own, on disk before ours replaces it.
    const QUuid copy = QUuid::createUuid();
    DiskFingerprint written;
    if (!writeFile(DataDirectory::notePath(m_root, copy), bytes, AtomicFile::FolderSync::Now, {},
            &written)) {
        return false;
    }
    m_seen.insert_or_assign(copy, written);
    m_seen.insert_or_assign(id, now.seen);
    if (m_listener) {
        m_listener->noteKeptBeside(id, copy, now.text);
    }
    return true;
}

bool NoteWriter::archiveOutsideVersion(const QUuid &id)
{
    const QString path = DataDirectory::notePath(m_root, id);
    const auto found = m_seen.find(id);
    const DiskFingerprint last = found == m_seen.end() ? DiskFingerprint {} : found->second;
    if (DiskFingerprint::stamp(path).sameStamp(last)) {
        return true;
    }
    QByteArray bytes;
    const NoteFile::Contents now = NoteFile::read(path, bytes);
    const std::optional<QString> ours = m_source.noteText(id);
    if (now.status != NoteFile::Status::Text || last.sameBytes(bytes) || NoteText::isBlank(now.text)
        || (ours && *ours == now.text)) {
        return true;
    }
    if (!writeToArchive(id, now.text, ArchiveName::Fresh)) {
        return false;
    }
    // Kept: the note file may now be replaced by the text in memory and moved into the archive.
    m_seen.insert_or_assign(id, now.seen);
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
    AtomicFile::FolderSync folderSync, const QString &failureKey, DiskFingerprint *written)
{
    const QString key = failureKey.isEmpty() ? path : failureKey;
    const std::optional<QString> failure = AtomicFile::write(path, bytes, folderSync, written);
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
