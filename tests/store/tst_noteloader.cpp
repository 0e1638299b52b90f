/*
 * Builds data folders by hand, opens a TabsStore on them, and checks both what the store reports
 * and what it leaves on disk. The files are written before the store is constructed, because the
 * constructor does the loading: the tab list and any rewritten manifest are checked right after
 * it, with no turn of the event loop between. Manifests come from raw JSON where the exact bytes
 * matter, from the legacy builder for the older layouts, and otherwise from the shared Manifest
 * helpers. Rewritten manifests are read back through ManifestCodec::decodeCurrent, so they must be
 * valid in the current layout, not merely present.
 */
#include "store/notefile.h"
#include "store/tabid.h"
#include "store/tabsstore.h"

#include "storetestsupport.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTest;

namespace {

// The older layout lists tabs as bare identifier strings, with no colour, text size or paper, so
// the loader has to derive those. An empty active leaves the key out altogether instead of writing
// an empty string.
QByteArray legacyManifest(qint64 version, const QList<QUuid> &ids, const QString &active)
{
    QJsonArray tabs;
    for (const QUuid &id : ids) {
        tabs.append(TabID::canonical(id));
    }
    QJsonObject root { { "version", version }, { "tabs", tabs } };
    if (!active.isEmpty()) {
        root.insert("active", active);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QList<QUuid> freshIDs(int count)
{
    QList<QUuid> ids;
    for (int i = 0; i < count; ++i) {
        ids.append(QUuid::createUuid());
    }
    return ids;
}

} // namespace

// Qt Test runs the private slots in the order declared, except init, which runs before every test
// and every data row, and those ending in _data, which supply the rows for the slot of the same
// name.
class TestNoteLoader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void currentLayoutLoadsAsStoredWithoutWriting();
    void unknownActiveSelectsFirstTab();
    void legacyLayoutMigrates_data();
    void legacyLayoutMigrates();
    void legacyColoursWrapAt48();
    void missingOrInvalidNoteFileGivesEmptyText();
    void withoutManifestTheNotesAreTheTabs_data();
    void withoutManifestTheNotesAreTheTabs();
    void unlistedNotesJoinAtTheEnd();
    void badManifestNeverCrashes_data();
    void badManifestNeverCrashes();
    void damagedManifestKeptAndNotesAdopted();
    void everyDamagedManifestIsKept();
    void duplicateTabsLoadOnce();
    void thousandsOfTabsLoad();
    void identifiersCraftedToCollideLoad();
    void dataDirectoryFromEnvironment();

private:
    QString root() const { return m_dir->path(); }
    QString noteFile(const QUuid &id) const { return DataDirectory::notePath(root(), id); }
    // Replaced by init, which deletes the previous folder with all it holds. root() and noteFile()
    // dereference it, so they work only once init has run.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNoteLoader::init() { m_dir = std::make_unique<QTemporaryDir>(); }

void TestNoteLoader::currentLayoutLoadsAsStoredWithoutWriting()
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    // Lower-case identifiers, a colour out of range, a null size and unknown keys all load.
    const QByteArray json
        = QStringLiteral(R"({"extra":1,"version":3,"active":"%2","tabs":[)"
                         R"({"id":"%1","color":60,"textSize":12.5,"paper":16},)"
                         R"({"id":"%2","color":-3,"textSize":null,"paper":null}]})")
              .arg(first.toString(QUuid::WithoutBraces), second.toString(QUuid::WithoutBraces))
              .toUtf8();
    writeBytes(DataDirectory::manifestPath(root()), json);
    // Only the first tab gets a note file. The second shows that a listed tab without one loads as
    // empty text and that loading creates no file for it.
    writeBytes(noteFile(first), "first note");

    TabsStore store(root());
    QCOMPARE(store.tabIDs(), QList<QUuid>({ first, second }));
    QCOMPARE(store.activeTabID(), second);
    // Stored colours come back as they are, neither clamped nor wrapped, even when negative.
    // Wrapping belongs to the migration of older layouts alone.
    QCOMPARE(store.colorIndex(first), 60);
    QCOMPARE(store.colorIndex(second), -3);
    QCOMPARE(store.textSizes().value(first), 12.5);
    // A null size counts as no size: the tab has no entry in the map, rather than an entry of
    // zero.
    QVERIFY(!store.textSizes().contains(second));
    QCOMPARE(store.paperIndex(first), 16);
    QCOMPARE(store.paperIndex(second), std::nullopt);
    QCOMPARE(store.text(first), QStringLiteral("first note"));
    QCOMPARE(store.text(second), QString());
    // Compared byte for byte, so a rewrite that only changed the case of the identifiers or
    // dropped the unknown key would fail here.
    QCOMPARE(readBytes(DataDirectory::manifestPath(root())), json);
    QVERIFY(!QFile::exists(noteFile(second)));
}

void TestNoteLoader::unknownActiveSelectsFirstTab()
{
    Manifest manifest = manifestWithColors({ 4, 5 });
    // A fresh identifier that matches none of the tabs, so the store has to fall back to the first
    // one.
    manifest.active = QUuid::createUuid();
    writeManifest(root(), manifest);
    TabsStore store(root());
    QCOMPARE(store.activeTabID(), manifest.tabs.first().id);
}

void TestNoteLoader::legacyLayoutMigrates_data()
{
    QTest::addColumn<qint64>("version");
    QTest::addColumn<int>("expectedCount");
    // Three tabs are listed in both rows. Version 1 is filled up with five new ones to make eight,
    // while version 2 keeps its three.
    QTest::newRow("version 1 pads to eight") << qint64(1) << 8;
    QTest::newRow("version 2 keeps three") << qint64(2) << 3;
}

void TestNoteLoader::legacyLayoutMigrates()
{
    QFETCH(qint64, version);
    QFETCH(int, expectedCount);
    const QList<QUuid> ids = freshIDs(3);
    writeBytes(DataDirectory::manifestPath(root()),
        legacyManifest(version, ids, TabID::canonical(ids.at(1))));
    writeBytes(noteFile(ids.at(2)), "kept text");

    TabsStore store(root());
    QCOMPARE(store.tabIDs().size(), expectedCount);
    // Tabs added as padding come after the listed ones, which keep their order.
    QCOMPARE(store.tabIDs().mid(0, 3), ids);
    QCOMPARE(store.activeTabID(), ids.at(1));
    QCOMPARE(store.text(ids.at(2)), QStringLiteral("kept text"));
    // With no colours stored, each tab takes its position as its colour, padding included: in the
    // version 1 row the five added tabs get 3 to 7.
    for (int i = 0; i < expectedCount; ++i) {
        QCOMPARE(store.colorIndex(store.tabIDs().at(i)), i);
    }
    QVERIFY(store.textSizes().isEmpty());
    QVERIFY(store.paperIndices().isEmpty());

    // The migration is already on disk while the store is still open, so it does not wait for a
    // later save.
    const std::optional<Manifest> rewritten
        = ManifestCodec::decodeCurrent(readBytes(DataDirectory::manifestPath(root())));
    QVERIFY(rewritten);
    QCOMPARE(rewritten->version, 3);
    QCOMPARE(rewritten->tabs.size(), expectedCount);
    QCOMPARE(rewritten->active, ids.at(1));
    // An older layout is not damage, so no backup is made of it.
    QVERIFY(!QFile::exists(DataDirectory::damagedManifestPath(root())));
}

void TestNoteLoader::legacyColoursWrapAt48()
{
    // Fifty tabs go two past the 48 colours, so positions 47, 48 and 49 get colours 47, 0 and 1.
    const QList<QUuid> ids = freshIDs(50);
    writeBytes(DataDirectory::manifestPath(root()), legacyManifest(2, ids, {}));
    TabsStore store(root());
    QCOMPARE(store.tabIDs().size(), 50);
    // The manifest was built without an active key, which selects the first tab.
    QCOMPARE(store.activeTabID(), ids.first());
    QCOMPARE(store.colorIndex(ids.at(47)), 47);
    QCOMPARE(store.colorIndex(ids.at(48)), 0);
    QCOMPARE(store.colorIndex(ids.at(49)), 1);
}

void TestNoteLoader::missingOrInvalidNoteFileGivesEmptyText()
{
    const Manifest manifest = manifestWithColors({ 0, 1, 2, 3, 4, 5 });
    writeManifest(root(), manifest);
    const QUuid invalid = manifest.tabs.at(0).id;
    const QUuid truncated = manifest.tabs.at(1).id;
    const QUuid missing = manifest.tabs.at(2).id;
    const QUuid bom = manifest.tabs.at(3).id;
    // 0xE9 opens a three-byte sequence in UTF-8, but a space follows it. In the next note the text
    // ends right after a lead byte.
    writeBytes(noteFile(invalid), "caf\xe9 latin-1");
    writeBytes(noteFile(truncated), "cut \xc3");
    writeBytes(noteFile(bom), "\xef\xbb\xbfwith mark");
    const QUuid surrogate = manifest.tabs.at(4).id;
    const QUuid overlong = manifest.tabs.at(5).id;
    // ED A0 80 would decode to U+D800, half of a surrogate pair, and C0 AF spells the one-byte
    // character 0x2F in two bytes. UTF-8 forbids both, though each has the outline of a
    // well-formed sequence.
    writeBytes(noteFile(surrogate), "lone \xed\xa0\x80 half");
    writeBytes(noteFile(overlong), "slash \xc0\xaf");

    TabsStore store(root());
    QCOMPARE(store.text(invalid), QString());
    QCOMPARE(store.text(truncated), QString());
    QCOMPARE(store.text(missing), QString());
    QCOMPARE(store.text(surrogate), QString());
    QCOMPARE(store.text(overlong), QString());
    // A byte order mark is valid UTF-8: the note loads, and the mark is not part of its text.
    QCOMPARE(store.text(bom), QStringLiteral("with mark"));
    // The files that hold no text are set aside into the archive, unchanged, where its list
    // shows them, as soon as they were read; no file appears for the missing one.
    QTRY_COMPARE(store.setAsideFiles().size(), 4);
    // Even after a flush the four names must stay free: the empty texts shown for these tabs are
    // not written in place of the files moved away.
    store.flush();
    for (const QUuid &id : { invalid, truncated, surrogate, overlong }) {
        QVERIFY(!QFile::exists(noteFile(id)));
    }
    QList<QByteArray> setAside;
    for (const QString &path : store.setAsideFiles()) {
        setAside.append(readBytes(path));
    }
    QVERIFY(setAside.contains(QByteArray("caf\xe9 latin-1")));
    QCOMPARE(store.archivedNotes().size(), 4);
    QVERIFY(!QFile::exists(noteFile(missing)));
}

void TestNoteLoader::withoutManifestTheNotesAreTheTabs_data()
{
    // An empty value means that no manifest is written at all, not that an empty file is. An empty
    // file counts as damage and has its own row in badManifestNeverCrashes_data.
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<bool>("withNotes");
    QTest::newRow("missing, notes on disk") << QByteArray() << true;
    QTest::newRow("empty tab list, notes on disk")
        << QByteArray(R"({"version":3,"tabs":[]})") << true;
    QTest::newRow("missing, no notes") << QByteArray() << false;
    QTest::newRow("empty tab list, no notes") << QByteArray(R"({"version":3,"tabs":[]})") << false;
}

// A sync tool may have replaced the manifest just then, or not brought it yet: the notes on
// disk are shown, not hidden behind eight fresh tabs that would then sync everywhere.
void TestNoteLoader::withoutManifestTheNotesAreTheTabs()
{
    QFETCH(QByteArray, manifest);
    QFETCH(bool, withNotes);
    const QUuid note = QUuid::createUuid();
    const QUuid blank = QUuid::createUuid();
    if (withNotes) {
        writeBytes(noteFile(note), "kept on disk");
    }
    // Written in every row, so "no notes" really means no note with any text. A note of white
    // space alone must neither become a tab nor keep the eight fresh tabs away.
    writeBytes(noteFile(blank), "\n");
    if (!manifest.isEmpty()) {
        writeBytes(DataDirectory::manifestPath(root()), manifest);
    }

    TabsStore store(root());
    if (withNotes) {
        // Exactly the one note: once notes are found on disk, the list is not filled up to eight.
        QCOMPARE(store.tabIDs(), QList<QUuid>({ note }));
        QCOMPARE(store.text(note), QStringLiteral("kept on disk"));
    } else {
        QCOMPARE(store.tabIDs().size(), 8);
    }
    QVERIFY(!store.tabIDs().contains(blank));
    const std::optional<Manifest> written
        = ManifestCodec::decodeCurrent(readBytes(DataDirectory::manifestPath(root())));
    QVERIFY(written);
    QCOMPARE(written->tabs.size(), store.tabIDs().size());
    // A missing manifest or an empty tab list is not damage, so nothing is backed up.
    QVERIFY(!QFile::exists(DataDirectory::damagedManifestPath(root())));
    QCOMPARE(readBytes(noteFile(note)), withNotes ? QByteArray("kept on disk") : QByteArray());
}

// A tab added on another computer whose manifest has not arrived, or one whose manifest could
// not be written before a crash: its note joins the tabs, and the manifest is written with it.
void TestNoteLoader::unlistedNotesJoinAtTheEnd()
{
    const Manifest manifest = manifestWithColors({ 0, 1 });
    writeManifest(root(), manifest);
    const QDateTime now = QDateTime::currentDateTime();
    const QList<QUuid> orphans = freshIDs(4);
    // The time is set after the content, since writing the file would move it to the present
    // again. Explicit ages make the order of adoption predictable even when all files are written
    // within one tick of the clock.
    const auto writeNote = [&](const QString &path, const QByteArray &text, int ageSeconds) {
        writeBytes(path, text);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    writeNote(noteFile(orphans.at(0)), "older orphan", 60);
    writeNote(noteFile(orphans.at(1)), "newer orphan", 5);
    writeNote(noteFile(orphans.at(2)), " \t\n", 5);
    // Closed elsewhere: already in the archive with this very text.
    writeNote(noteFile(orphans.at(3)), "archived", 5);
    writeNote(DataDirectory::archivePath(root(), orphans.at(3)), "archived", 5);

    TabsStore store(root());
    // Listed tabs come first, then the orphans from newest to oldest: the one aged 5 seconds
    // before the one aged 60. The blank note and the archived one are left out.
    const QList<QUuid> expected { manifest.tabs.at(0).id, manifest.tabs.at(1).id, orphans.at(1),
        orphans.at(0) };
    QCOMPARE(store.tabIDs(), expected);
    QCOMPARE(store.activeTabID(), manifest.tabs.at(0).id);
    QCOMPARE(store.text(orphans.at(0)), QStringLiteral("older orphan"));
    const std::optional<Manifest> written
        = ManifestCodec::decodeCurrent(readBytes(DataDirectory::manifestPath(root())));
    QVERIFY(written);
    QList<QUuid> writtenIDs;
    for (const TabRecord &record : written->tabs) {
        writtenIDs.append(record.id);
    }
    QCOMPARE(writtenIDs, expected);
}

void TestNoteLoader::badManifestNeverCrashes_data()
{
    const QByteArray id = TabID::canonical(QUuid::createUuid()).toUtf8();
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"version\":3,\"tabs\":[");
    QTest::newRow("empty file") << QByteArray();
    // The length is given because the first byte is zero; without it the literal would be read as
    // an empty string.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
    QTest::newRow("array root") << QByteArray("[1,2]");
    QTest::newRow("missing version") << "{\"tabs\":[{\"id\":\"" + id + "\",\"color\":1}]}";
    QTest::newRow("missing tabs") << QByteArray("{\"version\":3}");
    QTest::newRow("tabs not a list") << QByteArray("{\"version\":3,\"tabs\":{}}");
    QTest::newRow("version a string") << "{\"version\":\"3\",\"tabs\":[\"" + id + "\"]}";
    // In this layout a colour is required, while text size and paper may be missing or null.
    QTest::newRow("missing color") << "{\"version\":3,\"tabs\":[{\"id\":\"" + id + "\"}]}";
    // An identifier becomes part of a file path, so text like this must be refused as a UUID
    // before any path is built from it.
    QTest::newRow("id not a UUID")
        << QByteArray("{\"version\":3,\"tabs\":[{\"id\":\"../../etc/passwd\",\"color\":1}]}");
    // QUuid's own parser accepts braces, so the loader has to be stricter than it.
    QTest::newRow("id in braces") << "{\"version\":3,\"tabs\":[\"{" + id + "}\"]}";
    QTest::newRow("textSize a string")
        << "{\"version\":3,\"tabs\":[{\"id\":\"" + id + "\",\"color\":1,\"textSize\":\"big\"}]}";
    QTest::newRow("paper fractional")
        << "{\"version\":3,\"tabs\":[{\"id\":\"" + id + "\",\"color\":1,\"paper\":2.5}]}";
    // A valid JSON number, but far beyond what a 64-bit integer holds.
    QTest::newRow("enormous color")
        << "{\"version\":3,\"tabs\":[{\"id\":\"" + id + "\",\"color\":1e300}]}";
    // 1e999 is above the largest double, about 1.8e308, so it has no finite value.
    QTest::newRow("infinite textSize")
        << "{\"version\":3,\"tabs\":[{\"id\":\"" + id + "\",\"color\":1,\"textSize\":1e999}]}";
    QTest::newRow("NaN") << "{\"version\":3,\"tabs\":[{\"id\":\"" + id + "\",\"color\":NaN}]}";
    QTest::newRow("active not a UUID") << "{\"version\":3,\"active\":7,\"tabs\":[\"" + id + "\"]}";
    QTest::newRow("mixed layouts")
        << "{\"version\":3,\"tabs\":[\"" + id + "\",{\"id\":\"" + id + "\",\"color\":1}]}";
}

void TestNoteLoader::badManifestNeverCrashes()
{
    QFETCH(QByteArray, json);
    writeBytes(DataDirectory::manifestPath(root()), json);
    TabsStore store(root());
    // The folder holds no notes to adopt, so all eight tabs are fresh ones.
    QCOMPARE(store.tabIDs().size(), 8);
    QVERIFY(store.tabIDs().contains(store.activeTabID()));
    QVERIFY(ManifestCodec::decodeCurrent(readBytes(DataDirectory::manifestPath(root()))));
    QCOMPARE(readBytes(DataDirectory::damagedManifestPath(root())), json);
    // The complete listing, sorted by name: the new manifest, the backup and the two folders, with
    // no temporary file left beside them.
    QCOMPARE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({ "manifest.json", "manifest.json.bak", "notes", "trash" }));
}

// A second damaged manifest must not replace the backup of the first: that one may list tabs
// no load has taken in. The same damage twice is kept once.
void TestNoteLoader::everyDamagedManifestIsKept()
{
    const QStringList damaged { "first damage", "second damage", "second damage", "third" };
    for (const QString &bytes : damaged) {
        writeBytes(DataDirectory::manifestPath(root()), bytes.toUtf8());
        // Constructing the store is the whole step: it backs up the damage and writes a good
        // manifest, which the next pass overwrites with new damage. The repeated entry adds no
        // file, so "third" gets number 3 and number 4 never appears.
        const TabsStore store(root());
    }
    QCOMPARE(readBytes(DataDirectory::damagedManifestPath(root())), QByteArray("first damage"));
    QCOMPARE(readBytes(root() + "/manifest.json.bak.2"), QByteArray("second damage"));
    QCOMPARE(readBytes(root() + "/manifest.json.bak.3"), QByteArray("third"));
    QVERIFY(!QFile::exists(root() + "/manifest.json.bak.4"));
}

void TestNoteLoader::damagedManifestKeptAndNotesAdopted()
{
    const QList<QUuid> ids = freshIDs(5);
    const QDateTime now = QDateTime::currentDateTime();
    // Takes a file name rather than an identifier, because two of the files below are deliberately
    // not named in the canonical form.
    const auto writeNote = [&](const QString &name, const QByteArray &text, int ageSeconds) {
        const QString path = DataDirectory::notesFolder(root()) + u'/' + name;
        writeBytes(path, text);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    writeNote(NoteFile::fileName(ids.at(0)), "older note", 300);
    writeNote(NoteFile::fileName(ids.at(1)), "newest note", 10);
    // This file and the three after it are newer than both good notes, so any of them adopted by
    // mistake would come first in the tab list.
    writeNote(NoteFile::fileName(ids.at(2)), " \n\t", 5);
    writeNote(NoteFile::fileName(ids.at(3)), "not \xff UTF-8", 5);
    writeNote(TabID::canonical(ids.at(4)).toLower() + ".txt", "lower-case name", 5);
    writeNote("notes-of-mine.txt", "not an identifier", 5);
    writeBytes(DataDirectory::manifestPath(root()), "garbage");

    TabsStore store(root());
    // Two adopted notes and six fresh tabs. After damage the list is filled up to eight, unlike
    // when the manifest is missing.
    QCOMPARE(store.tabIDs().size(), 8);
    QCOMPARE(store.tabIDs().mid(0, 2), QList<QUuid>({ ids.at(1), ids.at(0) }));
    QCOMPARE(store.activeTabID(), ids.at(1));
    QCOMPARE(store.text(ids.at(1)), QStringLiteral("newest note"));
    QCOMPARE(store.text(ids.at(0)), QStringLiteral("older note"));
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(store.colorIndex(store.tabIDs().at(i)), i);
    }
    QCOMPARE(readBytes(DataDirectory::damagedManifestPath(root())), QByteArray("garbage"));
    // All stay but the one that holds no text, which the archive lists.
    QCOMPARE(filesIn(DataDirectory::notesFolder(root())).size(), 5);
    QCOMPARE(store.setAsideFiles().size(), 1);
    QCOMPARE(readBytes(store.setAsideFiles().first()), QByteArray("not \xff UTF-8"));
}

void TestNoteLoader::duplicateTabsLoadOnce()
{
    Manifest manifest = manifestWithColors({ 3, 4 });
    // Repeats the first identifier with another colour and a text size. The first record wins
    // whole: colour 3 stays, and the size of 20 is not merged in.
    manifest.tabs.append({ manifest.tabs.first().id, 9, 20.0, {} });
    writeManifest(root(), manifest);
    TabsStore store(root());
    QCOMPARE(store.tabIDs().size(), 2);
    QCOMPARE(store.colorIndex(manifest.tabs.first().id), 3);
    QVERIFY(store.textSizes().isEmpty());
}

void TestNoteLoader::thousandsOfTabsLoad()
{
    QList<qint64> colors(5000);
    // Gives each tab its own position as colour, 0 to 4999, so the last tab's colour also shows
    // that the order survived.
    std::iota(colors.begin(), colors.end(), 0);
    writeManifest(root(), manifestWithColors(colors));
    TabsStore store(root());
    QCOMPARE(store.tabIDs().size(), 5000);
    QCOMPARE(store.colorIndex(store.tabIDs().last()), 4999);
}

// Identifiers that all fall into one bucket of QUuid's hash, as a hostile manifest could hold;
// bench_store times them against random ones.
void TestNoteLoader::identifiersCraftedToCollideLoad()
{
    constexpr uint count = 20000;
    Manifest manifest;
    // The hash combines the identifier's 32-bit words by XOR. The first word and the next-to-last
    // both hold i, so they cancel out: for 12345 (0x3039) the latter is the bytes 00 00 30 39.
    // With i at 0 the identifier is the null UUID, which counts towards the expected total too.
    for (uint i = 0; i < count; ++i) {
        const QUuid id(
            i, 0, 0, uchar(i >> 24), uchar(i >> 16), uchar(i >> 8), uchar(i), 0, 0, 0, 0);
        QCOMPARE(qHash(id), qHash(QUuid(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
        manifest.tabs.append({ id, i, {}, {} });
    }
    manifest.active = manifest.tabs.last().id;
    writeManifest(root(), manifest);
    TabsStore store(root());
    QCOMPARE(store.tabIDs().size(), count);
    QCOMPARE(store.activeTabID(), manifest.tabs.last().id);
    // Looks up a tab from the middle, which has to be told apart from thousands of others with the
    // same hash.
    QCOMPARE(store.colorIndex(manifest.tabs.at(12345).id), 12345);
}

void TestNoteLoader::dataDirectoryFromEnvironment()
{
    // Test mode moves the standard locations away from the user's own, so the fallback never names
    // a real data folder.
    QStandardPaths::setTestModeEnabled(true);
    const QString fallback
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tovanel";
    // A variable set to nothing counts as unset. Both cases give the fallback folder.
    qputenv("TOVANEL_DATA_DIR", "");
    QCOMPARE(DataDirectory::resolve(), fallback);
    qunsetenv("TOVANEL_DATA_DIR");
    QCOMPARE(DataDirectory::resolve(), fallback);
    // A relative path is taken from the current directory, and a tilde inside it stays an ordinary
    // character.
    qputenv("TOVANEL_DATA_DIR", "relative/~data");
    QCOMPARE(DataDirectory::resolve(), QDir::currentPath() + "/relative/~data");

    qputenv("TOVANEL_DATA_DIR", QFile::encodeName(root() + "/nested/deeper"));
    {
        // With no argument the store takes its folder from the environment. Neither level of the
        // path exists yet, so the store has to create both, along with its subfolders and a
        // manifest.
        TabsStore store;
        QCOMPARE(store.rootDirectory(), root() + "/nested/deeper");
    }
    // The environment belongs to the whole process, so the variable is removed before the checks,
    // which could otherwise end the function early and leave it set.
    qunsetenv("TOVANEL_DATA_DIR");
    QVERIFY(QFileInfo(root() + "/nested/deeper/notes").isDir());
    QVERIFY(QFileInfo(root() + "/nested/deeper/trash").isDir());
    QVERIFY(QFile::exists(root() + "/nested/deeper/manifest.json"));
}

// Provides a QCoreApplication, whose event loop QTRY_COMPARE turns while it waits, and needs no
// display. The .moc include has to follow because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestNoteLoader)
#include "tst_noteloader.moc"
