#include "store/notefile.h"
#include "store/notewriter.h"
#include "store/syncnames.h"
#include "store/tabsstore.h"

#include "storetestsupport.h"

#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace StoreTest;

// A real store on a data folder that a scripted outside writer changes the way sync tools and
// editors do.
class TestOutsideChanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        const Manifest manifest = manifestWithColors({ 0, 1 });
        m_first = manifest.tabs.at(0).id;
        m_second = manifest.tabs.at(1).id;
        writeManifest(root(), manifest);
        writeBytes(note(m_first), "the note as before");
        writeBytes(note(m_second), "second");
        m_store = std::make_unique<TabsStore>(root());
    }

    void cleanNoteShowsTheOutsideText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("delete and rename, as Syncthing replaces") << "replace"
                                                                  << "after";
        QTest::newRow("rename from a temporary") << "rename"
                                                 << "after";
        QTest::newRow("append in place") << "append"
                                         << "the note as before and after";
        QTest::newRow("sed -i") << "sed"
                                << "the note as after";
    }

    void cleanNoteShowsTheOutsideText()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        // Shown here (read) before it changes there.
        QCOMPARE(m_store->text(m_first), QStringLiteral("the note as before"));
        QSignalSpy changed(m_store.get(), &TabsStore::textChanged);
        writeOutside(how);
        QTRY_COMPARE(m_store->text(m_first), expected);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toUuid(), m_first);
        m_store->flush();
        QCOMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, m_second }));
        QCOMPARE(readBytes(note(m_first)), expected.toUtf8());
        QVERIFY(!m_store->bothVersionsKept());
    }

    // What the store writes itself never comes back as an outside change.
    void ownSavesAreNotOutsideChanges()
    {
        m_store->setActiveText("typed here");
        QSignalSpy flushed(m_store.get(), &TabsStore::flushed);
        QVERIFY(flushed.wait());
        QSignalSpy changed(m_store.get(), &TabsStore::textChanged);
        // A change of another note, made after the save: once it shows, the save was looked at.
        writeBytes(note(m_second), "changed outside");
        QTRY_COMPARE(m_store->text(m_second), QStringLiteral("changed outside"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toUuid(), m_second);
        QCOMPARE(m_store->text(m_first), QStringLiteral("typed here"));
    }

    // Typed here and changed there: both texts stay, the other one in a new tab right after.
    void unsavedEditAndOutsideChangeKeepBoth_data()
    {
        QTest::addColumn<bool>("flushAtOnce");
        QTest::newRow("seen by the watcher") << false;
        QTest::newRow("seen by the write") << true;
    }

    void unsavedEditAndOutsideChangeKeepBoth()
    {
        QFETCH(bool, flushAtOnce);
        QSignalSpy notice(m_store.get(), &TabsStore::bothVersionsKeptChanged);
        m_store->setActiveText("typed here");
        writeOutside("replace");
        if (flushAtOnce) {
            m_store->flush();
        }
        QTRY_COMPARE(m_store->tabIDs().size(), 3);
        const QUuid copy = m_store->tabIDs().at(1);
        QCOMPARE(m_store->text(copy), QStringLiteral("after"));
        QCOMPARE(m_store->text(m_first), QStringLiteral("typed here"));
        QCOMPARE(m_store->tabIDs().at(2), m_second);
        QVERIFY(m_store->bothVersionsKept());
        QCOMPARE(notice.size(), 1);
        m_store->flush();
        QCOMPARE(readBytes(note(m_first)), QByteArray("typed here"));
        QCOMPARE(readBytes(note(copy)), QByteArray("after"));
        QCOMPARE(readManifest(root()).value("tabs").toArray().size(), 3);
        m_store->dismissBothVersionsKept();
        QVERIFY(!m_store->bothVersionsKept());
    }

    // Closing a tab whose file changed meanwhile archives that text and the one shown here.
    void closeArchivesWhatIsOnDiskToo()
    {
        QCOMPARE(m_store->text(m_first), QStringLiteral("the note as before"));
        writeBytes(note(m_first), "newer, from elsewhere");
        m_store->close(m_first);
        QCOMPARE(m_store->tabIDs(), QList<QUuid>({ m_second }));
        QStringList archived;
        for (const ArchivedNote &entry : m_store->archivedNotes()) {
            archived.append(entry.text);
        }
        archived.sort();
        QCOMPARE(archived, QStringList({ "newer, from elsewhere", "the note as before" }));
        QVERIFY(!QFile::exists(note(m_first)));
    }

    // Another computer adds a tab between the two: it joins at its place and stays there
    // through this side's own saves.
    void tabAddedElsewhereJoinsAndSurvivesSaves()
    {
        const QUuid added = QUuid::createUuid();
        writeBytes(note(added), "added elsewhere");
        replaceManifest({ m_first, added, m_second });
        QTRY_COMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, added, m_second }));
        QCOMPARE(m_store->text(added), QStringLiteral("added elsewhere"));
        m_store->setActiveText("typed here");
        m_store->newTab();
        m_store->flush();
        QCOMPARE(manifestIDs().mid(0, 3), QList<QUuid>({ m_first, added, m_second }));
    }

    // The listed tabs' texts stay in their files until first asked for (no turn of the event
    // loop runs here): what a file holds then is what shows, a tab list taken in before keeps
    // them, and typing into one is no conflict with its own file.
    void notesReadOnFirstUseKeepTheirFiles()
    {
        const QUuid added = QUuid::createUuid();
        writeBytes(note(added), "added elsewhere");
        writeBytes(note(m_second), "second, changed before it was read");
        replaceManifest({ m_first, added, m_second });
        // Merges the manifest on disk at once, before it writes its own.
        m_store->newTab();
        QCOMPARE(m_store->tabIDs().mid(0, 3), QList<QUuid>({ m_first, added, m_second }));
        m_store->select(m_first);
        m_store->replaceInActiveText(0, 0, "typed, ");
        m_store->flush();
        QVERIFY(!m_store->bothVersionsKept());
        QCOMPARE(m_store->tabIDs().size(), 4);
        QCOMPARE(readBytes(note(m_first)), QByteArray("typed, the note as before"));
        QCOMPARE(m_store->text(added), QStringLiteral("added elsewhere"));
        QCOMPARE(m_store->text(m_second), QStringLiteral("second, changed before it was read"));
    }

    void tabArchivedElsewhereCloses_data()
    {
        QTest::addColumn<bool>("unsavedHere");
        QTest::addColumn<bool>("manifestSaysClosed");
        QTest::newRow("no edits here") << false << true;
        QTest::newRow("unsaved edits here") << true << true;
        // A manifest written elsewhere before the close arrived there lists it still.
        QTest::newRow("manifest from before the close") << false << false;
    }

    // Closed elsewhere: closed here too, unless typed in here meanwhile; then it stays, on disk.
    void tabArchivedElsewhereCloses()
    {
        QFETCH(bool, unsavedHere);
        QFETCH(bool, manifestSaysClosed);
        if (unsavedHere) {
            m_store->select(m_second);
            m_store->setActiveText("typed here meanwhile");
        }
        QDir().mkpath(DataDirectory::archiveFolder(root()));
        QCOMPARE(std::rename(qPrintable(note(m_second)),
                     qPrintable(DataDirectory::archivePath(root(), m_second))),
            0);
        replaceManifest(manifestSaysClosed ? QList { m_first } : QList { m_first, m_second });
        if (!unsavedHere) {
            QTRY_COMPARE(m_store->tabIDs(), QList<QUuid>({ m_first }));
            QTRY_COMPARE(manifestIDs(), QList<QUuid>({ m_first }));
            return;
        }
        QSignalSpy flushed(m_store.get(), &TabsStore::flushed);
        QVERIFY(flushed.wait());
        QTRY_COMPARE(manifestIDs(), QList<QUuid>({ m_first, m_second }));
        QCOMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, m_second }));
        QCOMPARE(readBytes(note(m_second)), QByteArray("typed here meanwhile"));
    }

    // Closed elsewhere from an older text than this tab shows (saved here, not there yet): the
    // tab stays and its text is written again, so no close elsewhere takes it away.
    void tabArchivedElsewhereFromAnOlderTextStays_data()
    {
        QTest::addColumn<bool>("manifestSaysClosed");
        QTest::newRow("manifest says closed") << true;
        QTest::newRow("manifest from before the close") << false;
    }

    void tabArchivedElsewhereFromAnOlderTextStays()
    {
        QFETCH(bool, manifestSaysClosed);
        // Shown here (read) before it closes there.
        QCOMPARE(m_store->text(m_second), QStringLiteral("second"));
        QDir().mkpath(DataDirectory::archiveFolder(root()));
        writeBytes(DataDirectory::archivePath(root(), m_second), "an older text");
        QVERIFY(QFile::remove(note(m_second)));
        replaceManifest(manifestSaysClosed ? QList { m_first } : QList { m_first, m_second });
        // Kept at its place in a note of its own, which no other computer writes as well; the
        // note closed there stays closed.
        QTRY_COMPARE(m_store->tabIDs().size(), 2);
        QTRY_VERIFY(m_store->tabIDs().at(1) != m_second);
        const QUuid kept = m_store->tabIDs().at(1);
        QCOMPARE(m_store->tabIDs().at(0), m_first);
        QCOMPARE(m_store->text(kept), QStringLiteral("second"));
        QTRY_COMPARE(readBytes(note(kept)), QByteArray("second"));
        QTRY_COMPARE(manifestIDs(), QList<QUuid>({ m_first, kept }));
        QVERIFY(!QFile::exists(note(m_second)));
        QCOMPARE(
            readBytes(DataDirectory::archivePath(root(), m_second)), QByteArray("an older text"));
    }

    // A note file no tab shows, from an editor or a tab whose manifest has not come yet.
    void noteFileFromOutsideIsListed()
    {
        const QUuid added = QUuid::createUuid();
        writeBytes(note(added), "dropped in by hand");
        QTRY_COMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, m_second, added }));
        QTRY_COMPARE(manifestIDs(), m_store->tabIDs());
    }

    // A sync tool's copy of a note: a tab right after the note, under an identifier made from
    // the copy's name and text (the same on every computer), and the copy goes once that is on
    // disk.
    void conflictCopyIsAdoptedThenRemoved()
    {
        const QString name
            = NoteFile::fileName(m_first).chopped(4) + ".sync-conflict-20270102-225217-QHVEJ5O.txt";
        const QString copy = DataDirectory::notesFolder(root()) + u'/' + name;
        writeBytes(copy, "the version that lost");
        const QUuid adopted = SyncNames::adoptedID(name, "the version that lost");
        QTRY_COMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, adopted, m_second }));
        QCOMPARE(m_store->text(adopted), QStringLiteral("the version that lost"));
        QVERIFY(m_store->bothVersionsKept());
        QTRY_VERIFY(!QFile::exists(copy));
        QCOMPARE(readBytes(note(adopted)), QByteArray("the version that lost"));
        QCOMPARE(manifestIDs(), m_store->tabIDs());
    }

    // Copies set aside while no Tovanel ran are taken in on the first turn of the event loop,
    // long before the watcher would report them, one made just after the load too (the load's
    // listing of the folder is no longer complete then).
    void copiesFromBeforeTheWatchAreTakenInAtOnce_data()
    {
        QTest::addColumn<bool>("beforeTheLoad");
        QTest::newRow("before the load") << true;
        QTest::newRow("just after the load") << false;
    }
    void copiesFromBeforeTheWatchAreTakenInAtOnce()
    {
        QFETCH(bool, beforeTheLoad);
        m_store.reset();
        const QString name
            = NoteFile::fileName(m_first).chopped(4) + ".sync-conflict-20270102-225217-QHVEJ5O.txt";
        const QString copy = DataDirectory::notesFolder(root()) + u'/' + name;
        if (beforeTheLoad) {
            writeBytes(copy, "the version that lost");
        }
        m_store = std::make_unique<TabsStore>(root());
        if (!beforeTheLoad) {
            writeBytes(copy, "the version that lost");
        }
        QCoreApplication::processEvents();
        const QUuid adopted = SyncNames::adoptedID(name, "the version that lost");
        QCOMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, adopted, m_second }));
    }

    // The copy was adopted on another computer first and typed in there: that note stays as it
    // is, and the copy goes.
    void conflictCopyAdoptedElsewhereKeepsItsNote()
    {
        const QString name
            = NoteFile::fileName(m_first).chopped(4) + ".sync-conflict-20270102-225217-QHVEJ5O.txt";
        const QUuid adopted = SyncNames::adoptedID(name, "the version that lost");
        writeBytes(note(adopted), "the version that lost, typed in elsewhere");
        const QString copy = DataDirectory::notesFolder(root()) + u'/' + name;
        writeBytes(copy, "the version that lost");
        QTRY_VERIFY(!QFile::exists(copy));
        QCOMPARE(
            m_store->text(adopted), QStringLiteral("the version that lost, typed in elsewhere"));
        QCOMPARE(readBytes(note(adopted)), QByteArray("the version that lost, typed in elsewhere"));
    }

    // Computers wrote a note at one moment: the sync tool set the version that lost aside, and
    // of two copies it gave one name on two computers it keeps one, dropping the other's text.
    // What this computer showed stays a tab, unless the new text, a copy or another tab holds it.
    void conflictKeepsWhatNoCopyHolds_data()
    {
        QTest::addColumn<bool>("typedHere");
        QTest::addColumn<QByteArray>("copied");
        QTest::addColumn<bool>("copyFirst");
        QTest::addColumn<QStringList>("texts");
        for (const bool copyFirst : { false, true }) {
            const char *when = copyFirst ? ", taken in before the new text" : ", with the new text";
            QTest::addRow("the copy holds what was typed here%s", when)
                << true << QByteArray("typed here") << copyFirst
                << QStringList { "second", "the winner", "typed here" };
            QTest::addRow("the copy holds another computer's text%s", when)
                << true << QByteArray("a third version") << copyFirst
                << QStringList { "a third version", "second", "the winner", "typed here" };
        }
        // As after a restart: what this computer wrote before is the note's as it was read.
        QTest::newRow("the text shown was read from the file")
            << false << QByteArray("a third version") << false
            << QStringList { "a third version", "second", "the note as before", "the winner" };
    }

    void conflictKeepsWhatNoCopyHolds()
    {
        QFETCH(bool, typedHere);
        QFETCH(QByteArray, copied);
        QFETCH(bool, copyFirst);
        QFETCH(QStringList, texts);
        QCOMPARE(m_store->text(m_first), QStringLiteral("the note as before"));
        if (typedHere) {
            m_store->select(m_first);
            m_store->setActiveText("typed here");
            m_store->flush();
        }
        // The store's first look at the folder is over.
        QCoreApplication::processEvents();
        const QString copy = DataDirectory::notesFolder(root()) + u'/'
            + NoteFile::fileName(m_first).chopped(4) + ".sync-conflict-20270102-225217-QHVEJ5O.txt";
        writeBytes(copy, copied);
        if (copyFirst) {
            QTRY_COMPARE(m_store->tabIDs().size(), 3);
        }
        const QString temporary = DataDirectory::notesFolder(root()) + "/.syncthing.winner.tmp";
        writeBytes(temporary, "the winner");
        QCOMPARE(std::rename(qPrintable(temporary), qPrintable(note(m_first))), 0);
        QTRY_COMPARE(m_store->text(m_first), QStringLiteral("the winner"));
        QTRY_VERIFY(!QFile::exists(copy));
        QStringList shown;
        for (const QUuid &id : m_store->tabIDs()) {
            shown.append(m_store->text(id));
            QCOMPARE(readBytes(note(id)), m_store->text(id).toUtf8());
        }
        shown.sort();
        QCOMPARE(shown, texts);
        QCOMPARE(manifestIDs(), m_store->tabIDs());
    }

    void manifestConflictCopyIsMerged()
    {
        const QUuid added = QUuid::createUuid();
        writeBytes(note(added), "listed in the other copy");
        Manifest other = manifestWithColors({ 0, 1, 2 });
        other.tabs[0].id = m_first;
        other.tabs[1].id = m_second;
        other.tabs[2].id = added;
        const QString copy = m_dir->filePath("manifest.sync-conflict-20270102-225217-QHVEJ5O.json");
        writeBytes(copy, ManifestCodec::encode(other));
        QTRY_COMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, m_second, added }));
        QTRY_VERIFY(!QFile::exists(copy));
        QCOMPARE(manifestIDs(), m_store->tabIDs());
    }

    // Two computers wrote the manifest at once: the sync tool kept one and set the other aside.
    // Where the one kept lists all the copy holds, the copy goes and nothing is written: every
    // computer sees the same copy, and their writes at one moment would make new copies.
    void manifestCopyListedAlreadyGoesWithoutAWrite()
    {
        replaceManifest({ m_first, m_second }, m_second);
        const QByteArray kept = readBytes(DataDirectory::manifestPath(root()));
        Manifest older = manifestWithColors({ 0 });
        older.tabs[0].id = m_first;
        const QString copy = m_dir->filePath("manifest.sync-conflict-20270102-225217-QHVEJ5O.json");
        writeBytes(copy, ManifestCodec::encode(older));
        QTRY_VERIFY(!QFile::exists(copy));
        QCOMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, m_second }));
        QCOMPARE(readBytes(DataDirectory::manifestPath(root())), kept);
    }

    // The same for a note's copy that another computer adopted first, its manifest here already.
    void conflictCopyListedAlreadyGoesWithoutAWrite()
    {
        const QString name
            = NoteFile::fileName(m_first).chopped(4) + ".sync-conflict-20270102-225217-QHVEJ5O.txt";
        const QUuid adopted = SyncNames::adoptedID(name, "the version that lost");
        writeBytes(note(adopted), "the version that lost");
        replaceManifest({ m_first, adopted, m_second }, m_second);
        QTRY_COMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, adopted, m_second }));
        const QByteArray kept = readBytes(DataDirectory::manifestPath(root()));
        const QString copy = DataDirectory::notesFolder(root()) + u'/' + name;
        writeBytes(copy, "the version that lost");
        QTRY_VERIFY(!QFile::exists(copy));
        QCOMPARE(readBytes(DataDirectory::manifestPath(root())), kept);
    }

    // Nothing to change, nothing written: a sync tool would ship every rewrite.
    void manifestIsWrittenOnlyWhenItChanges()
    {
        const QString path = DataDirectory::manifestPath(root());
        const DiskFingerprint before = DiskFingerprint::stamp(path);
        m_store->select(m_first);
        m_store->flush();
        QVERIFY(DiskFingerprint::stamp(path).sameStamp(before));
        m_store->moveTab(m_second, 0);
        QVERIFY(!DiskFingerprint::stamp(path).sameStamp(before));
    }

    // A file that holds no note this program can show (larger than a note may be, or not UTF-8)
    // arrives from outside: it is moved, unchanged, into the archive, which lists it; no tab
    // shows it, none loses its text, and nothing is written over it.
    void fileHoldingNoNoteIsSetAside_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("typedHere");
        QTest::newRow("an open note grows past the limit") << "first"
                                                           << "grow" << false;
        QTest::newRow("an open note grows past the limit while typed in") << "first"
                                                                          << "grow" << true;
        QTest::newRow("an open note saved in Latin-1") << "first"
                                                       << "latin1" << false;
        QTest::newRow("a note no tab lists, past the limit") << "orphan"
                                                             << "grow" << false;
        QTest::newRow("a sync tool's copy in Latin-1") << "copy"
                                                       << "latin1" << false;
    }

    void fileHoldingNoNoteIsSetAside()
    {
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(bool, typedHere);
        // Shown here (read) before its file changes.
        QCOMPARE(m_store->text(m_first), QStringLiteral("the note as before"));
        if (typedHere) {
            m_store->setActiveText("typed here");
        }
        const QString expectedText = typedHere ? "typed here" : "the note as before";
        const QString path = file == "first" ? note(m_first)
            : file == "orphan"
            ? note(QUuid::createUuid())
            : DataDirectory::notesFolder(root()) + u'/' + NoteFile::fileName(m_first).chopped(4)
                + ".sync-conflict-20270103-011500-QHVEJ5O.txt";
        QByteArray head = "the note as before";
        if (how == "latin1") {
            head = "caf\xe9 cr\xe8me";
            const QString temporary = path + ".tmp";
            writeBytes(temporary, head);
            QCOMPARE(std::rename(qPrintable(temporary), qPrintable(path)), 0);
        } else {
            // Appended to in place, past the limit (sparse, so the test stays quick).
            if (!QFile::exists(path)) {
                writeBytes(path, head);
            }
            QFile grown(path);
            QVERIFY(grown.open(QIODevice::ReadWrite));
            QVERIFY(grown.resize(NoteFile::maximumBytes + 10));
        }
        const qint64 size = QFileInfo(path).size();
        QTRY_COMPARE(m_store->setAsideFiles().size(), 1);
        const QString setAside = m_store->setAsideFiles().first();
        QCOMPARE(QFileInfo(setAside).size(), size);
        QCOMPARE(readBytes(setAside).left(head.size()), head);
        QVERIFY(!QFile::exists(path) || file == "first");
        QCOMPARE(m_store->tabIDs(), QList<QUuid>({ m_first, m_second }));
        QCOMPARE(m_store->text(m_first), expectedText);
        const QList<ArchivedNote> archived = m_store->archivedNotes();
        QCOMPARE(archived.size(), 1);
        QCOMPARE(archived.first().unreadable,
            how == "grow" ? ArchivedNote::Unreadable::TooLarge : ArchivedNote::Unreadable::NotText);
        // The open note's text is on disk again, in a file the next start reads.
        m_store->flush();
        QCOMPARE(readBytes(note(m_first)), expectedText.toUtf8());
        QCOMPARE(m_store->saveFailure(), QString());
        m_store->dismissSetAsideFiles();
        QVERIFY(m_store->setAsideFiles().isEmpty());
    }

    // No caller can make a note larger than its file may be: the store refuses the text, as
    // the editor does the keystroke.
    void storeRefusesTextPastTheLimit()
    {
        // Three bytes a unit in UTF-8: just past the limit.
        const QString tooLarge(NoteFile::maximumBytes / 3 + 1, QChar(0x20AC));
        QSignalSpy changed(m_store.get(), &TabsStore::textChanged);
        m_store->setActiveText(tooLarge);
        QCOMPARE(m_store->activeText(), QStringLiteral("the note as before"));
        const QString fits(NoteFile::maximumBytes / 3 - 8, QChar(0x20AC));
        m_store->setActiveText(fits);
        QCOMPARE(m_store->activeTextLength(), fits.size());
        m_store->replaceInActiveText(0, 0, QString(9, QChar(0x20AC)));
        QCOMPARE(m_store->activeTextLength(), fits.size());
        m_store->replaceInActiveText(0, 3, QStringLiteral("ok"));
        QCOMPARE(m_store->activeTextLength(), fits.size() - 1);
        QCOMPARE(changed.size(), 2);
        m_store->flush();
        QVERIFY(QFileInfo(note(m_first)).size() <= NoteFile::maximumBytes);
    }

private:
    QString root() const { return m_dir->path(); }

    // As a sync tool brings a manifest written elsewhere, where active was the active tab: a
    // temporary renamed over it.
    void replaceManifest(const QList<QUuid> &ids, const QUuid &active = {})
    {
        Manifest manifest;
        for (const QUuid &id : ids) {
            manifest.tabs.append({ id, 0, {}, {} });
        }
        manifest.active = active.isNull() ? ids.first() : active;
        const QString temporary = m_dir->filePath(".syncthing.manifest.json.tmp");
        writeBytes(temporary, ManifestCodec::encode(manifest));
        QCOMPARE(
            std::rename(qPrintable(temporary), qPrintable(DataDirectory::manifestPath(root()))), 0);
    }

    QList<QUuid> manifestIDs() const
    {
        QList<QUuid> ids;
        const std::optional<Manifest> manifest
            = ManifestCodec::decodeCurrent(readBytes(DataDirectory::manifestPath(root())));
        for (const TabRecord &tab : manifest ? manifest->tabs : QList<TabRecord>()) {
            ids.append(tab.id);
        }
        return ids;
    }

    QString note(const QUuid &id) const { return DataDirectory::notePath(root(), id); }

    void writeOutside(const QString &how)
    {
        const QString path = note(m_first);
        if (how == "replace" || how == "rename") {
            const QString temporary
                = QFileInfo(path).path() + "/.syncthing." + QFileInfo(path).fileName() + ".tmp";
            writeBytes(temporary, "after");
            if (how == "replace") {
                QVERIFY(QFile::remove(path));
            }
            QCOMPARE(std::rename(qPrintable(temporary), qPrintable(path)), 0);
        } else if (how == "append") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write(" and after");
        } else {
            QCOMPARE(QProcess::execute("sed", { "-i", "s/before/after/", path }), 0);
        }
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TabsStore> m_store;
    QUuid m_first;
    QUuid m_second;
};

QTEST_GUILESS_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
