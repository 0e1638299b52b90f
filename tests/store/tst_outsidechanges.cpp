#include "store/notewriter.h"
#include "store/tabsstore.h"

#include "storetestsupport.h"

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

private:
    QString root() const { return m_dir->path(); }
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
