/*
 * Reads the manifest, tries the current decoder and then the older one, and fills a StoreContents
 * from the first that yields tabs; otherwise it makes a fresh set. The order of tabs is in tabIDs,
 * while colorIndices doubles as the set of known identifiers that isNew and chosenActive consult,
 * so a tab's colour has to be entered together with the tab. When a manifest supplies the tabs,
 * texts are loaded once its list is complete, and the active tab is chosen after that. The only
 * change made to the disk here is moving a damaged manifest aside; writing a new one is left to
 * the caller through manifestOutdated.
 */
#include "store/noteloader.h"

#include "store/boundedfile.h"
#include "store/datadirectory.h"
#include "store/manifest.h"
#include "store/notefile.h"
#include "store/notetext.h"

#include <QDir>
#include <QFile>

namespace NoteLoader {

namespace {

    constexpr int defaultTabCount = 8;

    // Far above any manifest of real tabs (about 60 bytes each); a larger one counts as damaged.
    constexpr qint64 maximumManifestBytes = 8 * 1024 * 1024;

    enum class ManifestFile { Read, Missing, Damaged };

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

    void loadTexts(const QString &root, StoreContents &contents)
    {
        QByteArray scratch;
        for (const QUuid &id : std::as_const(contents.tabIDs)) {
            const QString path = DataDirectory::notePath(root, id);
            NoteFile::Contents note = NoteFile::read(path, scratch);
            if (note.status == NoteFile::Status::Unreadable) {
                qWarning("Tovanel: %s is not UTF-8 text; the note shows as empty and the file is "
                         "kept",
                    qUtf8Printable(path));
                // Only this status is recorded, so that later code can tell an empty text standing
                // for unreadable data from a note that is really empty.
                contents.unreadableNotes.insert(id);
            } else if (note.status == NoteFile::Status::Special) {
                qWarning("Tovanel: %s is not a regular file; the note shows as empty and the file "
                         "is left alone",
                    qUtf8Printable(path));
            }
            // The text is empty unless the status is Text, so each listed tab gets an entry, even
            // when its file is missing.
            contents.texts.insert(id, std::move(note.text));
        }
    }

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

    // A hand-edited list may name a tab twice; the first mention wins.
    bool isNew(const StoreContents &contents, const QUuid &id)
    {
        return !contents.colorIndices.contains(id);
    }

    StoreContents fromCurrent(const QString &root, const Manifest &manifest)
    {
        StoreContents contents;
        for (const TabRecord &record : manifest.tabs) {
            if (!isNew(contents, record.id)) {
                continue;
            }
            contents.tabIDs.append(record.id);
            // From here on isNew refuses this identifier, so a second record for it cannot change
            // the colour, text size or paper.
            contents.colorIndices.insert(record.id, record.color);
            if (record.textSize) {
                contents.textSizes.insert(record.id, *record.textSize);
            }
            if (record.paper) {
                contents.paperIndices.insert(record.id, *record.paper);
            }
        }
        loadTexts(root, contents);
        contents.activeTabID = chosenActive(contents, manifest.active);
        return contents;
    }

    StoreContents fromLegacy(const QString &root, const LegacyManifest &manifest)
    {
        StoreContents contents;
        for (const QUuid &id : manifest.tabs) {
            if (isNew(contents, id)) {
                // The size is read before the append, so it is the tab's own position: the first
                // tab gets 0, the 48th 47 and the 49th 0 again. Skipped duplicates use up no
                // colour.
                contents.colorIndices.insert(id, contents.tabIDs.size() % 48);
                contents.tabIDs.append(id);
            }
        }
        loadTexts(root, contents);
        contents.activeTabID = chosenActive(contents, manifest.active);
        // Padding comes after loadTexts, so no files are looked up for the new identifiers. A
        // version 1 list of three tabs gains five; a version 2 list of three stays at three.
        if (manifest.version < LegacyManifest::defaultCountVersion) {
            padToDefaultCount(contents);
        }
        return contents;
    }

    // Note files with text, newest first; only canonical names, so each maps to one tab.
    void adoptNoteFiles(const QString &root, StoreContents &contents)
    {
        const QDir notes(DataDirectory::notesFolder(root));
        const QStringList names
            = notes.entryList({ QStringLiteral("*") + NoteFile::suffix }, QDir::Files, QDir::Time);
        for (const QString &name : names) {
            const std::optional<QUuid> id = NoteFile::idFromFileName(name);
            // A name that parses but is spelt differently from fileName is passed over, because
            // loadTexts would later look for that tab under the canonical name and not find this
            // file.
            if (!id || name != NoteFile::fileName(*id) || !isNew(contents, *id)) {
                continue;
            }
            const std::optional<QString> text = NoteFile::readText(notes.filePath(name));
            if (text && !NoteText::isBlank(*text)) {
                contents.appendTab(*id, *text);
            }
        }
    }

    void keepDamagedManifest(const QString &root)
    {
        const QString backup = DataDirectory::damagedManifestPath(root);
        // QFile::rename does not overwrite an existing file, so an earlier backup has to go first.
        // Only the latest damaged manifest is kept.
        QFile::remove(backup);
        QFile::rename(DataDirectory::manifestPath(root), backup);
    }

    StoreContents freshStart(const QString &root, bool manifestDamaged)
    {
        StoreContents contents;
        // Adoption must come before padding, so that blank tabs only fill what the found notes
        // leave of the eight: three notes get five blanks, ten get none.
        if (manifestDamaged) {
            keepDamagedManifest(root);
            adoptNoteFiles(root, contents);
        }
        padToDefaultCount(contents);
        contents.activeTabID = contents.tabIDs.first();
        return contents;
    }

} // namespace

Loaded load(const QString &root)
{
    const QString manifestPath = DataDirectory::manifestPath(root);
    QByteArray bytes;
    const ManifestFile file = readManifest(manifestPath, bytes);
    // Stays true for a manifest that decodes but lists no tabs. Such a file is not damaged, so the
    // fresh start makes no backup and adopts no notes.
    bool decoded = false;
    if (file == ManifestFile::Read) {
        if (const std::optional<Manifest> manifest = ManifestCodec::decodeCurrent(bytes)) {
            decoded = true;
            if (!manifest->tabs.isEmpty()) {
                return { fromCurrent(root, *manifest), false };
            }
        } else if (const std::optional<LegacyManifest> legacy
            = ManifestCodec::decodeLegacy(bytes)) {
            decoded = true;
            if (!legacy->tabs.isEmpty()) {
                return { fromLegacy(root, *legacy), true };
            }
        }
    }
    const bool damaged = !decoded && file != ManifestFile::Missing;
    return { freshStart(root, damaged), true };
}

} // namespace NoteLoader
