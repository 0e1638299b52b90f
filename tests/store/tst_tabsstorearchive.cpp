/*
 * Closes tabs through a store on a temporary folder and compares the files in its trash folder
 * with the notes that archivedNotes lists. The two can differ: a note too slight to list still
 * leaves its file, and copies of one text share a single entry. For that reason the tests count
 * files and notes separately.
 */
#include "store/tabsstore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The archive as reached through the store: closing tabs fills it, erasing empties it.
class TestTabsStoreArchive : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void closedNoteIsListedWhenOfSubstance_data();
    void closedNoteIsListedWhenOfSubstance();
    void copiesListOnceAndEraseTogether();
};

namespace {

// The id has to be read before the close, which takes it as its argument. It is returned so that a
// test can find the note's entry and file afterwards.
QUuid closeTabWithText(TabsStore &store, const QString &text)
{
    store.newTab();
    const QUuid id = store.activeTabID();
    store.setActiveText(text);
    store.close(id);
    return id;
}

QStringList archiveFiles(const TabsStore &store)
{
    // A folder that does not exist gives an empty list too, just as an empty one does.
    return QDir(store.rootDirectory() + u"/trash"_qs).entryList(QDir::Files);
}

}

void TestTabsStoreArchive::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void TestTabsStoreArchive::closedNoteIsListedWhenOfSubstance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listed");
    QTest::newRow("short jotting") << u"milk"_qs << false;
    // Length alone does not decide: this text and the next are both 12 characters long, and only
    // the one with spaces is listed.
    QTest::newRow("12 letters without a space") << u"abcdefghijkl"_qs << false;
    QTest::newRow("12 characters with spaces") << u"buy oat milk"_qs << true;
}

void TestTabsStoreArchive::closedNoteIsListedWhenOfSubstance()
{
    QFETCH(QString, text);
    QFETCH(bool, listed);
    // Declared before the store, so the folder is removed only after the store is destroyed.
    QTemporaryDir root;
    TabsStore store(root.path());
    const QUuid id = closeTabWithText(store, text);
    QCOMPARE(archiveFiles(store).size(), 1);
    const QList<ArchivedNote> notes = store.archivedNotes();
    QCOMPARE(notes.size(), listed ? 1 : 0);
    if (listed) {
        QCOMPARE(notes[0].id, id);
        QCOMPARE(notes[0].text, text);
        QCOMPARE(notes[0].title, text);
    }
}

void TestTabsStoreArchive::copiesListOnceAndEraseTogether()
{
    QTemporaryDir root;
    TabsStore store(root.path());
    const QUuid older = closeTabWithText(store, u"buy oat milk"_qs);
    // The line breaks around the text do not make it a different note: two files, one entry.
    const QUuid newer = closeTabWithText(store, u"\n\nbuy oat milk\n"_qs);
    QFile olderFile(store.rootDirectory() + u"/trash/"_qs
        + older.toString(QUuid::WithoutBraces).toUpper() + u".txt"_qs);
    QVERIFY(olderFile.open(QIODevice::ReadOnly));
    // Both tabs are closed almost at once, so the first file is set back a minute to make the
    // order of the two certain. setFileTime needs the file to be open.
    QVERIFY(olderFile.setFileTime(
        QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    olderFile.close();
    QCOMPARE(archiveFiles(store).size(), 2);

    const QList<ArchivedNote> notes = store.archivedNotes();
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0].id, newer);
    // Only the newer copy is listed, yet erasing it must take the older file along, or that copy
    // would turn up in the list next.
    store.deleteFromArchive(notes[0]);
    QVERIFY(archiveFiles(store).isEmpty());
    QVERIFY(store.archivedNotes().isEmpty());
}

QTEST_GUILESS_MAIN(TestTabsStoreArchive)
#include "tst_tabsstorearchive.moc"
