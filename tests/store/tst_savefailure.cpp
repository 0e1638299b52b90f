#include "store/tabsstore.h"

#include "storetestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace StoreTest;

namespace {

QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Leaves this process no descriptor to open, as a flood of connections would.
class DescriptorLimit {
public:
    DescriptorLimit()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_previous);
        // A new descriptor takes the lowest free number, which must stay below the limit.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        const rlimit limited { rlim_t(lowestFree), m_previous.rlim_max };
        ::setrlimit(RLIMIT_NOFILE, &limited);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_previous); }
    DescriptorLimit(const DescriptorLimit &) = delete;
    DescriptorLimit &operator=(const DescriptorLimit &) = delete;

private:
    rlimit m_previous {};
};

} // namespace

// What the store does while its files cannot be written: says why, keeps every text, and writes
// it as soon as writing works again, without another keystroke.
class TestSaveFailure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void failingSaveIsShownThenRetriedUntilWritten()
    {
        TabsStore store(root());
        const QString path = DataDirectory::notePath(root(), store.activeTabID());
        QSignalSpy status(&store, &TabsStore::saveFailureChanged);
        const QString big(64 * 1024, u'x');
        store.setActiveText(big);
        {
            FileSizeLimit fullDisk(8 * 1024);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*"));
            store.flush();
            QCOMPARE(store.saveFailure(), systemWords(EFBIG));
            QCOMPARE(status.size(), 1);
            QCOMPARE(store.unsavedTabIDs(), QList<QUuid> { store.activeTabID() });
            QVERIFY(!QFile::exists(path));
        }
        // No edit, no flush from outside: the retry writes the note once the disk takes it.
        QVERIFY(status.wait(NoteWriter::saveRetryIntervalMs * 2));
        QCOMPARE(store.saveFailure(), QString());
        QCOMPARE(readBytes(path), big.toUtf8());
        QVERIFY(store.unsavedTabIDs().isEmpty());
    }

    void descriptorsRunningOutIsAFailedSave()
    {
        TabsStore store(root());
        const QString path = DataDirectory::notePath(root(), store.activeTabID());
        store.setActiveText(QStringLiteral("typed while the socket was flooded"));
        {
            DescriptorLimit exhausted;
            // The note alone: the manifest on disk already lists the tab as it stands.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*"));
            store.flush();
        }
        QVERIFY2(
            store.saveFailure().contains(systemWords(EMFILE)), qPrintable(store.saveFailure()));
        QCOMPARE(store.unsavedTabIDs(), QList<QUuid> { store.activeTabID() });
        store.flush();
        QCOMPARE(store.saveFailure(), QString());
        QCOMPARE(readBytes(path), QByteArray("typed while the socket was flooded"));
    }

    void closingNeverDropsText_data()
    {
        QTest::addColumn<int>("tabCount");
        QTest::addColumn<QStringList>("failedFiles");
        QTest::newRow("one of several") << 3 << QStringList { "notes", "trash" };
        // The only tab is emptied, not closed: its note file is not written then.
        QTest::newRow("the only tab") << 1 << QStringList { "trash" };
    }

    // Neither the note nor an archive copy can be written: the tab and its text stay.
    void closingNeverDropsText()
    {
        QFETCH(int, tabCount);
        QFETCH(QStringList, failedFiles);
        writeManifest(root(), manifestWithColors(QList<qint64>(tabCount, 0)));
        TabsStore store(root());
        const QUuid id = store.activeTabID();
        const QString text = QStringLiteral("nothing may lose this ") + QString(80000, u'n');
        store.setActiveText(text);
        {
            FileSizeLimit fullDisk(37 * 1024);
            for (const QString &folder : failedFiles) {
                QTest::ignoreMessage(
                    QtWarningMsg, QRegularExpression("could not save .*/" + folder + "/"));
            }
            store.close(id);
        }
        QCOMPARE(store.tabIDs().size(), tabCount);
        QCOMPARE(store.activeTabID(), id);
        QCOMPARE(store.text(id), text);
        QCOMPARE(store.saveFailure(), systemWords(EFBIG));

        store.close(id);
        QCOMPARE(store.saveFailure(), QString());
        const QStringList archived = filesIn(DataDirectory::archiveFolder(root()));
        QCOMPARE(archived.size(), 1);
        QCOMPARE(readBytes(DataDirectory::archiveFolder(root()) + u'/' + archived.first()),
            text.toUtf8());
        QCOMPARE(store.tabIDs().size(), tabCount == 1 ? 1 : tabCount - 1);
    }

    // A saved note moves into the archive by a rename, which needs no free space.
    void closingASavedNoteNeedsNoSpace()
    {
        writeManifest(root(), manifestWithColors({ 0, 1 }));
        TabsStore store(root());
        const QUuid id = store.activeTabID();
        const QByteArray text(80000, 's');
        store.setActiveText(QString::fromLatin1(text));
        store.flush();
        {
            FileSizeLimit fullDisk(4 * 1024);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*"));
            store.close(id);
        }
        QCOMPARE(store.tabIDs().size(), 1);
        QCOMPARE(readBytes(DataDirectory::archivePath(root(), id)), text);
        QCOMPARE(store.saveFailure(), QString());
    }

    // A first start writes its manifest while loading: a failure there is shown and retried
    // from the start, before any edit.
    void startThatCannotWriteItsManifestSaysSo()
    {
        std::optional<TabsStore> store;
        {
            FileSizeLimit fullDisk(16);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*manifest"));
            store.emplace(root());
        }
        QCOMPARE(store->saveFailure(), systemWords(EFBIG));
        QVERIFY(!QFile::exists(DataDirectory::manifestPath(root())));
        QSignalSpy status(&*store, &TabsStore::saveFailureChanged);
        QVERIFY(status.wait(NoteWriter::saveRetryIntervalMs * 2));
        QCOMPARE(store->saveFailure(), QString());
        QCOMPARE(readManifest(root()).value("tabs").toArray().size(), 8);
    }

private:
    QString root() const { return m_dir->path(); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestSaveFailure)
#include "tst_savefailure.moc"
