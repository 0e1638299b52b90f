#include "store/noteloader.h"

#include "store/boundedfile.h"
#include "store/datadirectory.h"
#include "store/manifest.h"
#include "store/notefile.h"
#include "store/notetext.h"
#include "store/tabid.h"
#include "store/tabidorder.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace NoteLoader {

namespace {

    constexpr int defaultTabCount = 8;
    // Gaps of up to 4 ms were seen while Syncthing replaced a file.
    constexpr int manifestReplaceAttempts = 10;
    constexpr int manifestReplaceWaitMs = 5;

    // Far above any manifest of real tabs (about 60 bytes each); a larger one counts as damaged.
    constexpr qint64 maximumManifestBytes = 8 * 1024 * 1024;

    enum class ManifestFile { Read, Missing, Damaged };

    // Identifiers of note files, in TabIDOrder.
    using NoteFiles = std::vector<QUuid>;

    ManifestFile readManifest(const QString &path, QByteArray &bytes)
    {
        switch (BoundedFile::read(path, maximumManifestBytes, bytes)) {
        case BoundedFile::Outcome::Read:
            return ManifestFile::Read;
        case BoundedFile::Outcome::Missing:
            return ManifestFile::Missing;
        case BoundedFile::Outcome::NotRegular:
        case BoundedFile::Outcome::TooLarge:
        case BoundedFile::Outcome::Failed:
            break;
        }
        // Something is at the path but gave no usable bytes. Unlike Missing, this makes load back
        // it up and look for note files to adopt.
        return ManifestFile::Damaged;
    }

    // Where the loader notes what each note file held as it was read.
    struct Seen {
        std::map<QUuid, DiskFingerprint> &files;
        std::map<QUuid, NoteFile::Format> &formats;
        QStringList &noTextOrphans;

        void record(const QUuid &id, const NoteFile::Contents &note)
        {
            files.insert_or_assign(id, note.seen);
            if (note.format != NoteFile::Format {}) {
                formats.insert_or_assign(id, note.format);
            }
        }
    };

    QUuid chosenActive(const StoreContents &contents, const std::optional<QUuid> &active)
    {
        // An active identifier that is absent or names no listed tab falls back to the first tab.
        // The list must not be empty; load ensures this by checking the manifest's tabs, since
        // dropping duplicates still leaves one.
        return active && contents.colorIndices.contains(*active) ? *active
                                                                 : contents.tabIDs.first();
    }

    void padToDefaultCount(StoreContents &contents)
    {
        while (contents.tabIDs.size() < defaultTabCount) {
            contents.appendTab(QUuid::createUuid());
        }
    }

    // Nanoseconds since the epoch, 0 for a file that is gone.
    qint64 modifiedNs(const QString &path)
    {
        struct stat info { };
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
            return 0;
        }
        return qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    }

    // A hand-edited list may name a tab twice; the first mention wins.
    bool isNew(const StoreContents &contents, const QUuid &id)
    {
        return !contents.colorIndices.contains(id);
    }

    StoreContents fromCurrent(const Manifest &manifest)
    {
        // The maps are filled in their own order, each insert at the end (one comparison, not a
        // search), a repeated identifier after its first mention.
        const QList<TabRecord> &tabs = manifest.tabs;
        StoreContents contents;
        std::vector<bool> repeated(std::size_t(tabs.size()));
        for (const PlacedTabID &placed :
            sortedByTabID(tabs, [](const TabRecord &record) { return record.id; })) {
            const TabRecord &record = tabs[placed.position];
            // A hand-edited list may name a tab twice; the first mention wins.
            if (!contents.unreadTexts.empty() && *contents.unreadTexts.rbegin() == record.id) {
                repeated[std::size_t(placed.position)] = true;
                continue;
            }
            contents.unreadTexts.insert(contents.unreadTexts.end(), record.id);
            contents.colorIndices.insert(contents.colorIndices.cend(), record.id, record.color);
            if (record.textSize) {
                contents.textSizes.insert(contents.textSizes.cend(), record.id, *record.textSize);
            }
            if (record.paper) {
                contents.paperIndices.insert(
                    contents.paperIndices.cend(), record.id, *record.paper);
            }
        }
        contents.tabIDs.reserve(tabs.size());
        for (qsizetype index = 0; index < tabs.size(); ++index) {
            if (!repeated[std::size_t(index)]) {
                contents.tabIDs.append(tabs[index].id);
            }
        }
        contents.activeTabID = chosenActive(contents, manifest.active);
        return contents;
    }

    // A close moves the note into the archive before the manifest that drops its tab is
    // written: a kill in between leaves a listed tab whose note is in the archive, not in notes/.
    // Such a tab is closed, not an empty one; a tab merely without a file yet stays. Returns
    // whether any was dropped.
    bool dropClosedTabs(const QString &root, StoreContents &contents, const NoteFiles &noteFiles)
    {
        // The tabs without a note file, found by walking the colours (one per tab, in the same
        // order as the files) beside the files.
        std::vector<QUuid> withoutFile;
        std::set_difference(contents.colorIndices.keyBegin(), contents.colorIndices.keyEnd(),
            noteFiles.begin(), noteFiles.end(), std::back_inserter(withoutFile), TabIDOrder());
        if (withoutFile.empty()) {
            return false;
        }
        QList<QUuid> closed;
        for (const QUuid &id : std::as_const(contents.tabIDs)) {
            if (std::binary_search(withoutFile.begin(), withoutFile.end(), id, TabIDOrder())
                && QFileInfo::exists(DataDirectory::archivePath(root, id))) {
                closed.append(id);
            }
        }
        if (closed.isEmpty() || closed.size() == contents.tabIDs.size()) {
            return false;
        }
        for (const QUuid &id : closed) {
            const qsizetype position = contents.tabIDs.indexOf(id);
            contents.tabIDs.removeAt(position);
            contents.texts.remove(id);
            contents.unreadTexts.erase(id);
            contents.colorIndices.remove(id);
            contents.textSizes.remove(id);
            contents.paperIndices.remove(id);
            if (contents.activeTabID == id) {
                contents.activeTabID
                    = contents.tabIDs.at(qMin(position, contents.tabIDs.size() - 1));
            }
        }
        return true;
    }

    StoreContents fromLegacy(const LegacyManifest &manifest)
    {
        StoreContents contents;
        for (const QUuid &id : manifest.tabs) {
            if (isNew(contents, id)) {
                contents.colorIndices.insert(id, contents.tabIDs.size() % 48);
                contents.tabIDs.append(id);
                contents.unreadTexts.insert(id);
            }
        }
        contents.activeTabID = chosenActive(contents, manifest.active);
        if (manifest.version < LegacyManifest::defaultCountVersion) {
            padToDefaultCount(contents);
        }
        return contents;
    }

    // The archive already holds this very text under the note's name: a note closed elsewhere
    // whose file in notes/ a sync tool has not removed yet.
    bool isArchived(const QString &root, const QUuid &id, const QString &text)
    {
        const std::optional<QString> archived
            = NoteFile::readText(DataDirectory::archivePath(root, id));
        return archived && *archived == text;
    }

    // The note files of the notes folder under their own canonical names, by identifier.
    NoteFiles noteFilesOf(const QList<QByteArray> &noteNames)
    {
        const QByteArrayView suffix(NoteFile::suffix.data(), NoteFile::suffix.size());
        NoteFiles ids;
        ids.reserve(std::size_t(noteNames.size()));
        for (const QByteArray &name : noteNames) {
            if (name.endsWith(suffix)) {
                if (const std::optional<QUuid> id
                    = TabID::parseCanonical(QByteArrayView(name).chopped(suffix.size()))) {
                    ids.push_back(*id);
                }
            }
        }
        // A folder lists each name once, and each canonical name is one identifier.
        std::sort(ids.begin(), ids.end(), TabIDOrder());
        return ids;
    }

    // Note files with text that no tab names, newest first, appended as tabs: no note drops out
    // of sight. Only canonical names, so each maps to one tab. Returns how many were taken in.
    qsizetype adoptNoteFiles(
        const QString &root, StoreContents &contents, Seen &seen, const NoteFiles &noteFiles)
    {
        QByteArray scratch;
        // Only the files no tab names are dated and sorted: with thousands of tabs, sorting the
        // whole folder by time cost a time-zone lookup per comparison. Every tab has a colour,
        // and the colours are kept in the files' order: the two lists are walked side by side.
        NoteFiles unlisted;
        std::set_difference(noteFiles.begin(), noteFiles.end(), contents.colorIndices.keyBegin(),
            contents.colorIndices.keyEnd(), std::back_inserter(unlisted), TabIDOrder());
        std::vector<std::pair<qint64, QString>> fresh;
        for (const QUuid &id : unlisted) {
            const QString path = DataDirectory::notePath(root, id);
            fresh.emplace_back(modifiedNs(path), path);
        }
        std::stable_sort(fresh.begin(), fresh.end(), [](const auto &a, const auto &b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        });
        qsizetype adopted = 0;
        for (const auto &[modified, path] : fresh) {
            const QUuid id = *NoteFile::idFromFileName(QFileInfo(path).fileName());
            NoteFile::Contents note = NoteFile::read(path, scratch);
            if (note.status == NoteFile::Status::Unreadable
                && note.unreadable != NoteFile::Unreadable::ReadFailed) {
                seen.noTextOrphans.append(path);
            } else if (note.status == NoteFile::Status::Text && !NoteText::isBlank(note.text)
                && !isArchived(root, id, note.text)) {
                seen.record(id, note);
                contents.appendTab(id, std::move(note.text));
                ++adopted;
            }
        }
        return adopted;
    }

    // Moved to the first free backup name: an earlier backup may hold tabs that no load took in,
    // so none is replaced. The same damaged bytes as a backup's need no second copy.
    void keepDamagedManifest(const QString &root, const std::optional<QByteArray> &damaged)
    {
        for (int number = 1;; ++number) {
            const QString backup = DataDirectory::damagedManifestPath(root, number);
            struct stat info { };
            if (::lstat(QFile::encodeName(backup).constData(), &info) != 0) {
                QFile::rename(DataDirectory::manifestPath(root), backup);
                return;
            }
            QByteArray kept;
            if (damaged && S_ISREG(info.st_mode)
                && BoundedFile::read(backup, maximumManifestBytes, kept)
                    == BoundedFile::Outcome::Read
                && kept == *damaged) {
                return;
            }
        }
    }

    // Without a usable manifest the notes on disk are the tabs; eight empty ones only when there
    // are none (and after a damaged manifest, as before, to make up the eight).
    StoreContents freshStart(const QString &root, bool manifestDamaged,
        const std::optional<QByteArray> &damagedBytes, Seen &seen, const NoteFiles &noteFiles)
    {
        StoreContents contents;
        if (manifestDamaged) {
            keepDamagedManifest(root, damagedBytes);
        }
        if (adoptNoteFiles(root, contents, seen, noteFiles) == 0 || manifestDamaged) {
            padToDefaultCount(contents);
        }
        contents.activeTabID = contents.tabIDs.first();
        return contents;
    }

    bool holdsNoteFiles(const QList<QByteArray> &noteNames)
    {
        const QByteArrayView suffix(NoteFile::suffix.data(), NoteFile::suffix.size());
        return std::any_of(noteNames.begin(), noteNames.end(),
            [&](const QByteArray &name) { return name.endsWith(suffix); });
    }

    // A sync tool replaces the manifest by deleting it and renaming its copy in, milliseconds
    // later: a manifest missing beside notes is looked for again before the notes are taken in.
    ManifestFile readManifestOfNotes(
        const QString &root, const NoteNames &noteNames, QByteArray &bytes)
    {
        const QString path = DataDirectory::manifestPath(root);
        ManifestFile file = readManifest(path, bytes);
        if (file != ManifestFile::Missing || !holdsNoteFiles(noteNames())) {
            return file;
        }
        for (int attempt = 0; attempt < manifestReplaceAttempts && file == ManifestFile::Missing;
             ++attempt) {
            QThread::msleep(manifestReplaceWaitMs);
            file = readManifest(path, bytes);
        }
        return file;
    }

} // namespace

Loaded load(const QString &root, const QList<QByteArray> &noteNames)
{
    return load(root, [&]() -> const QList<QByteArray> & { return noteNames; });
}

Loaded load(const QString &root, const NoteNames &noteNames)
{
    Loaded loaded;
    Seen seen { loaded.seen, loaded.formats, loaded.noTextOrphans };
    QByteArray bytes;
    const ManifestFile file = readManifestOfNotes(root, noteNames, bytes);
    std::optional<NoteFiles> listed;
    const auto noteFiles = [&]() -> const NoteFiles & {
        if (!listed) {
            listed = noteFilesOf(noteNames());
        }
        return *listed;
    };
    bool decoded = false;
    if (file == ManifestFile::Read) {
        if (const std::optional<Manifest> manifest = ManifestCodec::decodeCurrent(bytes)) {
            decoded = true;
            if (!manifest->tabs.isEmpty()) {
                loaded.contents = fromCurrent(*manifest);
                const bool dropped = dropClosedTabs(root, loaded.contents, noteFiles());
                loaded.manifestOutdated
                    = adoptNoteFiles(root, loaded.contents, seen, noteFiles()) > 0 || dropped;
                // Every record became a tab as it was: the decoded list is the tabs' own.
                const bool asListed = !loaded.manifestOutdated
                    && loaded.contents.tabIDs.size() == manifest->tabs.size();
                loaded.manifest = asListed ? Manifest { Manifest::currentVersion, manifest->tabs,
                    loaded.contents.activeTabID }
                                           : loaded.contents.manifest();
                return loaded;
            }
        } else if (const std::optional<LegacyManifest> legacy
            = ManifestCodec::decodeLegacy(bytes)) {
            decoded = true;
            if (!legacy->tabs.isEmpty()) {
                loaded.contents = fromLegacy(*legacy);
                adoptNoteFiles(root, loaded.contents, seen, noteFiles());
                loaded.manifestOutdated = true;
                loaded.manifest = loaded.contents.manifest();
                return loaded;
            }
        }
    }
    const bool damaged = !decoded && file != ManifestFile::Missing;
    loaded.contents = freshStart(root, damaged,
        file == ManifestFile::Read ? std::optional(bytes) : std::nullopt, seen, noteFiles());
    loaded.manifestOutdated = true;
    loaded.manifest = loaded.contents.manifest();
    return loaded;
}

} // namespace NoteLoader
