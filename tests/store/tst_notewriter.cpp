#include "store/notewriter.h"

#include "store/datadirectory.h"
#include "storetestsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTest;

namespace {

// The model side of the writer as plain data: what a test puts in is what the writer reads.
class Notes final : public NoteSource {
public:
    std::optional<QString> noteText(const QUuid &id) const override
    {
        const auto found = contents.texts.constFind(id);
        return found == contents.texts.constEnd() ? std::nullopt : std::optional(found->toString());
    }
    // As the model hands them over: no copy, and the hook runs once a save has taken its texts.
    std::optional<TextSnapshot> noteSnapshot(const QUuid &id) const override
    {
        const auto found = contents.texts.constFind(id);
        if (found == contents.texts.constEnd()) {
            return std::nullopt;
        }
        const TextSnapshot snapshot = found->snapshot();
        if (afterSnapshot) {
            afterSnapshot();
        }
        return snapshot;
    }
    Manifest manifest() const override { return contents.manifest(); }

    StoreContents contents;
    std::function<void()> afterSnapshot;
};

} // namespace

class TestNoteWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void autosaveIsTrailingDebounce();
    void steadyTypingIsSavedWithoutAPause();
    void flushCancelsPendingAutosave();
    void flushWithNothingDirtyWritesManifestOnly();
    void writesTheTextAsItIsWhenItWrites();
    void closedNoteIsNeitherWrittenNorKeptDirty();
    void noteFilesAreReplacedWhole();
    void failedNoteWriteStaysDirtyAndIsReportedOnce();
    void typingDuringASaveIsWrittenByTheNext();
    void flushWaitsForARunningSave();

private:
    QString root() const { return m_dir->path(); }
    QString noteFile(const QUuid &id) const { return DataDirectory::notePath(root(), id); }
    QUuid firstTab() const { return m_notes.contents.tabIDs.first(); }
    void setText(const QUuid &id, const QString &text) { m_notes.contents.texts[id] = text; }

    std::unique_ptr<QTemporaryDir> m_dir;
    Notes m_notes;
    std::unique_ptr<NoteWriter> m_writer;
};

void TestNoteWriter::init()
{
    m_writer.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    m_writer = std::make_unique<NoteWriter>(root(), m_notes);
    m_notes.contents = m_writer->load();
}

// Keys 0.1 s apart never give the debounce its pause: the note still reaches the disk within
// the longest wait, not only after the typing stops (or never, on a crash).
void TestNoteWriter::steadyTypingIsSavedWithoutAPause()
{
    const QString path = noteFile(firstTab());
    QElapsedTimer typing;
    typing.start();
    int keys = 0;
    while (!QFile::exists(path) && typing.elapsed() < NoteWriter::longestUnsavedMs * 3) {
        setText(firstTab(), QString::number(++keys));
        m_writer->noteChanged(firstTab());
        QTest::qWait(NoteWriter::autosaveDelayMs / 5);
    }
    QVERIFY2(QFile::exists(path), "typing without a pause was never saved");
    QVERIFY2(keys > NoteWriter::longestUnsavedMs / (NoteWriter::autosaveDelayMs / 5) / 2,
        qPrintable(QString::number(keys)));
}

void TestNoteWriter::autosaveIsTrailingDebounce()
{
    const QString path = noteFile(firstTab());
    QSignalSpy flushed(m_writer.get(), &NoteWriter::flushed);
    // The 0.1 s spacing is the behaviour under test, so these waits are real time.
    for (int i = 1; i <= 10; ++i) {
        setText(firstTab(), QString::number(i));
        m_writer->noteChanged(firstTab());
        if (i < 10) {
            QTest::qWait(NoteWriter::autosaveDelayMs / 5);
        }
    }
    QElapsedTimer sinceLast;
    sinceLast.start();
    QCOMPARE(flushed.count(), 0);
    QVERIFY(!QFile::exists(path));
    QVERIFY(flushed.wait(NoteWriter::autosaveDelayMs * 4));
    QVERIFY2(sinceLast.elapsed() >= NoteWriter::autosaveDelayMs - 20,
        qPrintable(QString::number(sinceLast.elapsed())));
    QCOMPARE(readBytes(path), QByteArray("10"));
    // One flush for the whole burst: nothing else is waiting to be written.
    QVERIFY(!m_writer->hasPendingAutosave());
    QVERIFY(m_writer->isOnDisk(firstTab(), true));
}

void TestNoteWriter::flushCancelsPendingAutosave()
{
    QSignalSpy flushed(m_writer.get(), &NoteWriter::flushed);
    setText(firstTab(), QStringLiteral("now"));
    m_writer->noteChanged(firstTab());
    QVERIFY(m_writer->hasPendingAutosave());
    m_writer->flush();
    QCOMPARE(readBytes(noteFile(firstTab())), QByteArray("now"));
    QCOMPARE(flushed.count(), 1);
    QVERIFY(!m_writer->hasPendingAutosave());
}

void TestNoteWriter::flushWithNothingDirtyWritesManifestOnly()
{
    QFile::remove(DataDirectory::manifestPath(root()));
    m_writer->flush();
    QCOMPARE(readManifest(root()).value("tabs").toArray().size(), 8);
    QVERIFY(filesIn(DataDirectory::notesFolder(root())).isEmpty());
}

// The writer copies nothing at an edit: it reads the text at the moment it writes.
void TestNoteWriter::writesTheTextAsItIsWhenItWrites()
{
    setText(firstTab(), QStringLiteral("first draft"));
    m_writer->noteChanged(firstTab());
    setText(firstTab(), QStringLiteral("second draft"));
    m_writer->flush();
    QCOMPARE(readBytes(noteFile(firstTab())), QByteArray("second draft"));
}

void TestNoteWriter::closedNoteIsNeitherWrittenNorKeptDirty()
{
    const QUuid gone = firstTab();
    setText(gone, QStringLiteral("typed, then the tab went"));
    m_writer->noteChanged(gone);
    m_notes.contents.texts.remove(gone);
    m_writer->flush();
    QVERIFY(!QFile::exists(noteFile(gone)));
    QVERIFY(m_writer->isOnDisk(gone, false));
    QCOMPARE(m_writer->saveFailure(), QString());
}

void TestNoteWriter::noteFilesAreReplacedWhole()
{
    const QString path = noteFile(firstTab());
    setText(firstTab(), QString(5000, u'a'));
    m_writer->noteChanged(firstTab());
    m_writer->flush();
    setText(firstTab(), QStringLiteral("short \u00e9"));
    m_writer->noteChanged(firstTab());
    m_writer->flush();
    QCOMPARE(readBytes(path), QStringLiteral("short \u00e9").toUtf8());
    QCOMPARE(
        filesIn(DataDirectory::notesFolder(root())), QStringList { QFileInfo(path).fileName() });
    QCOMPARE(filesIn(root()), QStringList { "manifest.json" });
}

void TestNoteWriter::failedNoteWriteStaysDirtyAndIsReportedOnce()
{
    const QString path = noteFile(firstTab());
    setText(firstTab(), QStringLiteral("good"));
    m_writer->noteChanged(firstTab());
    m_writer->flush();
    const QByteArray big(64 * 1024, 'x');
    setText(firstTab(), QString::fromLatin1(big));
    m_writer->noteChanged(firstTab());
    {
        // Smaller than the note, larger than the manifest: only the note fails.
        FileSizeLimit fullDisk(8 * 1024);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save .*" + path));
        QTest::failOnWarning(QRegularExpression("could not save"));
        m_writer->flush();
        m_writer->flush();
        QCOMPARE(readBytes(path), QByteArray("good"));
        QVERIFY(!m_writer->saveFailure().isEmpty());
        QVERIFY(!m_writer->isOnDisk(firstTab(), true));
    }
    QCOMPARE(
        filesIn(DataDirectory::notesFolder(root())), QStringList { QFileInfo(path).fileName() });
    m_writer->flush();
    QCOMPARE(readBytes(path), big);
    QCOMPARE(m_writer->saveFailure(), QString());
    QVERIFY(m_writer->isOnDisk(firstTab(), true));
}

void TestNoteWriter::typingDuringASaveIsWrittenByTheNext()
{
    EditableText &text = m_notes.contents.texts[firstTab()];
    text = QStringLiteral("saved first");
    text.replace(5, 0, QStringLiteral(" ")); // a gap is open, as while typing
    bool saving = false;
    m_notes.afterSnapshot = [&saving] { saving = true; };
    m_writer->noteChanged(firstTab());
    QSignalSpy flushed(m_writer.get(), &NoteWriter::flushed);
    QTRY_VERIFY(saving);
    // The user types on while the save writes.
    m_notes.afterSnapshot = nullptr;
    text.replace(6, 0, QStringLiteral("and then "));
    m_writer->noteChanged(firstTab());
    // The save may be done already: its outcome is taken in on the main thread.
    QTRY_COMPARE(flushed.count(), 1);
    QCOMPARE(readBytes(noteFile(firstTab())), QByteArray("saved  first"));
    QVERIFY(!m_writer->isOnDisk(firstTab(), true));
    QVERIFY(m_writer->hasPendingAutosave());
    QTRY_COMPARE_WITH_TIMEOUT(flushed.count(), 2, NoteWriter::autosaveDelayMs * 4);
    QCOMPARE(readBytes(noteFile(firstTab())), QByteArray("saved and then  first"));
    QVERIFY(m_writer->isOnDisk(firstTab(), true));
}

void TestNoteWriter::flushWaitsForARunningSave()
{
    setText(firstTab(), QString(2'000'000, u'x'));
    bool saving = false;
    m_notes.afterSnapshot = [&saving] { saving = true; };
    m_writer->noteChanged(firstTab());
    QTRY_VERIFY(saving);
    m_notes.afterSnapshot = nullptr;
    setText(firstTab(), QStringLiteral("the last words before quitting"));
    m_writer->noteChanged(firstTab());
    // As the quit path flushes: the save in progress first, then what changed since.
    m_writer->flush();
    QCOMPARE(readBytes(noteFile(firstTab())), QByteArray("the last words before quitting"));
    QVERIFY(m_writer->isOnDisk(firstTab(), true));
    QVERIFY(!m_writer->hasPendingAutosave());
}

QTEST_GUILESS_MAIN(TestNoteWriter)
#include "tst_notewriter.moc"
