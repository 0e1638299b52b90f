/*
 * Holds the open tabs in memory and keeps the note files, the manifest and the trash folder in
 * step with them. Text edits mark a note dirty and start the autosave timer, while changes to the
 * strip or a tab's look go to the manifest directly; announce then sends the signals. flush writes
 * the dirty notes and then the manifest, and serves both the autosave and the retry timer.
 * writeFile records the outcome of each write in m_failures, which decides about the retry, the
 * visible failure text and, with the dirty set, the unsaved tabs.
 */
#include "store/tabsstore.h"

#include "store/archivetarget.h"
#include "store/atomicfile.h"
#include "store/boundedfile.h"
#include "store/datadirectory.h"
#include "store/manifest.h"
#include "store/notearchive.h"
#include "store/noteloader.h"
#include "store/notetext.h"
#include "store/palette.h"
#include "store/staletemporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

const QString untitled = QStringLiteral("Ny flik");

} // namespace

TabsStore::TabsStore(QObject *parent)
    : TabsStore(DataDirectory::resolve(), parent)
{
}

TabsStore::TabsStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , m_rootDirectory(directory)
{
    m_autosave.setSingleShot(true);
    m_autosave.setInterval(autosaveDelayMs);
    m_autosave.setTimerType(Qt::PreciseTimer);
    connect(&m_autosave, &QTimer::timeout, this, &TabsStore::flush);
    // Single-shot as well: the flush it triggers ends in announce, which starts it again while
    // writes still fail.
    m_retry.setSingleShot(true);
    m_retry.setInterval(saveRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &TabsStore::flush);

    // Temporary copies last changed before this moment are removed below; any that a write makes
    // later are kept.
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QDir().mkpath(DataDirectory::notesFolder(m_rootDirectory));
    QDir().mkpath(DataDirectory::trashFolder(m_rootDirectory));
    // A process killed in the middle of a write leaves its temporary copy behind.
    for (const QString &folder : { m_rootDirectory, DataDirectory::notesFolder(m_rootDirectory),
             DataDirectory::trashFolder(m_rootDirectory) }) {
        StaleTemporaries::remove(folder, start);
    }
    NoteLoader::Loaded loaded = NoteLoader::load(m_rootDirectory);
    m_state = std::move(loaded.contents);
    if (loaded.manifestOutdated) {
        persistManifest();
    }
}

TabsStore::~TabsStore()
{
    // Quitting without a final flush must not lose the last keystrokes.
    if (m_autosave.isActive()) {
        flush();
    }
}

void TabsStore::announce(Changes changes, const std::optional<QUuid> &textOf)
{
    // Refreshed before the first signal, so slots of the other signals already read the new
    // saveFailure(), although its own signal comes last.
    const bool saveStatusChanged = refreshSaveStatus();
    if (changes & Change::TabIDs) {
        Q_EMIT tabIDsChanged();
    }
    if (changes & Change::ActiveTabID) {
        Q_EMIT activeTabIDChanged();
    }
    if (changes & Change::Texts) {
        Q_EMIT textsChanged();
    }
    if (textOf) {
        Q_EMIT textChanged(*textOf);
    }
    if (changes & Change::ColorIndices) {
        Q_EMIT colorIndicesChanged();
    }
    if (changes & Change::TextSizes) {
        Q_EMIT textSizesChanged();
    }
    if (changes & Change::PaperIndices) {
        Q_EMIT paperIndicesChanged();
    }
    if (changes & Change::EditorFocusRequests) {
        Q_EMIT editorFocusRequestsChanged();
    }
    if (saveStatusChanged) {
        Q_EMIT saveFailureChanged();
    }
}

bool TabsStore::refreshSaveStatus()
{
    // Retried while there is something a flush would write again: a dirty note or the manifest.
    const bool retry = !m_failures.isEmpty()
        && (!m_dirtyNoteIDs.empty()
            || m_failures.contains(DataDirectory::manifestPath(m_rootDirectory)));
    // A trash failure alone, with no dirty note, keeps its message but starts no timer, because a
    // flush would not write that file.
    if (!retry) {
        m_retry.stop();
    } else if (!m_retry.isActive()) {
        // A running timer is left alone: starting it anew at each failing edit would keep pushing
        // the retry back.
        m_retry.start();
    }
    const QString failure = m_failures.latestReason();
    if (failure == m_saveFailure) {
        return false;
    }
    m_saveFailure = failure;
    return true;
}

void TabsStore::setRescuedFile(const QString &path)
{
    if (path == m_rescuedFile) {
        return;
    }
    m_rescuedFile = path;
    Q_EMIT rescuedFileChanged();
}

QList<QUuid> TabsStore::unsavedTabIDs() const
{
    const bool manifestSaved = !m_failures.contains(DataDirectory::manifestPath(m_rootDirectory));
    QList<QUuid> unsaved;
    for (const QUuid &id : m_state.tabIDs) {
        // A dirty note counts even when it is blank or only waits for its autosave. After a flush,
        // the notes still dirty are those whose write failed.
        if (m_dirtyNoteIDs.contains(id) || (!manifestSaved && hasContent(id))) {
            unsaved.append(id);
        }
    }
    return unsaved;
}

void TabsStore::newTab()
{
    const QUuid id = QUuid::createUuid();
    m_state.appendTab(id);
    m_state.activeTabID = id;
    // Dirty from the start, so the next flush creates the note file even if nothing is typed.
    m_dirtyNoteIDs.insert(id);
    ++m_editorFocusRequests;
    persistManifest();
    scheduleAutosave();
    announce({ Change::TabIDs, Change::ActiveTabID, Change::Texts, Change::ColorIndices,
        Change::EditorFocusRequests });
}

// With several tabs, the text must reach an archive file before m_state, the failure records and
// the manifest let go of the tab. A failed archive therefore returns early with the tab and its
// text intact.
void TabsStore::close(QUuid id)
{
    const qsizetype position = m_state.tabIDs.indexOf(id);
    if (position < 0) {
        return;
    }
    if (m_state.tabIDs.size() == 1) {
        // The tab keeps its identifier, so its text is archived under a fresh one that a later
        // close of this tab cannot replace. Text that reaches no archive file stays in the tab.
        const QString previous = text(id);
        if (!NoteText::isBlank(previous) && !writeToTrash(id, previous, ArchiveName::Fresh)) {
            // No field changed, but the failed write must still reach saveFailure and the retry
            // timer.
            announce({});
            return;
        }
        m_state.texts.insert(id, QString());
        // Until the autosave runs, the note file may still hold the text that was just archived.
        m_dirtyNoteIDs.insert(id);
        scheduleAutosave();
        announce(previous.isEmpty() ? Changes() : Changes(Change::Texts),
            previous.isEmpty() ? std::nullopt : std::optional(id));
        return;
    }
    // A note that is not dirty is on disk as it stands, even when writing it again fails.
    const bool written = flushNote(id, AtomicFile::FolderSync::Now)
        || (!m_dirtyNoteIDs.contains(id) && !m_state.unreadableNotes.contains(id));
    if (!moveNoteToTrash(id, written)) {
        announce({});
        return;
    }
    Changes changes { Change::TabIDs, Change::Texts, Change::ColorIndices };
    m_state.tabIDs.removeAt(position);
    m_state.texts.remove(id);
    m_state.colorIndices.remove(id);
    changes.setFlag(Change::TextSizes, m_state.textSizes.remove(id));
    changes.setFlag(Change::PaperIndices, m_state.paperIndices.remove(id));
    m_dirtyNoteIDs.erase(id);
    m_state.unreadableNotes.erase(id);
    // Both keys of the closed note are dropped; otherwise a failure of a file that is no longer
    // written for this tab would stay in saveFailure.
    m_failures.clear(DataDirectory::notePath(m_rootDirectory, id));
    m_failures.clear(DataDirectory::trashPath(m_rootDirectory, id));
    if (m_state.activeTabID == id) {
        // The right-hand neighbour has moved into position, and the last tab's place goes to the
        // new last one. With A, B, C, closing B at 1 selects C; closing C at 2 gives min(2, 1) =
        // 1, which is B.
        m_state.activeTabID = m_state.tabIDs.at(qMin(position, m_state.tabIDs.size() - 1));
        changes |= Change::ActiveTabID;
    }
    persistManifest();
    announce(changes);
}

void TabsStore::selectTab(qsizetype index)
{
    if (index < 0 || index >= m_state.tabIDs.size()) {
        return;
    }
    select(m_state.tabIDs.at(index));
}

void TabsStore::select(const QUuid &id)
{
    // appendTab adds a colour with each tab and close removes it, so this lookup stands in for a
    // search through tabIDs.
    if (!m_state.colorIndices.contains(id)) {
        return;
    }
    const bool changed = m_state.activeTabID != id;
    m_state.activeTabID = id;
    // Written even when the tab was already active.
    persistManifest();
    announce(changed ? Changes(Change::ActiveTabID) : Changes());
}

void TabsStore::moveTab(const QUuid &id, qsizetype position)
{
    const qsizetype from = m_state.tabIDs.indexOf(id);
    if (from < 0) {
        return;
    }
    // With four tabs, position 9 becomes 3 and -2 becomes 0. The list cannot be empty here, since
    // id was found in it, so the upper bound is at least 0.
    const qsizetype to = qBound(qsizetype(0), position, m_state.tabIDs.size() - 1);
    if (to == from) {
        return;
    }
    m_state.tabIDs.move(from, to);
    persistManifest();
    announce(Change::TabIDs);
}

QString TabsStore::activeText() const { return text(m_state.activeTabID); }

qsizetype TabsStore::activeTextLength() const
{
    const auto found = m_state.texts.constFind(m_state.activeTabID);
    return found == m_state.texts.constEnd() ? 0 : found->size();
}

void TabsStore::setActiveText(const QString &text)
{
    const QUuid id = m_state.activeTabID;
    EditableText &stored = m_state.texts[id];
    // Compared before the assignment: the note becomes dirty either way, but the text signals need
    // a real difference.
    const bool changed = stored.toString() != text;
    stored = text;
    m_dirtyNoteIDs.insert(id);
    scheduleAutosave();
    announce(
        changed ? Changes(Change::Texts) : Changes(), changed ? std::optional(id) : std::nullopt);
}

void TabsStore::replaceInActiveText(
    qsizetype position, qsizetype length, const QString &replacement)
{
    const QUuid id = m_state.activeTabID;
    EditableText &stored = m_state.texts[id];
    // Subtracting avoids the overflow that position + length could cause with huge arguments. For
    // a text of 5 units and a length of 2, position 3 passes and 4 is refused.
    if (position < 0 || length < 0 || position > stored.size() - length) {
        return;
    }
    const bool changed = stored.replace(position, length, replacement);
    m_dirtyNoteIDs.insert(id);
    scheduleAutosave();
    if (changed) {
        announce(Change::Texts, id);
    }
}

void TabsStore::adjustActiveTextSize(double step)
{
    const QUuid id = m_state.activeTabID;
    // From the default of 15, a step of 20 stops at 28 and a step of -20 at 10.
    const double size = qBound(minimumTextSize, activeTextSize() + step, maximumTextSize);
    // A tab's first size of its own counts as a change even if it equals the default, because
    // textSizes gains an entry.
    const bool changed = !m_state.textSizes.contains(id) || m_state.textSizes.value(id) != size;
    m_state.textSizes.insert(id, size);
    // Written even at a limit, when nothing changed.
    persistManifest();
    announce(changed ? Changes(Change::TextSizes) : Changes());
}

void TabsStore::setActivePaperIndex(std::optional<qint64> index)
{
    const QUuid id = m_state.activeTabID;
    Changes changes;
    if (!index) {
        // Clearing the tone leaves the tab's colour alone, even when an earlier swatch tone set
        // it.
        changes.setFlag(Change::PaperIndices, m_state.paperIndices.remove(id));
    } else {
        // Compared before the insert, which would hide the difference. A tab without a tone gives
        // nullopt, so its first tone counts as a change even at index 0.
        changes.setFlag(Change::PaperIndices, paperIndex(id) != index);
        m_state.paperIndices.insert(id, *index);
        const std::optional<Palette::PaperTone> tone = Palette::paperTone(index);
        if (tone && tone->swatch) {
            changes.setFlag(Change::ColorIndices, colorIndex(id) != *tone->swatch);
            m_state.colorIndices.insert(id, *tone->swatch);
        }
    }
    persistManifest();
    announce(changes);
}

void TabsStore::requestEditorFocus()
{
    ++m_editorFocusRequests;
    announce(Change::EditorFocusRequests);
}

QString TabsStore::title(const QUuid &id) const { return NoteText::title(text(id), untitled); }

QList<ArchivedNote> TabsStore::archivedNotes() const
{
    return NoteArchive::archivedNotes(DataDirectory::trashFolder(m_rootDirectory));
}

void TabsStore::deleteFromArchive(const ArchivedNote &note)
{
    NoteArchive::deleteFromArchive(DataDirectory::trashFolder(m_rootDirectory), note);
}

bool TabsStore::hasContent(const QUuid &id) const
{
    const auto found = m_state.texts.constFind(id);
    return found != m_state.texts.constEnd() && !found->isBlank();
}

QString TabsStore::text(const QUuid &id) const
{
    const auto found = m_state.texts.constFind(id);
    return found == m_state.texts.constEnd() ? QString() : found->toString();
}

// Builds a new map with the full text of every note on each call; for a single note, text(id) does
// far less work.
QMap<QUuid, QString> TabsStore::texts() const
{
    QMap<QUuid, QString> texts;
    for (auto it = m_state.texts.constBegin(); it != m_state.texts.constEnd(); ++it) {
        texts.insert(it.key(), it->toString());
    }
    return texts;
}

// An identifier without a colour also gives 0, so the answer does not tell whether the tab exists.
qint64 TabsStore::colorIndex(const QUuid &id) const { return m_state.colorIndices.value(id, 0); }

std::optional<qint64> TabsStore::paperIndex(const QUuid &id) const
{
    const auto found = m_state.paperIndices.constFind(id);
    return found == m_state.paperIndices.constEnd() ? std::nullopt : std::optional(*found);
}

double TabsStore::activeTextSize() const
{
    return m_state.textSizes.value(m_state.activeTabID, defaultTextSize);
}

std::optional<qint64> TabsStore::activePaperIndex() const
{
    return paperIndex(m_state.activeTabID);
}

void TabsStore::flush()
{
    m_autosave.stop();
    // A note that could not be written stays dirty, so a transient failure is retried.
    bool wroteNotes = false;
    // flushNote does not touch the dirty set, so the iterator stays valid across the call, and
    // erase hands back the next one.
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
        AtomicFile::syncFolder(DataDirectory::notesFolder(m_rootDirectory));
    }
    // Written on every flush, changed or not, which is also how a failed manifest gets its retry.
    persistManifest();
    announce({});
    // Comes after announce, so a slot that reads saveFailure() sees the result of this flush.
    Q_EMIT flushed();
}

// Starting a running timer begins its delay again, so steady typing without a pause of 0.5 s keeps
// postponing the write.
void TabsStore::scheduleAutosave() { m_autosave.start(); }

// True means nothing is left to write: the file now holds the text, or id has no text at all. The
// dirty mark is left to the caller, because flush walks that set while calling this and close
// drops the mark only once the note is archived.
bool TabsStore::flushNote(const QUuid &id, AtomicFile::FolderSync folderSync)
{
    const auto text = m_state.texts.constFind(id);
    if (text == m_state.texts.constEnd()) {
        return true;
    }
    if (!setAsideUnreadableNote(id)) {
        return false;
    }
    if (!writeFile(
            DataDirectory::notePath(m_rootDirectory, id), text->toString().toUtf8(), folderSync)) {
        return false;
    }
    // The text of a tab that could not be closed is on disk now, in its note file.
    m_failures.clear(DataDirectory::trashPath(m_rootDirectory, id));
    return true;
}

// Rebuilds the whole manifest from m_state in strip order. The result of the write is dropped
// because writeFile has already recorded a failure under the manifest's path, where
// refreshSaveStatus and unsavedTabIDs look for it.
void TabsStore::persistManifest()
{
    Manifest manifest;
    manifest.active = m_state.activeTabID;
    manifest.tabs.reserve(m_state.tabIDs.size());
    for (const QUuid &id : std::as_const(m_state.tabIDs)) {
        // A size or paper the tab does not have is passed as nullopt rather than as a default, so
        // it stays distinct from a chosen value.
        manifest.tabs.append({ id, colorIndex(id),
            m_state.textSizes.contains(id) ? std::optional(m_state.textSizes.value(id))
                                           : std::nullopt,
            paperIndex(id) });
    }
    (void)writeFile(DataDirectory::manifestPath(m_rootDirectory), ManifestCodec::encode(manifest));
}

bool TabsStore::setAsideUnreadableNote(const QUuid &id)
{
    if (!m_state.unreadableNotes.contains(id)) {
        return true;
    }
    const QString source = DataDirectory::notePath(m_rootDirectory, id);
    // A fresh name, so no later close can replace it; the archive does not list it.
    const QString target = DataDirectory::trashPath(m_rootDirectory, QUuid::createUuid());
    QFile file(source);
    if (file.exists() && !file.rename(target)) {
        // Kept under the note's path, the key writeFile uses for the same note, so a later
        // successful write clears it. Retries that fail for the same reason do not repeat the
        // warning.
        if (m_failures.record(source, file.errorString())) {
            qWarning(
                "Tovanel: could not set aside %s; it is left as it is", qUtf8Printable(source));
        }
        return false;
    }
    qWarning("Tovanel: the unreadable note file %s is kept as %s", qUtf8Printable(source),
        qUtf8Printable(target));
    // Erased only after the move, so after a failure the file stays protected and the next flush
    // tries again.
    m_state.unreadableNotes.erase(id);
    return true;
}

// Renames the note file into the trash when it holds the current text; otherwise writes the text
// from memory there and then removes the note file.
bool TabsStore::moveNoteToTrash(const QUuid &id, bool noteFileIsCurrent)
{
    const QString source = DataDirectory::notePath(m_rootDirectory, id);
    const QString text = this->text(id);
    // A file that did not read as text, or a special one, is never ours to move or remove.
    const bool ownFile
        = !m_state.unreadableNotes.contains(id) && BoundedFile::isReplaceable(source);
    // Blank text gets no archive copy. An unreadable note that could not be set aside and is still
    // blank also ends here: the tab may close, but its file stays where it is.
    if (NoteText::isBlank(text)) {
        if (ownFile) {
            QFile::remove(source);
        }
        return true;
    }
    if (noteFileIsCurrent && ownFile && QFile::exists(source)) {
        const QString target = ArchiveTarget::pathFor(
            DataDirectory::trashFolder(m_rootDirectory), id, text.toUtf8());
        // QFile::rename refuses an existing target, so that one goes first. If the rename then
        // fails, the copy is written from memory below.
        QFile::remove(target);
        // A rename keeps the modification time, which the archive reads as the closing time.
        if (QFile::rename(source, target)) {
            return true;
        }
    }
    // The file holds an older text or could not be moved: the archive gets the text from memory.
    if (!writeToTrash(id, text, ArchiveName::Own)) {
        return false;
    }
    // Only now, with the text in the archive, may the note file go; before that it could be the
    // only copy on disk.
    if (ownFile) {
        QFile::remove(source);
    }
    return true;
}

bool TabsStore::writeToTrash(const QUuid &id, const QString &text, ArchiveName name)
{
    const QByteArray bytes = text.toUtf8();
    const QString trash = DataDirectory::trashFolder(m_rootDirectory);
    const QString path = name == ArchiveName::Fresh
        ? DataDirectory::trashPath(m_rootDirectory, QUuid::createUuid())
        : ArchiveTarget::pathFor(trash, id, bytes);
    // Failures are kept under the note's own archive name, whichever name the copy gets.
    return writeFile(
        path, bytes, AtomicFile::FolderSync::Now, DataDirectory::trashPath(m_rootDirectory, id));
}

bool TabsStore::writeFile(const QString &path, const QByteArray &bytes,
    AtomicFile::FolderSync folderSync, const QString &failureKey)
{
    // A fresh archive name differs at each attempt. With the note's own trash path as the key, a
    // second failed attempt updates the same entry and a successful one clears it, instead of
    // leaving one entry per name.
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
