#include "store/notewriter.h"

#include "store/archivetarget.h"
#include "store/boundedfile.h"
#include "store/datadirectory.h"
#include "store/folderlisting.h"
#include "store/foldernames.h"
#include "store/folderwatcher.h"
#include "store/manifestmerge.h"
#include "store/notearchive.h"
#include "store/notefile.h"
#include "store/noteloader.h"
#include "store/notetext.h"
#include "store/staletemporaries.h"
#include "store/syncnames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// As the loader's limit: a larger manifest is no list of real tabs.
constexpr qint64 maximumManifestBytes = 8 * 1024 * 1024;

} // namespace

NoteWriter::NoteWriter(const QString &root, const NoteSource &source, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_source(source)
{
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(autosaveDelayMs);
    m_autosave.setTimerType(Qt::PreciseTimer);
    connect(&m_autosave, &QTimer::timeout, this, &NoteWriter::startSave);
    m_longestUnsaved.setSingleShot(true);
    m_longestUnsaved.setInterval(longestUnsavedMs);
    connect(&m_longestUnsaved, &QTimer::timeout, this, &NoteWriter::startSave);
    m_retry.setSingleShot(true);
    m_retry.setInterval(saveRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &NoteWriter::startSave);
    m_writableCheck.setInterval(saveRetryIntervalMs);
    connect(&m_writableCheck, &QTimer::timeout, this, &NoteWriter::leaveReadOnlyWhenWritable);
}

NoteWriter::~NoteWriter() { waitForSave(); }

StoreContents NoteWriter::load()
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    const QString notesFolder = DataDirectory::notesFolder(m_root);
    QDir().mkpath(notesFolder);
    QDir().mkpath(DataDirectory::archiveFolder(m_root));
    m_readOnlyReason = DataDirectory::unwritableReason(m_root);
    m_readOnly = !m_readOnlyReason.isEmpty();
    if (m_readOnly) {
        m_writableCheck.start();
    }
    // The notes folder is listed once, for the loader and the clean-up below, on a thread of its
    // own (started ahead at a start) while the manifest is decoded: with thousands of notes the
    // two take about as long.
    FolderListing listing = FolderListing::take(notesFolder);
    const NoteLoader::NoteNames listed
        = [&]() -> const QList<QByteArray> & { return listing.names(); };
    // Read before the loader reads it: a manifest replaced meanwhile then looks changed.
    const QString manifestPath = DataDirectory::manifestPath(m_root);
    const DiskFingerprint manifestStamp = DiskFingerprint::stamp(manifestPath);
    QByteArray manifestBytes;
    (void)BoundedFile::read(manifestPath, maximumManifestBytes, manifestBytes);
    NoteLoader::Loaded loaded = NoteLoader::load(m_root, listed);
    // A process killed in the middle of a write leaves its temporary copy behind (which the
    // loader takes for no note).
    if (!m_readOnly) {
        StaleTemporaries::remove(notesFolder, listed(), start);
        for (const QString &folder : { m_root, DataDirectory::archiveFolder(m_root) }) {
            StaleTemporaries::remove(folder, FolderNames::of(folder), start);
        }
    }
    m_loadListing = std::move(listing);
    m_seen = std::move(loaded.seen);
    m_manifestBase = loaded.manifest.tabs;
    m_formats = std::move(loaded.formats);
    for (const QString &orphan : std::as_const(loaded.noTextOrphans)) {
        (void)(m_readOnly || setAsideFile(orphan));
    }
    if (loaded.manifestOutdated && m_readOnly) {
        m_manifestPending = true;
        m_manifestSeen = DiskFingerprint::of(manifestStamp, manifestBytes);
        m_manifestBytes = manifestBytes;
    } else if (loaded.manifestOutdated) {
        DiskFingerprint written;
        const QByteArray bytes = ManifestCodec::encode(loaded.manifest);
        if (writeFile(manifestPath, bytes, AtomicFile::FolderSync::Now, {}, &written)) {
            m_manifestSeen = written;
            m_manifestBytes = bytes;
        }
        updateRetry();
    } else {
        m_manifestSeen = DiskFingerprint::of(manifestStamp, manifestBytes);
        m_manifestBytes = manifestBytes;
    }
    return std::move(loaded.contents);
}

QString NoteWriter::readNote(const QUuid &id)
{
    const QString path = DataDirectory::notePath(m_root, id);
    QByteArray scratch;
    NoteFile::Contents note = NoteFile::read(path, scratch);
    if (note.status == NoteFile::Status::Unreadable) {
        qWarning("Tovanel: %s is %s; the note shows as empty and the file is kept",
            qUtf8Printable(path),
            note.unreadable == NoteFile::Unreadable::TooLarge      ? "larger than 32 MiB"
                : note.unreadable == NoteFile::Unreadable::NotText ? "not UTF-8 text"
                                                                   : "unreadable");
        // Someone's data: set aside before anything replaces it. One that surely holds no note
        // goes into the archive on the next turn, not in the middle of whatever asked for it.
        m_unreadableNotes.insert(id);
        if (note.unreadable != NoteFile::Unreadable::ReadFailed) {
            QTimer::singleShot(0, this, [this, id] {
                if (m_unreadableNotes.count(id)) {
                    (void)setAsideUnreadableNote(id);
                }
            });
        }
    } else if (note.status == NoteFile::Status::Special) {
        qWarning("Tovanel: %s is not a regular file; the note shows as empty and the file is "
                 "left alone",
            qUtf8Printable(path));
    }
    m_seen.insert_or_assign(id, note.seen);
    rememberFormat(id, note.format);
    return std::move(note.text);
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
    // Copies a sync tool set aside while Tovanel was not running, once the first frame is out. A
    // note changed between the load and now is found by the check before its next write.
    QTimer::singleShot(0, this, [this] {
        bool writeNeeded = mergeOutsideManifest();
        // Watched by now: the load's listing is complete if the folder has not changed since.
        std::optional<FolderListing> listed = std::exchange(m_loadListing, std::nullopt);
        const QStringList copies = listed && listed->isCurrent()
            ? conflictCopyNames(listed->names())
            : conflictCopyNames();
        writeNeeded = adoptNoteFiles(copies) || writeNeeded;
        if (writeNeeded) {
            writeManifest();
        }
    });
}

void NoteWriter::rescan(const QSet<QString> &paths, bool everything)
{
    // A save in progress may be what changed the files: its outcome says what they hold now.
    waitForSave();
    std::set<QUuid> changed;
    if (everything) {
        for (const TabRecord &tab : m_source.manifest().tabs) {
            changed.insert(tab.id);
        }
    }
    const QString notes = DataDirectory::notesFolder(m_root) + u'/';
    // Open notes whose archive file changed: closed elsewhere, perhaps.
    std::set<QUuid> archived = changed;
    m_lookForManifestCopies = m_lookForManifestCopies || everything;
    for (const QString &path : paths) {
        if (SyncNames::isManifestConflictCopy(QFileInfo(path).fileName())) {
            m_lookForManifestCopies = true;
        }
        if (const std::optional<QUuid> copyOf
            = SyncNames::conflictCopyOf(QFileInfo(path).fileName());
            copyOf && path.startsWith(notes) && m_source.noteSnapshot(*copyOf)
            && QFileInfo::exists(path)) {
            m_conflictSeen.insert(*copyOf);
        }
        const std::optional<QUuid> id = NoteFile::idFromFileName(QFileInfo(path).fileName());
        if (!id || !m_source.noteSnapshot(*id)) {
            continue;
        }
        if (path == DataDirectory::notePath(m_root, *id)) {
            changed.insert(*id);
            archived.insert(*id);
        } else if (path == DataDirectory::archivePath(m_root, *id)) {
            archived.insert(*id);
        }
    }
    for (const QUuid &id : changed) {
        (void)takeInOutsideVersion(id);
    }
    // The manifest first: notes it lists join at their place, not as strays at the end.
    bool writeNeeded = mergeOutsideManifest();
    writeNeeded = closeArchivedElsewhere(archived) || writeNeeded;
    QStringList names;
    if (everything) {
        names = QDir(DataDirectory::notesFolder(m_root))
                    .entryList({ QStringLiteral("*") + NoteFile::suffix }, QDir::Files);
    } else {
        for (const QString &path : paths) {
            if (path.startsWith(notes)) {
                names.append(path.mid(notes.size()));
            }
        }
    }
    writeNeeded = adoptNoteFiles(names) || writeNeeded;
    if (writeNeeded) {
        writeManifest();
    }
    updateRetry();
}

void NoteWriter::noteChanged(const QUuid &id)
{
    if (m_readOnly) {
        // Kept in memory, and said to be on no disk, so quitting keeps a rescue copy.
        m_failures.record(DataDirectory::notePath(m_root, id), m_readOnlyReason);
    }
    m_dirtyNoteIDs.insert(id);
    ++m_changes[id];
    m_autosave.start();
    if (!m_longestUnsaved.isActive()) {
        m_longestUnsaved.start();
    }
    updateRetry();
}

void NoteWriter::writeManifest()
{
    waitForSave();
    if (m_readOnly) {
        m_manifestPending = true;
        return;
    }
    (void)mergeOutsideManifest();
    const QString path = DataDirectory::manifestPath(m_root);
    const Manifest manifest = m_source.manifest();
    const QByteArray bytes = ManifestCodec::encode(manifest);
    bool onDisk
        = bytes == m_manifestBytes && DiskFingerprint::stamp(path).sameStamp(m_manifestSeen);
    if (onDisk) {
        // Already on disk as it stands: a sync tool would ship a rewrite for nothing.
        m_failures.clear(path);
    } else {
        DiskFingerprint written;
        onDisk = writeFile(path, bytes, AtomicFile::FolderSync::Now, {}, &written);
        if (onDisk) {
            m_manifestSeen = written;
            m_manifestBytes = bytes;
            m_manifestBase = manifest.tabs;
        }
    }
    if (onDisk) {
        m_manifestPending = false;
        removeMergedManifestCopies();
        // Their texts are in notes the manifest on disk lists now.
        for (const QString &copy : std::exchange(m_adoptedNoteCopies, {})) {
            QFile::remove(copy);
        }
    }
    updateRetry();
}

void NoteWriter::flush()
{
    waitForSave();
    m_autosave.stop();
    m_longestUnsaved.stop();
    if (m_readOnly) {
        // What is unsaved stays dirty, for the folder to take once it can.
        Q_EMIT flushed();
        return;
    }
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
    waitForSave();
    if (m_readOnly) {
        return false;
    }
    const bool written = writeToArchive(id, text, ArchiveName::Fresh);
    updateRetry();
    return written;
}

bool NoteWriter::archiveNote(const QUuid &id)
{
    waitForSave();
    if (m_readOnly) {
        return false;
    }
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
        m_conflictSeen.erase(id);
        m_formats.erase(id);
        m_dirtyNoteIDs.erase(id);
        m_changes.erase(id);
        m_unreadableNotes.erase(id);
        m_failures.clear(DataDirectory::notePath(m_root, id));
        m_failures.clear(DataDirectory::archivePath(m_root, id));
    }
    updateRetry();
    return archived;
}

QList<ArchivedNote> NoteWriter::archivedNotes() const
{
    return m_archive.archivedNotes(DataDirectory::archiveFolder(m_root));
}

void NoteWriter::deleteFromArchive(const ArchivedNote &note)
{
    waitForSave();
    NoteArchive::deleteFromArchive(DataDirectory::archiveFolder(m_root), note);
}

bool NoteWriter::isOnDisk(const QUuid &id, bool hasContent) const
{
    const bool manifestSaved = !m_failures.contains(DataDirectory::manifestPath(m_root));
    return !m_dirtyNoteIDs.contains(id) && (manifestSaved || !hasContent);
}

void NoteWriter::startSave()
{
    m_autosave.stop();
    m_longestUnsaved.stop();
    if (m_readOnly) {
        return;
    }
    if (m_save.valid()) {
        m_saveAgain = true;
        return;
    }
    SaveJob job;
    for (auto it = m_dirtyNoteIDs.begin(); it != m_dirtyNoteIDs.end();) {
        // Not its text (that would close the editing gap): whether it is still open.
        if (!m_source.noteSnapshot(*it)) {
            // Closed since: nothing to write.
            it = m_dirtyNoteIDs.erase(it);
            continue;
        }
        // Taking in an outside version may reload the note: the snapshot is taken after it.
        if (takeInOutsideVersion(*it) && setAsideUnreadableNote(*it)) {
            if (std::optional<TextSnapshot> text = m_source.noteSnapshot(*it)) {
                const auto format = m_formats.find(*it);
                const QString path = DataDirectory::notePath(m_root, *it);
                job.notes.append({ *it, path, std::move(*text),
                    format == m_formats.end() ? NoteFile::Format {} : format->second,
                    m_changes[*it], DiskFingerprint::stamp(path) });
            }
        }
        ++it;
    }
    job.notesFolder = DataDirectory::notesFolder(m_root);
    const quint64 number = ++m_saveNumber;
    m_save = std::async(std::launch::async, [this, job = std::move(job), number] {
        SaveOutcome outcome = runSave(job);
        QMetaObject::invokeMethod(
            this, [this, number] { finishSave(number); }, Qt::QueuedConnection);
        return outcome;
    });
}

NoteWriter::SaveOutcome NoteWriter::runSave(const SaveJob &job)
{
    SaveOutcome outcome;
    bool wroteNotes = false;
    for (const SaveJob::Note &note : job.notes) {
        SaveOutcome::Note result { note.id, note.path, note.changes, {}, {} };
        AtomicFile::Unless changedSince { note.checked };
        // Encoded a part at a time as it is written: a long note never sits in memory twice.
        TextSnapshot::Utf8Chunks utf8(note.text);
        bool startsFile = true;
        const AtomicFile::Chunks chunks = [&]() -> std::optional<QByteArray> {
            std::optional<QByteArray> part = utf8.next();
            if (!part && !startsFile) {
                return std::nullopt;
            }
            return NoteFile::encodeUtf8(
                part.value_or(QByteArray()), note.format, std::exchange(startsFile, false));
        };
        result.failure = AtomicFile::write(
            note.path, chunks, AtomicFile::FolderSync::Deferred, &result.written, &changedSince);
        result.overtaken = changedSince.overtaken;
        wroteNotes = wroteNotes || (!result.failure && !result.overtaken);
        outcome.notes.append(std::move(result));
    }
    // One folder sync makes all of this save's renames durable.
    if (wroteNotes) {
        AtomicFile::syncFolder(job.notesFolder);
    }
    return outcome;
}

void NoteWriter::finishSave(quint64 number)
{
    if (number != m_saveNumber || !m_save.valid()) {
        return; // taken in already, by something that had to wait for it
    }
    takeIn(m_save.get());
    // Small, and merged with what others wrote, on this thread (it waits for nothing now).
    writeManifest();
    Q_EMIT flushed();
    if (m_saveAgain) {
        m_saveAgain = false;
        startSave();
    }
}

void NoteWriter::waitForSave()
{
    if (m_save.valid()) {
        takeIn(m_save.get());
    }
}

void NoteWriter::takeIn(const SaveOutcome &outcome)
{
    for (const SaveOutcome::Note &note : outcome.notes) {
        if (note.overtaken) {
            // Still dirty: the next save compares the note with what is on disk now and keeps
            // both versions where they differ.
            m_autosave.start();
            continue;
        }
        if (!recordWrite(note.path, note.path, note.failure)) {
            continue;
        }
        m_seen.insert_or_assign(note.id, note.written);
        m_conflictSeen.erase(note.id);
        // The text of a tab that could not be closed is on disk now, in its note file.
        m_failures.clear(DataDirectory::archivePath(m_root, note.id));
        // A note that changed while it was written is still dirty.
        const auto changes = m_changes.find(note.id);
        if (changes != m_changes.end() && changes->second == note.changes) {
            m_dirtyNoteIDs.erase(note.id);
        }
    }
    updateRetry();
}

void NoteWriter::checkWritable()
{
    if (m_readOnly) {
        return;
    }
    m_readOnlyReason = DataDirectory::unwritableReason(m_root);
    if (m_readOnlyReason.isEmpty()) {
        return;
    }
    m_readOnly = true;
    m_retry.stop();
    m_autosave.stop();
    m_longestUnsaved.stop();
    m_writableCheck.start();
    Q_EMIT readOnlyChanged();
}

void NoteWriter::leaveReadOnlyWhenWritable()
{
    if (!DataDirectory::unwritableReason(m_root).isEmpty()) {
        return;
    }
    m_readOnly = false;
    m_readOnlyReason.clear();
    m_writableCheck.stop();
    Q_EMIT readOnlyChanged();
    // Others may have changed the folder meanwhile (a remount, a sync tool catching up).
    rescan({}, true);
    // Note files that hold no text waited for the folder to take writes: set aside now.
    const std::set<QUuid> unreadable = m_unreadableNotes;
    for (const QUuid &id : unreadable) {
        QByteArray bytes;
        const NoteFile::Contents note = NoteFile::read(DataDirectory::notePath(m_root, id), bytes);
        if (note.status == NoteFile::Status::Unreadable) {
            takeInUnreadableNote(id, note);
        }
    }
    if (!m_dirtyNoteIDs.empty()) {
        startSave();
    } else if (m_manifestPending || m_failures.contains(DataDirectory::manifestPath(m_root))) {
        writeManifest();
    }
}

void NoteWriter::updateRetry()
{
    if (m_readOnly) {
        m_retry.stop();
        return;
    }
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
    const auto format = m_formats.find(id);
    const QByteArray bytes = NoteFile::encode(m_source.noteText(id).value_or(*text),
        format == m_formats.end() ? NoteFile::Format {} : format->second);
    DiskFingerprint written;
    if (!writeFile(DataDirectory::notePath(m_root, id), bytes, folderSync, {}, &written)) {
        return false;
    }
    m_seen.insert_or_assign(id, written);
    m_conflictSeen.erase(id);
    // The text of a tab that could not be closed is on disk now, in its note file.
    m_failures.clear(DataDirectory::archivePath(m_root, id));
    return true;
}

void NoteWriter::rememberFormat(const QUuid &id, const NoteFile::Format &format)
{
    if (format == NoteFile::Format {}) {
        m_formats.erase(id);
    } else {
        m_formats.insert_or_assign(id, format);
    }
}

DiskFingerprint NoteWriter::lastSeen(const QUuid &id) const
{
    const auto found = m_seen.find(id);
    return found == m_seen.end() ? DiskFingerprint {} : found->second;
}

bool NoteWriter::takeInOutsideVersion(const QUuid &id)
{
    const QString path = DataDirectory::notePath(m_root, id);
    const DiskFingerprint last = lastSeen(id);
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
        takeInUnreadableNote(id, now);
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
    rememberFormat(id, now.format);
    if (!m_dirtyNoteIDs.contains(id) || (ours && *ours == now.text)) {
        m_seen.insert_or_assign(id, now.seen);
        if (ours && *ours != now.text && m_listener) {
            const std::optional<QUuid> kept = keepTextLostInConflict(id, *ours, now.text);
            m_listener->noteChangedOutside(id, now.text);
            if (kept) {
                m_listener->noteKeptBeside(id, *kept, *ours);
            }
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
    rememberFormat(copy, now.format);
    m_seen.insert_or_assign(id, now.seen);
    if (m_listener) {
        m_listener->noteKeptBeside(id, copy, now.text);
    }
    return true;
}

std::optional<QUuid> NoteWriter::keepTextLostInConflict(
    const QUuid &id, const QString &shown, const QString &replacement)
{
    // Without a copy, someone edited the note: their text is the note's now.
    if (!m_conflictSeen.erase(id) || NoteText::isBlank(shown) || replacement.contains(shown)) {
        return std::nullopt;
    }
    const QDir notes(DataDirectory::notesFolder(m_root));
    for (const QString &name : conflictCopyNames()) {
        if (SyncNames::conflictCopyOf(name) == id
            && NoteFile::readText(notes.filePath(name)).value_or(QString()).contains(shown)) {
            return std::nullopt; // adopted as a tab of its own next
        }
    }
    for (const TabRecord &tab : m_source.manifest().tabs) {
        if (tab.id != id && m_source.noteText(tab.id).value_or(QString()).contains(shown)) {
            return std::nullopt; // a copy adopted before
        }
    }
    return writeNewNote(id, shown);
}

QStringList NoteWriter::conflictCopyNames() const
{
    return conflictCopyNames(FolderNames::of(DataDirectory::notesFolder(m_root)));
}

QStringList NoteWriter::conflictCopyNames(const QList<QByteArray> &notesFolderNames)
{
    // A note's own name (an identifier of 36 characters and ".txt") is never one: with thousands
    // of notes, only the longer names are looked at.
    constexpr qsizetype noteNameBytes = 36 + NoteFile::suffix.size();
    QStringList names;
    for (const QByteArray &raw : notesFolderNames) {
        if (raw.size() > noteNameBytes) {
            const QString name = QFile::decodeName(raw);
            if (SyncNames::conflictCopyOf(name)) {
                names.append(name);
            }
        }
    }
    names.sort();
    return names;
}

QStringList NoteWriter::manifestCopies() const
{
    QStringList copies;
    const QDir root(m_root);
    // Without a name filter, which would build a regular expression on the first turn.
    for (const QByteArray &raw : FolderNames::of(m_root)) {
        const QString name = QFile::decodeName(raw);
        if (SyncNames::isManifestConflictCopy(name) && QFileInfo(root.filePath(name)).isFile()) {
            copies.append(root.filePath(name));
        }
    }
    copies.sort();
    return copies;
}

void NoteWriter::removeMergedManifestCopies()
{
    for (const QString &copy : std::exchange(m_mergedManifestCopies, {})) {
        QFile::remove(copy);
    }
}

bool NoteWriter::mergeOutsideManifest()
{
    const QString path = DataDirectory::manifestPath(m_root);
    QList<QList<TabRecord>> outside;
    std::optional<QList<TabRecord>> listedOnDisk;
    const DiskFingerprint stamp = DiskFingerprint::stamp(path);
    if (!stamp.sameStamp(m_manifestSeen)) {
        QByteArray bytes;
        if (BoundedFile::read(path, maximumManifestBytes, bytes) == BoundedFile::Outcome::Read
            && !m_manifestSeen.sameBytes(bytes)) {
            if (const std::optional<Manifest> theirs = ManifestCodec::decodeCurrent(bytes);
                theirs && !theirs->tabs.isEmpty()) {
                outside.append(theirs->tabs);
                listedOnDisk = theirs->tabs;
            }
        }
        // Missing or damaged: this program's manifest replaces it.
        m_manifestSeen = DiskFingerprint::of(stamp, bytes);
        m_manifestBytes = bytes;
    }
    // Listed only after the watcher saw one arrive (and at the first look): a tab switch then
    // costs one stat of the manifest here. A copy not seen yet is merged when it is reported.
    const QStringList copies = m_lookForManifestCopies ? manifestCopies() : QStringList();
    m_lookForManifestCopies = false;
    for (const QString &copy : copies) {
        QByteArray bytes;
        if (m_mergedManifestCopies.contains(copy)) {
            continue;
        }
        if (BoundedFile::read(copy, maximumManifestBytes, bytes) != BoundedFile::Outcome::Read) {
            m_lookForManifestCopies = true;
            continue;
        }
        // A copy that does not decode is someone's data: left as it is.
        if (const std::optional<Manifest> theirs = ManifestCodec::decodeCurrent(bytes)) {
            outside.append(theirs->tabs);
            // Removed once the merged manifest is on disk.
            m_mergedManifestCopies.append(copy);
        }
    }
    if (outside.isEmpty()) {
        return false;
    }
    QList<TabRecord> tabs = m_source.manifest().tabs;
    QMap<QUuid, QString> texts;
    Renamed renamed;
    for (const QList<TabRecord> &theirs : std::as_const(outside)) {
        ManifestMerge::Result merged = ManifestMerge::merge(m_manifestBase, tabs, theirs,
            closedElsewhere(m_manifestBase, theirs, renamed), m_dirtyNoteIDs);
        renamed.applyTo(merged.tabs);
        for (const QUuid &id : merged.closed) {
            m_seen.erase(id);
            m_formats.erase(id);
            m_unreadableNotes.erase(id);
        }
        for (const QUuid &id : merged.added) {
            QByteArray scratch;
            NoteFile::Contents note = NoteFile::read(DataDirectory::notePath(m_root, id), scratch);
            m_seen.insert_or_assign(id, note.seen);
            rememberFormat(id, note.format);
            if (note.status == NoteFile::Status::Unreadable) {
                takeInUnreadableNote(id, note);
            }
            texts.insert(id, std::move(note.text));
        }
        // Unsaved here, archived there: written again, so the text is on disk on both sides.
        for (const QUuid &id : merged.keptUnsaved) {
            m_seen.erase(id);
        }
        tabs = merged.tabs;
    }
    if (listedOnDisk) {
        m_manifestBase = *listedOnDisk;
    }
    texts.insert(renamed.texts);
    if (m_listener && tabs != m_source.manifest().tabs) {
        m_listener->tabsChangedOutside(tabs, texts, false);
    }
    if (!manifestOnDiskLists(tabs)) {
        return true;
    }
    // What the copies held is in the manifest on disk already. Writing it again would only
    // change this computer's part of it, and the others, who see the same copies, would do
    // the same at the same moment: their writes would make new copies, without end.
    removeMergedManifestCopies();
    return false;
}

bool NoteWriter::manifestOnDiskLists(const QList<TabRecord> &tabs) const
{
    if (!DiskFingerprint::stamp(DataDirectory::manifestPath(m_root)).sameStamp(m_manifestSeen)) {
        return false;
    }
    const std::optional<Manifest> onDisk = ManifestCodec::decodeCurrent(m_manifestBytes);
    return onDisk && onDisk->tabs == tabs;
}

bool NoteWriter::closeArchivedElsewhere(const std::set<QUuid> &touched)
{
    std::set<QUuid> listedOnDisk;
    for (const TabRecord &tab : std::as_const(m_manifestBase)) {
        listedOnDisk.insert(tab.id);
    }
    QList<TabRecord> tabs = m_source.manifest().tabs;
    const qsizetype before = tabs.size();
    Renamed renamed;
    tabs.removeIf([&](const TabRecord &tab) {
        const bool listed = listedOnDisk.count(tab.id) > 0;
        if ((listed && !touched.count(tab.id)) || m_dirtyNoteIDs.contains(tab.id)
            || QFile::exists(DataDirectory::notePath(m_root, tab.id))) {
            return false;
        }
        if (!QFile::exists(DataDirectory::archivePath(m_root, tab.id))) {
            return false;
        }
        // Listed or not (a manifest written before the close arrived here lists it still), it
        // closes only when the archive holds what the tab shows; else that text is kept.
        if (!archiveHoldsTabText(tab.id)) {
            keepInNewNote(tab.id, renamed);
            return false;
        }
        m_seen.erase(tab.id);
        m_formats.erase(tab.id);
        return true;
    });
    if ((tabs.size() == before && renamed.ids.isEmpty()) || tabs.isEmpty()) {
        return false;
    }
    renamed.applyTo(tabs);
    if (m_listener) {
        m_listener->tabsChangedOutside(tabs, renamed.texts, false);
    }
    return true;
}

void NoteWriter::Renamed::applyTo(QList<TabRecord> &tabs) const
{
    for (TabRecord &tab : tabs) {
        tab.id = ids.value(tab.id, tab.id);
    }
}

void NoteWriter::keepInNewNote(const QUuid &id, Renamed &renamed)
{
    if (renamed.ids.contains(id)) {
        return;
    }
    const std::optional<QString> text = m_source.noteText(id);
    const std::optional<QUuid> fresh = text ? writeNewNote(id, *text) : std::nullopt;
    if (!fresh) {
        // Not on disk under a name of its own: written again under its old one.
        noteChanged(id);
        return;
    }
    m_seen.erase(id);
    m_formats.erase(id);
    renamed.ids.insert(id, *fresh);
    renamed.texts.insert(*fresh, *text);
}

std::optional<QUuid> NoteWriter::writeNewNote(const QUuid &like, const QString &text)
{
    const auto format = m_formats.find(like);
    const NoteFile::Format kept = format == m_formats.end() ? NoteFile::Format {} : format->second;
    const QUuid fresh = QUuid::createUuid();
    DiskFingerprint written;
    if (!writeFile(DataDirectory::notePath(m_root, fresh), NoteFile::encode(text, kept),
            AtomicFile::FolderSync::Now, {}, &written)) {
        return std::nullopt;
    }
    m_seen.insert_or_assign(fresh, written);
    rememberFormat(fresh, kept);
    return fresh;
}

bool NoteWriter::archiveHoldsTabText(const QUuid &id) const
{
    const std::optional<QString> text = m_source.noteText(id);
    if (!text || NoteText::isBlank(*text)) {
        return true;
    }
    return NoteFile::readText(DataDirectory::archivePath(m_root, id)) == *text;
}

std::set<QUuid> NoteWriter::closedElsewhere(
    const QList<TabRecord> &base, const QList<TabRecord> &theirs, Renamed &renamed)
{
    std::set<QUuid> listedThere;
    for (const TabRecord &tab : theirs) {
        listedThere.insert(tab.id);
    }
    std::set<QUuid> archived;
    for (const TabRecord &tab : base) {
        if (!listedThere.count(tab.id) && QFile::exists(DataDirectory::archivePath(m_root, tab.id))
            && !QFile::exists(DataDirectory::notePath(m_root, tab.id))) {
            // What the tab shows here and the archive lacks is kept, not closed away: typed in
            // here, written again as it is; else in a note of its own.
            if (archiveHoldsTabText(tab.id)) {
                archived.insert(tab.id);
            } else if (m_dirtyNoteIDs.contains(tab.id)) {
                noteChanged(tab.id);
            } else {
                keepInNewNote(tab.id, renamed);
            }
        }
    }
    return archived;
}

bool NoteWriter::adoptNoteFiles(const QStringList &names)
{
    if (names.isEmpty()) {
        return false;
    }
    const QDir notes(DataDirectory::notesFolder(m_root));
    QList<TabRecord> tabs = m_source.manifest().tabs;
    std::set<QUuid> openIDs;
    for (const TabRecord &tab : std::as_const(tabs)) {
        openIDs.insert(tab.id);
    }
    QMap<QUuid, QString> texts;
    QStringList adoptedCopies;
    bool keptBoth = false;
    for (const QString &name : std::as_const(names)) {
        const std::optional<QUuid> copyOf = SyncNames::conflictCopyOf(name);
        const std::optional<QUuid> noteID = NoteFile::idFromFileName(name);
        const bool isNote = noteID && name == NoteFile::fileName(*noteID);
        if (!copyOf && !isNote) {
            continue;
        }
        if (copyOf && openIDs.count(*copyOf)) {
            m_conflictSeen.insert(*copyOf);
        }
        if (!copyOf && openIDs.count(*noteID)) {
            continue;
        }
        QByteArray bytes;
        NoteFile::Contents note = NoteFile::read(notes.filePath(name), bytes);
        if (note.status == NoteFile::Status::Unreadable
            && note.unreadable != NoteFile::Unreadable::ReadFailed) {
            // No tab could show it: the archive lists it instead.
            (void)setAsideFile(notes.filePath(name));
            continue;
        }
        if (note.status != NoteFile::Status::Text || NoteText::isBlank(note.text)) {
            continue;
        }
        const QUuid id = copyOf ? SyncNames::adoptedID(name, bytes) : *noteID;
        if (copyOf && openIDs.count(id)) {
            // Adopted already, here or on another computer whose note came first.
            adoptedCopies.append(notes.filePath(name));
            continue;
        }
        if (copyOf) {
            QByteArray adoptedBytes;
            NoteFile::Contents adopted
                = NoteFile::read(DataDirectory::notePath(m_root, id), adoptedBytes);
            if (adopted.status == NoteFile::Status::Text) {
                // Adopted elsewhere first, and perhaps typed in there since: that note as it is.
                note = std::move(adopted);
                m_seen.insert_or_assign(id, note.seen);
            } else {
                // Saved under its adopted name before the copy may go.
                DiskFingerprint written;
                if (adopted.status != NoteFile::Status::Missing
                    || !writeFile(DataDirectory::notePath(m_root, id), bytes,
                        AtomicFile::FolderSync::Now, {}, &written)) {
                    continue;
                }
                m_seen.insert_or_assign(id, written);
            }
            adoptedCopies.append(notes.filePath(name));
            keptBoth = true;
        } else {
            const std::optional<QString> archived
                = NoteFile::readText(DataDirectory::archivePath(m_root, id));
            if (archived && *archived == note.text) {
                continue;
            }
            m_seen.insert_or_assign(id, note.seen);
        }
        const auto after = std::find_if(tabs.begin(), tabs.end(),
            [&](const TabRecord &tab) { return copyOf && tab.id == *copyOf; });
        QMap<QUuid, qint64> colors;
        for (const TabRecord &tab : std::as_const(tabs)) {
            colors.insert(tab.id, tab.color);
        }
        rememberFormat(id, note.format);
        const TabRecord record { id, nextFreeColorIndex(colors), {}, {} };
        tabs.insert(after == tabs.end() ? tabs.size() : (after - tabs.begin()) + 1, record);
        openIDs.insert(id);
        texts.insert(id, std::move(note.text));
    }
    if (texts.isEmpty() && adoptedCopies.isEmpty()) {
        return false;
    }
    if (texts.isEmpty() && manifestOnDiskLists(tabs)) {
        // Adopted already, and listed on disk: as with manifest copies, no write for nothing.
        for (const QString &copy : std::as_const(adoptedCopies)) {
            QFile::remove(copy);
        }
        return false;
    }
    if (!texts.isEmpty() && m_listener) {
        m_listener->tabsChangedOutside(tabs, texts, keptBoth);
    }
    // The copies' texts are in notes of their own now, listed once the manifest is written.
    m_adoptedNoteCopies.append(adoptedCopies);
    return true;
}

bool NoteWriter::archiveOutsideVersion(const QUuid &id)
{
    const QString path = DataDirectory::notePath(m_root, id);
    const DiskFingerprint last = lastSeen(id);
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
    if (QFile::exists(source) && !setAsideFile(source)) {
        return false;
    }
    m_unreadableNotes.erase(id);
    // Its file is gone from notes/: what the tab holds is the note's text now.
    m_seen.erase(id);
    return true;
}

bool NoteWriter::setAsideFile(const QString &path)
{
    if (m_readOnly) {
        return false;
    }
    // A fresh name, so no later close can replace it; the archive lists it as a file to open
    // elsewhere.
    const QString target = DataDirectory::archivePath(m_root, QUuid::createUuid());
    QFile file(path);
    if (!file.rename(target)) {
        if (m_failures.record(path, file.errorString())) {
            qWarning("Tovanel: could not set aside %s; it is left as it is", qUtf8Printable(path));
        }
        checkWritable();
        return false;
    }
    m_failures.clear(path);
    AtomicFile::syncFolder(DataDirectory::archiveFolder(m_root));
    qWarning("Tovanel: the unreadable note file %s is kept as %s", qUtf8Printable(path),
        qUtf8Printable(target));
    m_setAside.append(target);
    if (m_listener) {
        m_listener->noteFilesSetAside();
    }
    return true;
}

void NoteWriter::takeInUnreadableNote(const QUuid &id, const NoteFile::Contents &note)
{
    m_unreadableNotes.insert(id);
    m_seen.insert_or_assign(id, note.seen);
    if (note.unreadable == NoteFile::Unreadable::ReadFailed || !setAsideUnreadableNote(id)) {
        return;
    }
    const std::optional<QString> text = m_source.noteText(id);
    if (text && !text->isEmpty() && !m_dirtyNoteIDs.contains(id)) {
        noteChanged(id);
    }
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
        // Made durable before the manifest that drops the tab is written.
        if (QFile::rename(source, target)) {
            AtomicFile::syncFolder(DataDirectory::archiveFolder(m_root));
            AtomicFile::syncFolder(DataDirectory::notesFolder(m_root));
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
    // Each would fail: the folder says so once, not once a file.
    if (m_readOnly) {
        return false;
    }
    return recordWrite(path, failureKey.isEmpty() ? path : failureKey,
        AtomicFile::write(path, bytes, folderSync, written));
}

bool NoteWriter::recordWrite(
    const QString &path, const QString &key, const std::optional<QString> &failure)
{
    if (!failure) {
        m_failures.clear(key);
        return true;
    }
    // A file that keeps failing is reported once per reason.
    if (m_failures.record(key, *failure)) {
        qWarning("Tovanel: could not save %s: %s", qUtf8Printable(path), qUtf8Printable(*failure));
    }
    checkWritable();
    return false;
}
