#pragma once

#include "store/archivednote.h"
#include "store/atomicfile.h"
#include "store/diskfingerprint.h"
#include "store/folderlisting.h"
#include "store/manifest.h"
#include "store/notearchive.h"
#include "store/notefile.h"
#include "store/savefailures.h"
#include "store/storecontents.h"
#include "store/textsnapshot.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <future>
#include <map>
#include <optional>
#include <set>

// What the writer reads from the model at the moment it writes, so an edit costs no copy of the
// note: the open notes' texts and the manifest that lists them.
class NoteSource {
public:
    // The text of the open tab id; nothing when no tab has that identifier (any more).
    [[nodiscard]] virtual std::optional<QString> noteText(const QUuid &id) const = 0;
    // The same text for the writer thread to read while editing goes on.
    [[nodiscard]] virtual std::optional<TextSnapshot> noteSnapshot(const QUuid &id) const
    {
        const std::optional<QString> text = noteText(id);
        return text ? std::optional(TextSnapshot(*text, text->size(), text->size())) : std::nullopt;
    }
    // The open tabs as the manifest lists them now.
    [[nodiscard]] virtual Manifest manifest() const = 0;

protected:
    ~NoteSource() = default;
};

// The data directory on disk: after it has loaded it, the only code that changes the note files,
// the manifest and the archive folder. The model tells it which notes changed and when the
// manifest must be written; it reads what to write from the source. Main thread only.
//
// A changed note reaches the disk autosaveDelayMs after its last change (or at flush()), and
// while changes keep coming without that pause, longestUnsavedMs after the first unsaved one,
// so steady typing is never long on no disk; the manifest is written at once. A note that could not
// be written stays dirty; while anything a flush would write again fails, a flush runs every
// saveRetryIntervalMs. saveFailure() is always up to date with the writes made so far.
//
// Others write the folder too (a sync tool, an editor, another computer). The writer remembers
// what each note's file held when it last read or wrote it (DiskFingerprint) and never writes
// over a file that changed since: that text is reloaded into a note without unsaved edits, and
// kept as a note of its own beside one with them (OutsideChanges). Its own writes are known as
// its own, so they never look like someone else's.
// What the writer tells the model of changes others made to the data folder.
class OutsideChanges {
public:
    // The note's file holds another text now, and the note had no unsaved edits: it shows that.
    virtual void noteChangedOutside(const QUuid &id, const QString &text) = 0;
    // The note's file held another text while the note had unsaved edits here. That text is
    // saved already, as the note copy, to open as a tab right after id; id keeps what was typed.
    virtual void noteKeptBeside(const QUuid &id, const QUuid &copy, const QString &text) = 0;
    // The tab list changed elsewhere (tabs added or archived there, moved, recoloured) or notes
    // arrived that no tab showed: tabs is the whole list now, texts the text of each tab new
    // here. bothVersionsKept: among them is the other version of a note changed on both sides.
    virtual void tabsChangedOutside(
        const QList<TabRecord> &tabs, const QMap<QUuid, QString> &texts, bool bothVersionsKept)
        = 0;
    // Files that hold no note to show (not UTF-8, or too large) were moved into the archive
    // folder, unchanged (NoteWriter::takeSetAsideFiles says where).
    virtual void noteFilesSetAside() = 0;

protected:
    ~OutsideChanges() = default;
};

class FolderWatcher;

// The autosave and the retry write the notes on a thread of their own, from snapshots of the dirty
// notes taken when they start (after the note files were compared with what was last seen of
// them), so a keystroke never waits for a long note to be encoded and synced; their outcome is
// taken in on the main thread, which then writes the manifest and emits flushed. One such save runs
// at a time, and everything else that reads or writes the folder (flush(), the manifest, the
// archive, a rescan) first waits for it, so the files change in the order the model asked, by one
// writer at a time, and a save's own write is never taken for someone else's.
class NoteWriter final : public QObject {
    Q_OBJECT

public:
    static constexpr int autosaveDelayMs = 500;
    static constexpr int longestUnsavedMs = 2000;
    static constexpr int saveRetryIntervalMs = 3000;

    // The source must outlive the writer.
    NoteWriter(const QString &root, const NoteSource &source, QObject *parent = nullptr);
    // Waits for a save in progress.
    ~NoteWriter() override;

    const QString &rootDirectory() const { return m_root; }

    // Makes the folders, removes the temporary copies an interrupted write left behind and reads
    // the directory (NoteLoader); a manifest that is missing, damaged, in the older layout or
    // without some of the tabs is written anew from what was read. The texts of the listed tabs
    // are left in their files (readNote). Called once, first.
    [[nodiscard]] StoreContents load();
    // The text of the note's file, read now and remembered as what the file held (a file that is
    // not text reads as empty and is kept); for a tab the load left unread, on its first use.
    [[nodiscard]] QString readNote(const QUuid &id);
    // From now on, changes others make to the notes are found within a second (FolderWatcher)
    // and told to listener, which must outlive the writer; what changed since the load is looked
    // for on the next turn of the event loop.
    void watch(OutsideChanges &listener);
    // Looks at the note files at paths now (every open note's when everything), as after the
    // watcher reported them.
    void rescan(const QSet<QString> &paths, bool everything);

    // The note's text changed (or must be written anyway): it is written after the delay.
    void noteChanged(const QUuid &id);
    // Writes the manifest now, once it is merged with one written elsewhere since it was last
    // read here (ManifestMerge); not at all when the file holds these very bytes already.
    void writeManifest();
    // Waits for a save in progress, writes every dirty note and the manifest now and cancels a
    // pending autosave; emits flushed.
    void flush();
    // Whether an autosave is waiting for its delay to pass or still writing.
    [[nodiscard]] bool hasPendingAutosave() const
    {
        return m_autosave.isActive() || m_save.valid();
    }
    // Writes what a pending autosave would have written, if one is pending.
    void flushPending();

    // For a tab that stays open and keeps its identifier: copies its text into the archive under
    // a fresh name that a later close cannot replace. False when no file holds the text.
    [[nodiscard]] bool archiveCopy(const QUuid &id, const QString &text);
    // For a tab about to close: its latest text goes into the archive (a blank note leaves no
    // file) and its note file goes away; afterwards the writer forgets the note. False when the
    // text made it into no file, so the tab must stay open.
    [[nodiscard]] bool archiveNote(const QUuid &id);

    // The closed notes of the archive folder, listed anew on every call; a file is read again
    // only when it changed since (NoteArchive::Reader).
    [[nodiscard]] QList<ArchivedNote> archivedNotes() const;
    // Erases every archived copy of the note's text.
    void deleteFromArchive(const ArchivedNote &note);

    // Where the files set aside since the last call went (trash/<fresh id>.txt): note files that
    // hold no text to show, moved into the archive unchanged so that its list shows them.
    [[nodiscard]] QStringList takeSetAsideFiles() { return std::exchange(m_setAside, {}); }

    // The data folder cannot be written (DataDirectory::unwritableReason): found at the load, or
    // when a write fails. Nothing is written meanwhile, no retry runs, and what is unsaved stays so
    // (a note changed meanwhile counts as a failed save, for the quit to rescue it); every
    // saveRetryIntervalMs the writer asks the kernel again, and once the folder can be written
    // it looks at the folder anew and writes what waits. readOnlyChanged says when it flips.
    [[nodiscard]] bool isReadOnly() const { return m_readOnly; }

    // Why the newest write that still fails failed, in the system's words; empty when every note
    // and the manifest are on disk.
    [[nodiscard]] QString saveFailure() const { return m_failures.latestReason(); }
    // Whether the note's text is on disk: written since its last change, and, when it has
    // content, listed by a manifest that was written too.
    [[nodiscard]] bool isOnDisk(const QUuid &id, bool hasContent) const;

Q_SIGNALS:
    // A flush has written (or tried to write) the dirty notes and the manifest.
    void flushed();
    void readOnlyChanged();

private:
    struct SaveJob {
        struct Note {
            QUuid id;
            QString path;
            TextSnapshot text;
            NoteFile::Format format;
            quint64 changes = 0;
            // The file as it was when it was found fit to be written over.
            DiskFingerprint checked;
        };
        QList<Note> notes;
        QString notesFolder;
    };
    struct SaveOutcome {
        struct Note {
            QUuid id;
            QString path;
            quint64 changes = 0;
            std::optional<QString> failure;
            DiskFingerprint written;
            // Someone else wrote the file meanwhile, so it was left as they made it.
            bool overtaken = false;
        };
        QList<Note> notes;
    };
    // The autosave and the retry: the dirty notes and the manifest, written on the writer thread.
    void startSave();
    // Takes in the outcome of the save of that number, unless it was taken in already.
    void finishSave(quint64 number);
    // Blocks until a save in progress is done and takes in its outcome.
    void waitForSave();
    void takeIn(const SaveOutcome &outcome);
    static SaveOutcome runSave(const SaveJob &job);
    // Runs the retry while there is something a flush would write again: a note or the manifest.
    void updateRetry();
    // A write failed: when the folder itself refuses writes, nothing more is tried until it
    // takes them again.
    void checkWritable();
    void leaveReadOnlyWhenWritable();
    [[nodiscard]] bool flushNote(const QUuid &id, AtomicFile::FolderSync folderSync);
    // The note's file as this program last read or wrote it; "no file" when it never saw one.
    [[nodiscard]] DiskFingerprint lastSeen(const QUuid &id) const;
    // Compares the note's file with what was last seen of it: an unchanged file, or one that no
    // longer exists, needs nothing. Another text is reloaded into a note without unsaved edits,
    // or saved beside one with them. False when that text could not be saved, so the note file
    // must not be replaced.
    [[nodiscard]] bool takeInOutsideVersion(const QUuid &id);
    // Reads the manifest and any copies a sync tool set aside, when they changed since last read
    // here, and merges them into the model's tabs. True when the merged list is not what the file
    // holds, so this program's manifest must be written; the copies go once it lists all they
    // held (at once, when it does already).
    bool mergeOutsideManifest();
    // manifest.json is still what was last read or written here, and lists tabs.
    [[nodiscard]] bool manifestOnDiskLists(const QList<TabRecord> &tabs) const;
    // Note files in notes/ that no tab shows: a tab added elsewhere whose manifest has not come
    // yet, and copies a sync tool set aside (adopted under an identifier of their name, then
    // removed). They join the tabs; true when any did.
    bool adoptNoteFiles(const QStringList &names);
    // The note's file now holds replacement instead of what its tab shows, and a sync tool set
    // versions of the note aside since this program last wrote or reloaded it (the watcher named
    // a copy, or one was adopted: m_conflictSeen). It does so when several computers write the
    // note at one moment, and of two copies it gave one name on two computers it keeps one,
    // dropping the other's text. What the tab shows, unless replacement, a copy or another tab
    // holds it, is saved into a note of a fresh identifier, returned here, to open beside. (Not
    // only a text written here: this program may have restarted since it wrote it.)
    [[nodiscard]] std::optional<QUuid> keepTextLostInConflict(
        const QUuid &id, const QString &shown, const QString &replacement);
    [[nodiscard]] QStringList manifestCopies() const;
    // The sync tools' copies among the names of the notes folder (by default listed now).
    [[nodiscard]] QStringList conflictCopyNames() const;
    [[nodiscard]] static QStringList conflictCopyNames(const QList<QByteArray> &notesFolderNames);
    void removeMergedManifestCopies();
    // Tabs closed elsewhere whose text this computer keeps, each now in a note of its own: the
    // old identifier of each, the new one, and the text the new note holds.
    struct Renamed {
        QMap<QUuid, QUuid> ids;
        QMap<QUuid, QString> texts;
        void applyTo(QList<TabRecord> &tabs) const;
    };
    // Tabs of base that theirs leaves out and whose note is in the archive folder, not in notes/,
    // holding what the tab shows here: closed elsewhere. An open tab that shows more than the
    // archive holds is kept instead, in a new note (keepInNewNote).
    [[nodiscard]] std::set<QUuid> closedElsewhere(
        const QList<TabRecord> &base, const QList<TabRecord> &theirs, Renamed &renamed);
    // Saves what the tab id shows into a note of a fresh identifier, which no other computer
    // writes: two computers that each keep the text of one note closed elsewhere never write the
    // same file at once (a sync tool would make conflict copies of it, and may drop one of those).
    // Where that cannot be written, the note is written again under its own identifier.
    void keepInNewNote(const QUuid &id, Renamed &renamed);
    // Saves text into a note of a fresh identifier, in the format of note like; that identifier,
    // or nothing when it could not be written.
    [[nodiscard]] std::optional<QUuid> writeNewNote(const QUuid &like, const QString &text);
    // The note's archive file holds what its tab shows (or the tab shows nothing, or is no tab).
    [[nodiscard]] bool archiveHoldsTabText(const QUuid &id) const;
    // Open tabs without unsaved edits whose note went into the archive folder elsewhere, while
    // the manifest here no longer lists them or they are among the notes touched: closed here
    // too when the archive holds what they show, else kept in a new note. True when any was
    // closed or kept so.
    bool closeArchivedElsewhere(const std::set<QUuid> &touched);
    // The note's file was read in format: it is written so again.
    void rememberFormat(const QUuid &id, const NoteFile::Format &format);
    // For a tab about to close whose file another wrote meanwhile: that text goes into the
    // archive too, beside the one in memory. False when it could not be kept.
    [[nodiscard]] bool archiveOutsideVersion(const QUuid &id);
    // Moves a note file that did not read as text into the archive folder, unchanged, before it
    // is first replaced; false when it could not be moved and so must not be replaced.
    [[nodiscard]] bool setAsideUnreadableNote(const QUuid &id);
    // Moves the file into the archive folder under a fresh name, unchanged, and says so; false
    // when it could not be moved.
    [[nodiscard]] bool setAsideFile(const QString &path);
    // A note file found to hold no text: one that surely holds none (not UTF-8, too large) is
    // set aside at once, and its tab's text, if it has one, goes back on disk; one that merely
    // failed to read waits until something would replace it.
    void takeInUnreadableNote(const QUuid &id, const NoteFile::Contents &note);
    // False when the note's text made it into no archive file, so the tab must stay.
    [[nodiscard]] bool moveToArchive(const QUuid &id, bool noteFileIsCurrent);
    // Own: the note's name unless another text holds it (ArchiveTarget); Fresh: a new name.
    enum class ArchiveName { Own, Fresh };
    [[nodiscard]] bool writeToArchive(const QUuid &id, const QString &text, ArchiveName name);
    // Failures are kept under failureKey when given, else under path.
    [[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes,
        AtomicFile::FolderSync folderSync = AtomicFile::FolderSync::Now,
        const QString &failureKey = {}, DiskFingerprint *written = nullptr);
    // Keeps the outcome of one write; true when it succeeded.
    bool recordWrite(
        const QString &path, const QString &key, const std::optional<QString> &failure);

    const QString m_root;
    const NoteSource &m_source;
    // Ordered, like the model's maps: crafted identifiers cost what random ones do.
    std::set<QUuid> m_dirtyNoteIDs;
    // Open notes whose file exists but did not read as text: someone's data, set aside before
    // anything replaces or removes it.
    std::set<QUuid> m_unreadableNotes;
    // What each open note's file held when last read or written here (none yet for a note whose
    // text the load left in its file).
    std::map<QUuid, DiskFingerprint> m_seen;
    // The manifest as last read or written here: its file, its bytes and its tabs, the base of a
    // merge with the next one written elsewhere.
    DiskFingerprint m_manifestSeen;
    QByteArray m_manifestBytes;
    QList<TabRecord> m_manifestBase;
    // Copies a sync tool set aside, merged or adopted, to remove once a manifest that holds them
    // is written.
    QStringList m_mergedManifestCopies;
    // The data folder may hold manifest copies not merged yet: at first, after the watcher saw
    // one, and while one could not be read.
    bool m_lookForManifestCopies = true;
    QStringList m_adoptedNoteCopies;
    // Open notes of which a sync tool's copy was named by the watcher or adopted since this
    // program last wrote or reloaded them (keepTextLostInConflict).
    std::set<QUuid> m_conflictSeen;
    QStringList m_setAside;
    // What the archive folder's files held when last listed, so a listing reads only the changed.
    mutable NoteArchive::Reader m_archive;
    // The open notes whose file was made in another format than ours (NoteFile::Format).
    std::map<QUuid, NoteFile::Format> m_formats;
    FolderWatcher *m_watcher = nullptr;
    OutsideChanges *m_listener = nullptr;
    // Counts each note's changes, so a save tells whether the note changed again while it wrote.
    std::map<QUuid, quint64> m_changes;
    // The notes folder as the load listed it, for the first look for copies once the folder is
    // watched: thousands of notes are not listed twice before the first frame is painted.
    std::optional<FolderListing> m_loadListing;
    QTimer m_autosave;
    // Started by the first change since the last save and not by later ones: the debounce alone
    // never saves while the keys never pause.
    QTimer m_longestUnsaved;
    QTimer m_retry;
    bool m_readOnly = false;
    QString m_readOnlyReason;
    // Asks whether the read-only folder takes writes again.
    QTimer m_writableCheck;
    // A manifest write waits for the folder to take writes again.
    bool m_manifestPending = false;
    SaveFailures m_failures;
    std::future<SaveOutcome> m_save;
    quint64 m_saveNumber = 0;
    // An autosave came due while one was writing: it starts as soon as that one is done.
    bool m_saveAgain = false;
};
