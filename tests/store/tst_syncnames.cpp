/*
 * Checks how file names left behind by sync tools are told apart from a program's own files, and
 * which identifier a rescued copy receives. Tables pair a name with the verdict expected of it,
 * for notes and for the manifest. The test between them feeds one name and text in twice, then
 * varies one of the two at a time.
 */
#include "store/syncnames.h"

#include <QtTest>

class TestSyncNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conflictCopies_data()
    {
        const QString id = QStringLiteral("6F1C2A4E-93D5-4B7A-8E21-5C0F7D3A19B4");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isCopy");
        QTest::newRow("Syncthing") << id + ".sync-conflict-20270102-225217-QHVEJ5O.txt" << true;
        QTest::newRow("Nextcloud") << id + " (conflicted copy 2027-01-02 225217).txt" << true;
        QTest::newRow("the note itself") << id + ".txt" << false;
        // Case alone decides here: the pattern is that of the first row, but the identifier in a
        // file name counts in upper case only.
        QTest::newRow("lower-case spelling")
            << id.toLower() + ".sync-conflict-20270102-225217-QHVEJ5O.txt" << false;
        // A copy's name must begin with the identifier, and in the next row it must also end in
        // .txt, so half-transferred files are passed over.
        QTest::newRow("Syncthing temporary")
            << ".syncthing." + id + ".sync-conflict-20270102-225217-QHVEJ5O.txt.tmp" << false;
        QTest::newRow("partial download") << id + ".sync-conflict-1.txt.part" << false;
        QTest::newRow("no identifier")
            << QStringLiteral("shopping.sync-conflict-1-2-X.txt") << false;
    }

    void conflictCopies()
    {
        QFETCH(QString, name);
        QFETCH(bool, isCopy);
        const std::optional<QUuid> note = SyncNames::conflictCopyOf(name);
        // A mismatch ends the test here, so the optional is dereferenced below only when it holds
        // a value.
        QCOMPARE(note.has_value(), isCopy);
        if (isCopy) {
            QCOMPARE(
                *note, QUuid::fromString(QStringLiteral("6F1C2A4E-93D5-4B7A-8E21-5C0F7D3A19B4")));
        }
    }

    // Two computers receiving one copy adopt it under one identifier, new to both.
    void adoptedIdentifierComesFromTheName()
    {
        const QString copy = QStringLiteral(
            "6F1C2A4E-93D5-4B7A-8E21-5C0F7D3A19B4.sync-conflict-20270102-225217-QHVEJ5O.txt");
        // One second later than the first name, 225218 against 225217, which must be enough for
        // another identifier.
        const QString other = QStringLiteral(
            "6F1C2A4E-93D5-4B7A-8E21-5C0F7D3A19B4.sync-conflict-20270102-225218-QHVEJ5O.txt");
        const QByteArray text = "the version that lost";
        QCOMPARE(SyncNames::adoptedID(copy, text),
            SyncNames::adoptedID(QString(copy), "the version that lost"));
        QVERIFY(SyncNames::adoptedID(copy, text) != SyncNames::adoptedID(other, text));
        // One name for two texts: a sync tool keeps only one such copy, so each is a tab at once.
        QVERIFY(SyncNames::adoptedID(copy, text) != SyncNames::adoptedID(copy, "another text"));
        // The adopted tab has to live beside the note it split from, so it may not share that
        // note's identifier.
        QVERIFY(SyncNames::adoptedID(copy, text) != *SyncNames::conflictCopyOf(copy));
        QCOMPARE(SyncNames::adoptedID(copy, text).version(), QUuid::Sha1);
    }

    void manifestCopies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isCopy");
        QTest::newRow("Syncthing") << "manifest.sync-conflict-20270102-225217-QHVEJ5O.json" << true;
        QTest::newRow("the manifest") << "manifest.json" << false;
        QTest::newRow("damaged backup") << "manifest.json.bak" << false;
        QTest::newRow("temporary") << ".syncthing.manifest.json.tmp" << false;
    }

    void manifestCopies()
    {
        QFETCH(QString, name);
        QFETCH(bool, isCopy);
        QCOMPARE(SyncNames::isManifestConflictCopy(name), isCopy);
    }
};

QTEST_GUILESS_MAIN(TestSyncNames)
#include "tst_syncnames.moc"
