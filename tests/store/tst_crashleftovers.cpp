#include "store/notefile.h"
#include "store/tabsstore.h"

#include "storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

using namespace StoreTest;

namespace {

void makeOlder(const QString &path)
{
    const utimbuf yesterday { ::time(nullptr) - 86400, ::time(nullptr) - 86400 };
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &yesterday), 0);
}

} // namespace

// What a process killed with SIGKILL leaves in the data folder, as the next start finds it.
class TestCrashLeftovers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void staleTemporaryCopiesAreRemovedAtLoad()
    {
        writeManifest(root(), manifestWithColors({ 0 }));
        const QString note
            = DataDirectory::notesFolder(root()) + u'/' + NoteFile::fileName(QUuid::createUuid());
        const QStringList stale { DataDirectory::manifestPath(root()) + ".a1B2c3", note + ".Xy7zQ0",
            DataDirectory::archiveFolder(root()) + "/" + QFileInfo(note).fileName() + ".000aaa" };
        const QStringList kept { note + ".notours", root() + "/mine.txt.a1B2c3",
            DataDirectory::notesFolder(root()) + "/draft.json.abcdef" };
        for (const QString &path : stale + kept) {
            writeBytes(path, "half written");
            makeOlder(path);
        }
        // A copy younger than the run is another writer's, not a leftover.
        const QString fresh = DataDirectory::manifestPath(root()) + ".Fresh1";
        const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
        writeBytes(fresh, "in progress");
        QFile freshFile(fresh);
        QVERIFY(freshFile.open(QIODevice::ReadWrite));
        QVERIFY(freshFile.setFileTime(later, QFileDevice::FileModificationTime));
        freshFile.close();

        const TabsStore store(root());
        for (const QString &path : stale) {
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        }
        for (const QString &path : kept + QStringList { fresh }) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
    }

    // Killed between moving the note into the archive and writing the manifest: the tab comes
    // back empty, and its next close must not replace what the archive holds.
    void archivedTextSurvivesTheTabComingBack()
    {
        const Manifest manifest = manifestWithColors({ 0, 1 });
        writeManifest(root(), manifest);
        const QUuid id = manifest.tabs.first().id;
        writeBytes(DataDirectory::archivePath(root(), id), "archived before the kill");

        TabsStore store(root());
        QCOMPARE(store.text(id), QString());
        store.setActiveText(QStringLiteral("typed after the restart"));
        store.close(id);

        QCOMPARE(readBytes(DataDirectory::archivePath(root(), id)), "archived before the kill");
        QStringList texts;
        for (const ArchivedNote &note : store.archivedNotes()) {
            texts.append(note.text);
        }
        texts.sort();
        QCOMPARE(texts, (QStringList { "archived before the kill", "typed after the restart" }));
    }

private:
    QString root() const { return m_dir->path(); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestCrashLeftovers)
#include "tst_crashleftovers.moc"
