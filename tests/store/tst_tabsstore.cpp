/*
 * Drives a TabsStore through its public calls on a fresh temporary folder and checks three things
 * against each other: what the getters answer, which signals were sent and how often, and what
 * lies on disk. Most tests write a manifest first or let the store create its own, then act and
 * compare. Where the question is whether a call saves the manifest, the test deletes that file
 * just before the call. Notes reach the disk later than the manifest, so tests either call flush,
 * wait for its signal or destroy the store.
 */
#include "store/tabsstore.h"

#include "store/notefile.h"
#include "store/tabid.h"
#include "storetestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTest;

using ColorList = QList<qint64>;

// Qt Test finds the private slots by itself and runs one that has a _data partner once for each
// row. init comes before every such run, so rows do not see each other's files.
class TestTabsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void firstRunGivesEightColouredTabs();
    void newTabTakesLeastUsedColour_data();
    void newTabTakesLeastUsedColour();
    void newTabIsActiveFocusedAndListed();
    void closeChoosesNextActive_data();
    void closeChoosesNextActive();
    void closeArchivesTextOrDeletesBlankNote();
    void closeTakesItsIdentifierByValue();
    void closingOnlyTabArchivesUnderFreshIdentifier();
    void operationsOnUnknownTabsDoNothing();
    void selectWritesManifestEvenWhenAlreadyActive();
    void moveTabClampsPosition_data();
    void moveTabClampsPosition();
    void activeTextNotifiesOnlyOnChangeButAlwaysSaves();
    void replacingPartOfTheActiveText_data();
    void replacingPartOfTheActiveText();
    void textSizeStaysWithinLimits();
    void paperToneRecoloursSwatchTabs_data();
    void paperToneRecoloursSwatchTabs();
    void titleAndContent_data();
    void titleAndContent();
    void editorFocusRequestAlwaysNotifies();

    void readOnlyFolderOpensForReading_data();
    void readOnlyFolderOpensForReading();
    void destructionSavesPendingEdits();
    void noTextNoteFileIsSetAsideAtStart_data();
    void noTextNoteFileIsSetAsideAtStart();

private:
    QString root() const { return m_dir->path(); }
    QString noteFile(const QUuid &id) const { return DataDirectory::notePath(root(), id); }
    QString archiveFolder() const { return DataDirectory::archiveFolder(root()); }
    // Removes the manifest so a test can see whether an operation writes it.
    void forgetManifest() const { QFile::remove(DataDirectory::manifestPath(root())); }
    bool manifestWritten() const { return QFile::exists(DataDirectory::manifestPath(root())); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Replacing the pointer deletes the previous folder. The stores are locals of the test functions,
// so none is still open on that folder by then.
void TestTabsStore::init() { m_dir = std::make_unique<QTemporaryDir>(); }

void TestTabsStore::firstRunGivesEightColouredTabs()
{
    TabsStore store(root());
    QCOMPARE(store.tabIDs().size(), 8);
    QCOMPARE(store.activeTabID(), store.tabIDs().first());
    const QJsonObject manifest = readManifest(root());
    QCOMPARE(manifest.value("version").toInt(), 3);
    QCOMPARE(manifest.value("active").toString(), TabID::canonical(store.activeTabID()));
    const QJsonArray records = manifest.value("tabs").toArray();
    QCOMPARE(records.size(), 8);
    for (int i = 0; i < 8; ++i) {
        const QUuid id = store.tabIDs().at(i);
        QCOMPARE(store.colorIndex(id), i);
        QCOMPARE(store.text(id), QString());
        const QJsonObject record = records.at(i).toObject();
        // QJsonObject returns its keys sorted, hence this order. An untouched tab records neither
        // a text size nor a paper; those keys appear once a value is set.
        QCOMPARE(record.keys(), QStringList({ "color", "id" }));
        QCOMPARE(record.value("id").toString(), TabID::canonical(id));
        QCOMPARE(record.value("color").toInt(), i);
    }
    // The eight tabs exist in the manifest alone so far: an empty note gets no file during the
    // start, while the archive folder is already there.
    QVERIFY(filesIn(DataDirectory::notesFolder(root())).isEmpty());
    QVERIFY(QFileInfo(archiveFolder()).isDir());
}

// The expected colour is the lowest one among those used least, with colours counted modulo 48.
// For 0 0 1 the uses are 2, 1, 0, so 2 wins.
void TestTabsStore::newTabTakesLeastUsedColour_data()
{
    QTest::addColumn<ColorList>("colors");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("0 1 2") << ColorList { 0, 1, 2 } << qint64(3);
    QTest::newRow("0 0 1") << ColorList { 0, 0, 1 } << qint64(2);
    // Parentheses make 48 elements to fill; braces would make a list holding the single number 48.
    ColorList all(48);
    std::iota(all.begin(), all.end(), 0);
    QTest::newRow("all 48 once") << all << qint64(0);
    ColorList wrapped = all;
    // With -1 counted as 47 all 48 colours are used once again and the tie goes to 0. Were it left
    // out of the count, 47 would be free and the answer.
    wrapped[47] = -1;
    QTest::newRow("-1 counts as 47") << wrapped << qint64(0);
    QTest::newRow("-48 counts as 0") << ColorList { -48, 1 } << qint64(2);
    QTest::newRow("49 counts as 1") << ColorList { 0, 49 } << qint64(2);
}

void TestTabsStore::newTabTakesLeastUsedColour()
{
    QFETCH(ColorList, colors);
    QFETCH(qint64, expected);
    writeManifest(root(), manifestWithColors(colors));
    TabsStore store(root());
    store.newTab();
    QCOMPARE(store.colorIndex(store.activeTabID()), expected);
}

void TestTabsStore::newTabIsActiveFocusedAndListed()
{
    TabsStore store(root());
    QSignalSpy tabs(&store, &TabsStore::tabIDsChanged);
    QSignalSpy focus(&store, &TabsStore::editorFocusRequested);
    QSignalSpy flushed(&store, &TabsStore::flushed);
    // The start has already written a manifest, so it is removed here to make the one read below
    // the work of newTab.
    forgetManifest();

    store.newTab();
    const QUuid id = store.tabIDs().last();
    QCOMPARE(store.tabIDs().size(), 9);
    QCOMPARE(store.activeTabID(), id);
    QCOMPARE(tabs.count(), 1);
    QCOMPARE(focus.count(), 1);
    // These maps hold only tabs that differ from the default, so a new tab has no entry in either.
    QVERIFY(!store.textSizes().contains(id));
    QVERIFY(!store.paperIndices().contains(id));
    // The manifest lists the tab at once; the empty note file follows with the autosave.
    QCOMPARE(readManifest(root()).value("tabs").toArray().size(), 9);
    // No event loop has run since newTab, so a timed save has had no chance yet; the wait on the
    // next line gives it one.
    QVERIFY(!QFile::exists(noteFile(id)));
    QVERIFY(flushed.wait(2000));
    QVERIFY(QFile::exists(noteFile(id)));
    QCOMPARE(QFileInfo(noteFile(id)).size(), 0);
}

// Five tabs stand at positions 0 to 4. Closing active tab 2 activates the one that was at 3, which
// then moves up to position 2; closing tab 4 leaves nothing to its right, so 3 takes over.
void TestTabsStore::closeChoosesNextActive_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("expected"); // position in the original strip
    QTest::newRow("active in the middle: right neighbour") << 2 << 2 << 3;
    QTest::newRow("active last: new last") << 4 << 4 << 3;
    QTest::newRow("another tab: active stays") << 1 << 3 << 1;
}

void TestTabsStore::closeChoosesNextActive()
{
    QFETCH(int, active);
    QFETCH(int, closed);
    QFETCH(int, expected);
    writeManifest(root(), manifestWithColors({ 0, 1, 2, 3, 4 }));
    TabsStore store(root());
    const QList<QUuid> ids = store.tabIDs();
    // Both tabs get a text size and a paper of their own, so the close has an entry to drop from
    // those maps and the surviving tab has one to keep. In the rows where the two are the same
    // tab, the second round simply changes it again.
    store.selectTab(active);
    store.adjustActiveTextSize(1);
    store.setActivePaperIndex(3);
    store.selectTab(closed);
    store.adjustActiveTextSize(1);
    store.setActivePaperIndex(5);
    store.setActiveText(QStringLiteral("dirty"));
    store.selectTab(active);
    // The spies start after the preparation, which switches tabs and sizes itself, so they count
    // the signals of the close alone.
    QSignalSpy activeChanged(&store, &TabsStore::activeTabIDChanged);
    QSignalSpy sizes(&store, &TabsStore::textSizesChanged);
    // Slots run once the operation is complete, so they never see a closed tab as active.
    bool consistentInSlot = false;
    // The lambda runs directly inside the emission, so it sees the store exactly as any connected
    // slot would. A text left over for a closed tab would show as a difference between the two
    // sizes.
    connect(&store, &TabsStore::tabIDsChanged, this, [&] {
        consistentInSlot = store.tabIDs().contains(store.activeTabID())
            && store.tabIDs().size() == store.texts().size();
    });
    forgetManifest();

    store.close(ids.at(closed));
    QCOMPARE(store.tabIDs().size(), 4);
    QVERIFY(!store.tabIDs().contains(ids.at(closed)));
    QCOMPARE(store.activeTabID(), ids.at(expected));
    // Closing a tab in the background must not announce a new active tab, while the text sizes are
    // announced in every row because the closed tab had its own.
    QCOMPARE(activeChanged.count(), active == closed ? 1 : 0);
    QCOMPARE(sizes.count(), 1);
    QVERIFY(consistentInSlot);
    const QUuid gone = ids.at(closed);
    QVERIFY(!store.texts().contains(gone) && !store.colorIndices().contains(gone));
    QVERIFY(!store.textSizes().contains(gone) && !store.paperIndices().contains(gone));
    QVERIFY(manifestWritten());
    QCOMPARE(readManifest(root()).value("tabs").toArray().size(), 4);
}

void TestTabsStore::closeArchivesTextOrDeletesBlankNote()
{
    writeManifest(root(), manifestWithColors({ 0, 1, 2 }));
    TabsStore store(root());
    const QUuid kept = store.tabIDs().at(0);
    const QUuid blank = store.tabIDs().at(1);
    store.select(kept);
    store.setActiveText(QStringLiteral("latest words"));
    store.select(blank);
    store.setActiveText(QStringLiteral("was here"));
    // Puts "was here" in the blank tab's file, so the close below has an old text on disk that
    // must go although the tab now holds only whitespace.
    store.flush();
    store.setActiveText(QStringLiteral("  \n\t\n "));
    const QString staleTrash = DataDirectory::archivePath(root(), kept);
    // Occupies the archive name that closing the first tab would naturally use, which forces its
    // text under another name.
    writeBytes(staleTrash, "older copy");

    // An archive file of the same name is never replaced by a different text.
    store.close(kept);
    QCOMPARE(readBytes(staleTrash), QByteArray("older copy"));
    QVERIFY(!QFile::exists(noteFile(kept)));

    store.close(blank);
    QVERIFY(!QFile::exists(noteFile(blank)));
    QStringList archived = filesIn(archiveFolder());
    // The two files are the older copy and "latest words". A third would mean that the blank note
    // had been archived as well.
    QCOMPARE(archived.size(), 2);
    archived.removeOne(NoteFile::fileName(kept));
    QCOMPARE(readBytes(QDir(archiveFolder()).filePath(archived.first())), "latest words");
}

// The caller's identifier may be an element of tabIDs(), which the close shifts.
void TestTabsStore::closeTakesItsIdentifierByValue()
{
    writeManifest(root(), manifestWithColors({ 0, 1, 2 }));
    TabsStore store(root());
    const QList<QUuid> ids = store.tabIDs();
    store.close(store.tabIDs().first());
    QCOMPARE(store.tabIDs(), ids.sliced(1));
    for (const QUuid &id : ids.sliced(1)) {
        QVERIFY(store.texts().contains(id));
        QVERIFY(store.colorIndices().contains(id));
    }
    QCOMPARE(store.texts().size(), 2);
    // Colours belong to identifiers, not positions: the second tab keeps colour 1 although it now
    // stands first.
    QCOMPARE(store.colorIndex(ids.at(1)), 1);
}

// The last tab is emptied instead of removed and keeps its identifier, so its old text needs a
// different one in the archive. Three closes leave two files, since the third text is only
// whitespace.
void TestTabsStore::closingOnlyTabArchivesUnderFreshIdentifier()
{
    writeManifest(root(), manifestWithColors({ 0 }));
    TabsStore store(root());
    const QUuid only = store.activeTabID();
    QSignalSpy flushed(&store, &TabsStore::flushed);
    store.setActiveText(QStringLiteral("first draft"));
    store.close(only);
    store.setActiveText(QStringLiteral("second draft"));
    store.close(only);
    store.setActiveText(QStringLiteral(" \n "));
    store.close(only);

    QCOMPARE(store.tabIDs(), QList<QUuid> { only });
    QCOMPARE(store.activeTabID(), only);
    QCOMPARE(store.activeText(), QString());
    QStringList archived;
    for (const QString &name : filesIn(archiveFolder())) {
        QVERIFY(NoteFile::idFromFileName(name));
        QVERIFY(name != NoteFile::fileName(only));
        archived.append(QString::fromUtf8(readBytes(archiveFolder() + u'/' + name)));
    }
    // The archive names come from fresh identifiers, so their order says nothing about which draft
    // was closed first.
    archived.sort();
    QCOMPARE(archived, QStringList({ "first draft", "second draft" }));
    QVERIFY(flushed.wait(2000));
    QCOMPARE(readBytes(noteFile(only)), QByteArray());
}

// Covers identifiers the store does not hold and positions just outside the strip, -1 and 8 with
// eight tabs. Changing calls must leave tabs, signals and manifest alone, and getters answer with
// defaults rather than fail: an empty text, colour 0, no paper and the title of a blank tab.
void TestTabsStore::operationsOnUnknownTabsDoNothing()
{
    TabsStore store(root());
    const QList<QUuid> ids = store.tabIDs();
    QSignalSpy tabs(&store, &TabsStore::tabIDsChanged);
    QSignalSpy active(&store, &TabsStore::activeTabIDChanged);
    forgetManifest();
    const QUuid stranger = QUuid::createUuid();
    store.close(stranger);
    store.select(stranger);
    store.moveTab(stranger, 0);
    store.selectTab(-1);
    store.selectTab(ids.size());
    QCOMPARE(store.tabIDs(), ids);
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(active.count(), 0);
    QVERIFY(!manifestWritten());
    QCOMPARE(store.text(stranger), QString());
    QCOMPARE(store.colorIndex(stranger), 0);
    QCOMPARE(store.paperIndex(stranger), std::nullopt);
    QCOMPARE(store.title(stranger), QStringLiteral("Ny flik"));
}

// Selecting the active tab again sends no signal but still saves the manifest, by identifier as
// well as by position. Only the move to position 5 is announced, so the count ends at 1.
void TestTabsStore::selectWritesManifestEvenWhenAlreadyActive()
{
    TabsStore store(root());
    QSignalSpy active(&store, &TabsStore::activeTabIDChanged);
    forgetManifest();
    store.select(store.activeTabID());
    QVERIFY(manifestWritten());
    QCOMPARE(active.count(), 0);

    forgetManifest();
    store.selectTab(0);
    QVERIFY(manifestWritten());
    store.selectTab(5);
    QCOMPARE(store.activeTabID(), store.tabIDs().at(5));
    QCOMPARE(active.count(), 1);
    QCOMPARE(
        readManifest(root()).value("active").toString(), TabID::canonical(store.tabIDs().at(5)));
}

// With five tabs the positions run from 0 to 4, so 99 becomes 4 and -3 becomes 0. Staying in place
// is the one row that must neither signal nor write.
void TestTabsStore::moveTabClampsPosition_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("beyond the end") << 1 << 99 << 4;
    QTest::newRow("before the start") << 3 << -3 << 0;
    QTest::newRow("leftwards") << 4 << 1 << 1;
    QTest::newRow("own position") << 2 << 2 << 2;
}

void TestTabsStore::moveTabClampsPosition()
{
    QFETCH(int, from);
    QFETCH(int, position);
    QFETCH(int, expected);
    writeManifest(root(), manifestWithColors({ 0, 1, 2, 3, 4 }));
    TabsStore store(root());
    QList<QUuid> ids = store.tabIDs();
    const QUuid active = store.activeTabID();
    QSignalSpy tabs(&store, &TabsStore::tabIDsChanged);
    forgetManifest();

    store.moveTab(ids.at(from), position);
    // The expected order is made by the same move on a copy: taking 4 to 1 turns 0 1 2 3 4 into 0
    // 4 1 2 3. The position is therefore where the tab ends up, not a gap counted before it was
    // taken out.
    ids.move(from, expected);
    QCOMPARE(store.tabIDs(), ids);
    QCOMPARE(store.activeTabID(), active);
    QCOMPARE(tabs.count(), from == expected ? 0 : 1);
    QCOMPARE(manifestWritten(), from != expected);
}

void TestTabsStore::activeTextNotifiesOnlyOnChangeButAlwaysSaves()
{
    TabsStore store(root());
    const QUuid id = store.activeTabID();
    QSignalSpy changed(&store, &TabsStore::textChanged);
    store.setActiveText(QStringLiteral("same"));
    store.flush();
    // Only the disk changes here, the text in memory does not. Setting the same text again must
    // still mark the note for saving, or the flush below would leave the other editor's version in
    // place.
    writeBytes(noteFile(id), "edited elsewhere");
    store.setActiveText(QStringLiteral("same"));
    // The one signal belongs to the first setActiveText; the second brought no change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QUuid>(), id);
    store.flush();
    QCOMPARE(readBytes(noteFile(id)), QByteArray("same"));
}

// The text is "one two", 7 characters. Position 5 with length 3 reaches to 8, so the whole call is
// ignored rather than cut down to what fits. A negative position is ignored too.
void TestTabsStore::replacingPartOfTheActiveText_data()
{
    // QFETCH demands exactly the column's type, which is why the plain numbers in the rows are
    // converted.
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("notices");
    QTest::newRow("insert") << qsizetype(3) << qsizetype(0) << ","
                            << "one, two" << 1;
    QTest::newRow("replace") << qsizetype(4) << qsizetype(3) << "2"
                             << "one 2" << 1;
    QTest::newRow("the same again") << qsizetype(0) << qsizetype(3) << "one"
                                    << "one two" << 0;
    QTest::newRow("past the end") << qsizetype(5) << qsizetype(3) << "x"
                                  << "one two" << 0;
    QTest::newRow("before the start") << qsizetype(-1) << qsizetype(1) << "x"
                                      << "one two" << 0;
}

void TestTabsStore::replacingPartOfTheActiveText()
{
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, length);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QFETCH(int, notices);
    TabsStore store(root());
    store.setActiveText(QStringLiteral("one two"));
    store.flush();
    // Created after the first text is set and saved, so the count covers the replacement alone.
    QSignalSpy changed(&store, &TabsStore::textChanged);
    store.replaceInActiveText(position, length, replacement);
    QCOMPARE(store.activeText(), expected);
    QCOMPARE(changed.count(), notices);
    store.flush();
    QCOMPARE(readBytes(noteFile(store.activeTabID())), expected.toUtf8());
}

void TestTabsStore::textSizeStaysWithinLimits()
{
    TabsStore store(root());
    QCOMPARE(store.activeTextSize(), 15.0);
    store.adjustActiveTextSize(1);
    QCOMPARE(store.activeTextSize(), 16.0);
    QCOMPARE(readManifest(root()).value("tabs").toArray().first().toObject().value("textSize"),
        QJsonValue(16));
    // From 16, twenty steps would give 36, and the size stops at 28. The step of -30 would then
    // give -2 and stops at 10, so a large step is clamped rather than refused.
    for (int i = 0; i < 20; ++i) {
        store.adjustActiveTextSize(1);
    }
    QCOMPARE(store.activeTextSize(), 28.0);
    store.adjustActiveTextSize(-30);
    QCOMPARE(store.activeTextSize(), 10.0);

    QSignalSpy sizes(&store, &TabsStore::textSizesChanged);
    forgetManifest();
    // Already at the lower limit: nothing changes and nothing is announced, yet the manifest is
    // saved all the same.
    store.adjustActiveTextSize(-1);
    QCOMPARE(store.activeTextSize(), 10.0);
    QCOMPARE(sizes.count(), 0);
    QVERIFY(manifestWritten());
}

// The tab starts with colour 5. A paper that is also a swatch moves the colour to that swatch, as
// 8 does to 26; for other values the colour stays, and 17 and -1 are stored as given, not clamped.
void TestTabsStore::paperToneRecoloursSwatchTabs_data()
{
    QTest::addColumn<qint64>("paper");
    QTest::addColumn<qint64>("expectedColor");
    QTest::newRow("Beige is swatch 26") << qint64(8) << qint64(26);
    QTest::newRow("Petrol is swatch 20") << qint64(16) << qint64(20);
    QTest::newRow("White keeps the colour") << qint64(11) << qint64(5);
    QTest::newRow("17 is stored, colour kept") << qint64(17) << qint64(5);
    QTest::newRow("-1 is stored, colour kept") << qint64(-1) << qint64(5);
}

void TestTabsStore::paperToneRecoloursSwatchTabs()
{
    QFETCH(qint64, paper);
    QFETCH(qint64, expectedColor);
    writeManifest(root(), manifestWithColors({ 5 }));
    TabsStore store(root());
    const QUuid id = store.activeTabID();
    QSignalSpy colors(&store, &TabsStore::colorIndicesChanged);

    store.setActivePaperIndex(paper);
    QCOMPARE(store.activePaperIndex(), paper);
    QCOMPARE(store.colorIndex(id), expectedColor);
    QCOMPARE(colors.count(), expectedColor == 5 ? 0 : 1);
    QCOMPARE(readManifest(root()).value("tabs").toArray().first().toObject().value("paper"),
        QJsonValue(paper));

    // Taking the paper away removes its key from the manifest but does not bring back the earlier
    // colour: after paper 8 the tab stays at 26.
    store.setActivePaperIndex(std::nullopt);
    QCOMPARE(store.activePaperIndex(), std::nullopt);
    QVERIFY(!store.paperIndices().contains(id));
    QCOMPARE(store.colorIndex(id), expectedColor);
    QVERIFY(!readManifest(root()).value("tabs").toArray().first().toObject().contains("paper"));
}

// The title is the first line that is not blank, without the hashes and spaces in front of it,
// even when these alternate. A line of nothing but hashes keeps them, as nothing else would remain
// to show.
void TestTabsStore::titleAndContent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hasContent");
    QTest::newRow("heading") << "## Shopping\nmilk"
                             << "Shopping" << true;
    QTest::newRow("blank lines first") << "   \n\n  #  # Notes"
                                       << "Notes" << true;
    QTest::newRow("only hashes") << "###"
                                 << "###" << true;
    QTest::newRow("empty") << ""
                           << "Ny flik" << false;
    QTest::newRow("blank") << " \t\n \n"
                           << "Ny flik" << false;
    // Neither character is ASCII, so blankness has to be judged by Unicode's idea of whitespace.
    QTest::newRow("no-break and ideographic spaces")
        << QString::fromUtf8("\u00a0\u3000\n\u3000 ") << "Ny flik" << false;
    QTest::newRow("one letter") << "x"
                                << "x" << true;
    QTest::newRow("tab-indented") << "\t  Plan \t\nmore"
                                  << "Plan" << true;
}

void TestTabsStore::titleAndContent()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(bool, hasContent);
    TabsStore store(root());
    store.setActiveText(text);
    QCOMPARE(store.title(store.activeTabID()), title);
    QCOMPARE(store.hasContent(store.activeTabID()), hasContent);
}

// A focus request is an event without a stored value, so a second one straight after the first
// must be sent again and not be taken for no change.
void TestTabsStore::editorFocusRequestAlwaysNotifies()
{
    TabsStore store(root());
    QSignalSpy focus(&store, &TabsStore::editorFocusRequested);
    store.requestEditorFocus();
    store.requestEditorFocus();
    QCOMPARE(focus.count(), 2);
}

void TestTabsStore::readOnlyFolderOpensForReading_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("read-only at start") << true;
    QTest::newRow("found read-only by a save") << false;
}

// A folder that takes no writes opens its notes to read: nothing that would change the files is
// tried (no failing save, no retry), what was typed stays in memory, and once the folder takes
// writes again the store says so and writes what waited.
void TestTabsStore::readOnlyFolderOpensForReading()
{
    QFETCH(bool, atStart);
    QUuid first;
    QUuid second;
    QUuid third;
    {
        // A first store fills the folder while it can still be written. Leaving the block destroys
        // it, which saves "on disk" before the lock below.
        TabsStore earlier(root());
        first = earlier.tabIDs().at(0);
        second = earlier.tabIDs().at(1);
        third = earlier.tabIDs().at(2);
        earlier.setActiveText(QStringLiteral("on disk"));
    }
    // A tab's note saved by another editor in Latin-1: set aside once the folder takes writes.
    writeBytes(noteFile(third), "caf\xe9");
    std::optional<TabsStore> store;
    if (!atStart) {
        store.emplace(root());
    }
    // Held in an optional so that reset can lift the lock in the middle of the test, while the
    // store stays open.
    auto notes = std::make_optional<ReadOnlyFolder>(DataDirectory::notesFolder(root()));
    if (!notes->isLocked()) {
        QSKIP("cannot make a folder read-only here (no chattr +i and running as root)");
    }
    if (atStart) {
        // Opening a locked folder must notice the state without trying a save, so from here on a
        // warning about one fails the test.
        QTest::failOnWarning(QRegularExpression("could not save"));
        store.emplace(root());
        QVERIFY(store->isReadOnly());
        QCOMPARE(store->saveFailure(), QString());
    } else {
        QSignalSpy flipped(&*store, &TabsStore::readOnlyChanged);
        // A store opened earlier learns of the lock from one failing save. That single warning is
        // expected; after it, warnings count as failures here too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save"));
        store->setActiveText(QStringLiteral("typed before"));
        store->flush();
        QVERIFY(store->isReadOnly());
        QCOMPARE(flipped.size(), 1);
        QTest::failOnWarning(QRegularExpression("could not save"));
    }
    // This spy hides none of the earlier change: it starts once the store is read-only, so its
    // count of 1 further down is the return to writing.
    QSignalSpy flipped(&*store, &TabsStore::readOnlyChanged);
    const QString shown = store->text(first);
    QCOMPARE(shown, atStart ? QStringLiteral("on disk") : QStringLiteral("typed before"));

    // Nothing that would change the folder happens.
    const QList<QUuid> tabs = store->tabIDs();
    store->newTab();
    store->close(first);
    store->moveTab(first, 3);
    store->setActivePaperIndex(4);
    QCOMPARE(store->tabIDs(), tabs);
    QCOMPARE(store->activePaperIndex(), std::nullopt);
    // Reading goes on: another tab, a larger text.
    store->select(second);
    store->adjustActiveTextSize(2);
    QCOMPARE(store->activeTextSize(), TabsStore::defaultTextSize + 2);

    // A text set anyway is kept, unsaved, and a flush does not try to write it.
    store->select(first);
    store->setActiveText(QStringLiteral("kept in memory"));
    store->flush();
    // The file keeps the first store's text in both rows, for "typed before" never got past memory
    // either.
    QCOMPARE(readBytes(noteFile(first)), QByteArray("on disk"));
    QVERIFY(!store->saveFailure().isEmpty());
    QCOMPARE(store->unsavedTabIDs(), QList<QUuid> { first });

    notes.reset();
    // No call from the test prompts this: the store looks again by itself, and three retry
    // intervals leave it room to do so while events run.
    QTRY_VERIFY_WITH_TIMEOUT(!store->isReadOnly(), NoteWriter::saveRetryIntervalMs * 3);
    QCOMPARE(flipped.size(), 1);
    QTRY_COMPARE(readBytes(noteFile(first)), QByteArray("kept in memory"));
    QTRY_COMPARE(store->saveFailure(), QString());
    store->newTab();
    QCOMPARE(store->tabIDs().size(), tabs.size() + 1);
    // The Latin-1 note had to stay where it was during the lock. With the folder writable again it
    // is set aside, and its tab has no file under the old name.
    QCOMPARE(store->setAsideFiles().size(), 1);
    QVERIFY(!QFile::exists(noteFile(third)));
}

// No flush and no event loop run between the edit and the end of the block, so the destructor
// alone must write the text.
void TestTabsStore::destructionSavesPendingEdits()
{
    QUuid id;
    {
        TabsStore store(root());
        id = store.activeTabID();
        store.setActiveText(QStringLiteral("last words"));
    }
    QCOMPARE(readBytes(noteFile(id)), QByteArray("last words"));
}

// What happens to the tab after its unreadable file has been moved away. The type is declared to
// Qt's meta-type system so that it can be a column of test data.
enum class Replacement { CloseAmongSeveral, Edit, EmptyOnlyTab };
Q_DECLARE_METATYPE(Replacement)

void TestTabsStore::noTextNoteFileIsSetAsideAtStart_data()
{
    QTest::addColumn<int>("tabCount");
    QTest::addColumn<Replacement>("replacement");
    QTest::newRow("closed among several") << 2 << Replacement::CloseAmongSeveral;
    QTest::newRow("edited") << 2 << Replacement::Edit;
    QTest::newRow("only tab emptied") << 1 << Replacement::EmptyOnlyTab;
}

void TestTabsStore::noTextNoteFileIsSetAsideAtStart()
{
    QFETCH(int, tabCount);
    QFETCH(Replacement, replacement);
    const Manifest manifest = manifestWithColors(QList<qint64>(tabCount, 0));
    writeManifest(root(), manifest);
    const QUuid id = manifest.active.value();
    // Saved by another editor in Latin-1: not UTF-8, so it loads as an empty note.
    const QByteArray latin1("caf\xe9 au lait, \xff\xfe");
    writeBytes(noteFile(id), latin1);

    // Both expectations must be set before the store exists, as the constructor already reads the
    // notes. A message that does not come fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not UTF-8 text.*kept"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable note file .* is kept as"));
    TabsStore store(root());
    QCOMPARE(store.text(id), QString());
    // Set aside once read (moments after the start at the latest), where the archive lists it,
    // not only once something would replace it.
    QTRY_VERIFY(!QFile::exists(noteFile(id)));
    QCOMPARE(store.setAsideFiles().size(), 1);
    QCOMPARE(readBytes(store.setAsideFiles().first()), latin1);
    // The tab is empty in memory, but that emptiness was not typed by anyone, so a flush must not
    // create an empty note file for it.
    store.flush();
    QVERIFY(!QFile::exists(noteFile(id)));

    switch (replacement) {
    case Replacement::CloseAmongSeveral:
        store.close(id);
        QVERIFY(!QFile::exists(noteFile(id)));
        break;
    case Replacement::Edit:
        store.setActiveText(QStringLiteral("café"));
        store.flush();
        QCOMPARE(readBytes(noteFile(id)), QStringLiteral("café").toUtf8());
        break;
    case Replacement::EmptyOnlyTab:
        // The only tab survives its own close as an empty note, and this time the flush does write
        // an empty file.
        store.close(id);
        store.flush();
        QCOMPARE(readBytes(noteFile(id)), QByteArray());
        break;
    }
    // Whichever way the tab went, the archive holds one file with the original bytes: a blank tab
    // adds no copy, and an edit does not touch what was set aside.
    const QStringList archived = filesIn(archiveFolder());
    QCOMPARE(archived.size(), 1);
    QCOMPARE(readBytes(QDir(archiveFolder()).filePath(archived.first())), latin1);
}

QTEST_GUILESS_MAIN(TestTabsStore)
#include "tst_tabsstore.moc"
