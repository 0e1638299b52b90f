/*
 * Checks, on real files in a temporary folder, which archive entries are listed as notes, in what
 * order, and which files a deletion removes. Each test writes files with chosen modification times
 * into the trash folder, lists it, and compares identifiers, texts or states. Setup makes a new
 * folder before each test function and data row, so no files carry over between them. Several
 * cases rely on Unix features such as links, named pipes and permissions, and one on the proc file
 * system.
 */
#include "store/notearchive.h"
#include "store/notefile.h"
#include "store/syncnames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestNoteArchive : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this pair around each test function, and around each row of one that has data.
    void init();
    void cleanup();
    void whichFilesAreListed_data();
    void whichFilesAreListed();
    void tooLargeFileIsListedUnread();
    void entriesThatAreNoReadableFiles_data();
    void entriesThatAreNoReadableFiles();
    void linkToFileIsRead();
    void newestFirstByModificationTime();
    void missingFolderListsNothing();
    void listedAgainReadsOnlyWhatChanged();
    void thousandsOfFiles();
    void eraseRemovesEveryCopyInTrashOnly();
    void eraseInMissingFolderDoesNothing();

private:
    QString archivePath(const QString &name = {}) const;
    // The checks inside end this helper and not its caller, so a test carries on after a failed
    // write, though it is marked as failed.
    void write(const QString &path, const QByteArray &bytes, const QDateTime &modified = {});
    QList<QUuid> listedIDs() const;

    // Owns the folder on disk; destroying the object deletes the folder with all it holds.
    std::unique_ptr<QTemporaryDir> m_root;
};

namespace {

const QString firstID = u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_qs;
const QString secondID = u"A3BB189E-8BF9-3888-9912-ACE4E6543002"_qs;
// Long enough to be listed; a text as short as "short" would be left out, as the test with
// thousands of files shows.
const QByteArray milk = "buy oat milk";
// A fixed moment in whole seconds, so a time written to a file can be read back and compared
// exactly. It is not the Unix epoch itself.
const QDateTime epoch = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

// Pads the number to twelve digits: 7 gives 00000000-0000-4000-8000-000000000007.txt. Names
// therefore sort as their numbers do.
QString uuidName(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1.txt").arg(n, 12, 10, QLatin1Char('0'));
}

}

void TestNoteArchive::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir(m_root->path()).mkpath(u"trash"_qs));
}

void TestNoteArchive::cleanup() { m_root.reset(); }

QString TestNoteArchive::archivePath(const QString &name) const
{
    // An empty name yields the trash folder itself, and a name may hold a sub-folder.
    return m_root->filePath(u"trash/"_qs + name);
}

// Writes the file and then sets its modification time, so tests never wait for the clock.
void TestNoteArchive::write(const QString &path, const QByteArray &bytes, const QDateTime &modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Buffered bytes must reach the file before its time is set; written later, on closing, they
    // would move the time to now.
    QVERIFY(file.flush());
    // Without a given time the file keeps the current one, which is later than all the fixed times
    // used here.
    if (modified.isValid()) {
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

// Keeps the order of the listing, so callers can check sorting as well as membership.
QList<QUuid> TestNoteArchive::listedIDs() const
{
    QList<QUuid> ids;
    for (const ArchivedNote &note : NoteArchive::archivedNotes(archivePath())) {
        ids.append(note.id);
    }
    return ids;
}

// AsUnreadable means that the entry is in the list but marked as holding no text, unlike No, where
// it is absent.
enum class Listed { No, AsNote, AsUnreadable };
Q_DECLARE_METATYPE(Listed)

void TestNoteArchive::whichFilesAreListed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Listed>("listed");
    QTest::newRow("upper-case identifier") << firstID + u".txt"_qs << milk << Listed::AsNote;
    QTest::newRow("lower-case identifier")
        << firstID.toLower() + u".txt"_qs << milk << Listed::AsNote;
    QTest::newRow("accented UTF-8")
        << firstID + u".txt"_qs << QByteArray("caf\xc3\xa9 au lait") << Listed::AsNote;
    // Two computers archived the note with other texts: the sync tool keeps both.
    QTest::newRow("sync tool's copy")
        << firstID + u".sync-conflict-20270103-013600-RNU4ABT.txt"_qs << milk << Listed::AsNote;
    // The extension is matched by case, although the identifier before it is not.
    QTest::newRow("upper-case extension") << firstID + u".TXT"_qs << milk << Listed::No;
    QTest::newRow("other extension") << firstID + u".md"_qs << milk << Listed::No;
    QTest::newRow("no extension") << firstID << milk << Listed::No;
    QTest::newRow("two extensions") << firstID + u".txt.bak"_qs << milk << Listed::No;
    QTest::newRow("name is no identifier") << u"groceries.txt"_qs << milk << Listed::No;
    // QUuid would parse this form, so a name that parses is not enough for a file to be listed.
    QTest::newRow("identifier in braces") << u'{' + firstID + u"}.txt"_qs << milk << Listed::No;
    // Works on a copy, since remove changes the string it is called on.
    QTest::newRow("identifier without dashes")
        << QString(firstID).remove(u'-') + u".txt"_qs << milk << Listed::No;
    QTest::newRow("hidden file") << u'.' + firstID + u".txt"_qs << milk << Listed::No;
    // Files that hold no text to show: listed, for the user to open elsewhere.
    QTest::newRow("invalid byte") << firstID + u".txt"_qs << QByteArray("buy oat milk \xff")
                                  << Listed::AsUnreadable;
    // The last byte announces a two-byte letter whose second byte never comes.
    QTest::newRow("cut-off sequence")
        << firstID + u".txt"_qs << QByteArray("buy oat milk \xc3") << Listed::AsUnreadable;
    QTest::newRow("overlong encoding")
        << firstID + u".txt"_qs << QByteArray("buy oat milk \xc0\xaf") << Listed::AsUnreadable;
    // These three bytes would decode to U+D800, half of a surrogate pair, which UTF-8 does not
    // allow.
    QTest::newRow("encoded surrogate")
        << firstID + u".txt"_qs << QByteArray("buy oat milk \xed\xa0\x80") << Listed::AsUnreadable;
    // The literal is split because the b after \xfe would be read as another hex digit. The
    // length, two bytes of mark and eight of text, is given because the zero bytes would otherwise
    // end the array early.
    QTest::newRow("UTF-16") << firstID + u".txt"_qs
                            << QByteArray("\xff\xfe"
                                          "b\0u\0y\0 \0",
                                   10)
                            << Listed::AsUnreadable;
    // A short text is left out of the list, but a file that cannot be decoded is listed whatever
    // its length.
    QTest::newRow("too short, but no text")
        << firstID + u".txt"_qs << QByteArray("\xff") << Listed::AsUnreadable;
}

void TestNoteArchive::whichFilesAreListed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(Listed, listed);
    write(archivePath(name), content, epoch);
    const QList<ArchivedNote> notes = NoteArchive::archivedNotes(archivePath());
    QCOMPARE(notes.size(), listed == Listed::No ? 0 : 1);
    if (listed == Listed::No) {
        return;
    }
    // A copy's entry is a note of its own, beside the one it was set aside from.
    QCOMPARE(notes[0].id,
        SyncNames::conflictCopyOf(name) ? SyncNames::adoptedID(name, content)
                                        : QUuid::fromString(firstID));
    // The time of closing is the file's modification time.
    QCOMPARE(notes[0].closed, epoch);
    if (listed == Listed::AsNote) {
        QCOMPARE(notes[0].text, QString::fromUtf8(content));
        QCOMPARE(notes[0].unreadable, ArchivedNote::Unreadable::No);
    } else {
        QCOMPARE(notes[0].unreadable, ArchivedNote::Unreadable::NotText);
        QCOMPARE(notes[0].path, archivePath(name));
        // Deleting it removes that file alone.
        write(archivePath(secondID + u".txt"_qs), content, epoch);
        // The second file holds the same bytes and must survive: an unreadable note has no text to
        // match copies by, so just its own path is deleted.
        NoteArchive::deleteFromArchive(archivePath(), notes[0]);
        QVERIFY(!QFile::exists(archivePath(name)));
        QVERIFY(QFile::exists(archivePath(secondID + u".txt"_qs)));
    }
}

// A file larger than a note may be is listed, as too large, without being read.
void TestNoteArchive::tooLargeFileIsListedUnread()
{
    QFile file(archivePath(firstID + u".txt"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Growing the file by resizing puts it one byte past the limit without writing that many
    // bytes.
    QVERIFY(file.resize(NoteFile::maximumBytes + 1));
    file.close();
    const QList<ArchivedNote> notes = NoteArchive::archivedNotes(archivePath());
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0].unreadable, ArchivedNote::Unreadable::TooLarge);
    QCOMPARE(notes[0].text, QString());
}

void TestNoteArchive::entriesThatAreNoReadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("sub-folder") << u"folder"_qs;
    QTest::newRow("dangling link") << u"dangling"_qs;
    QTest::newRow("link to a folder") << u"folderLink"_qs;
    // Opening a pipe to read normally waits for a writer, and none comes here, so a reader that
    // simply opened it would hang the test.
    QTest::newRow("named pipe") << u"fifo"_qs;
    QTest::newRow("file without read permission") << u"unreadable"_qs;
    QTest::newRow("file whose reading fails") << u"readError"_qs;
}

// Each odd entry sits beside one good file, which alone is listed.
void TestNoteArchive::entriesThatAreNoReadableFiles()
{
    QFETCH(QString, kind);
    const QString odd = archivePath(firstID + u".txt"_qs);
    if (kind == u"folder") {
        QVERIFY(QDir().mkpath(odd));
        // A valid note inside the folder shows that the listing does not descend into it.
        write(odd + u"/"_qs + secondID + u".txt"_qs, milk);
    } else if (kind == u"dangling") {
        // The target is never created.
        QVERIFY(QFile::link(m_root->filePath(u"gone.txt"_qs), odd));
    } else if (kind == u"folderLink") {
        QVERIFY(QFile::link(m_root->path(), odd));
    } else if (kind == u"fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
    } else if (kind == u"readError") {
        // Opens as a regular file, even for root, but reading from offset 0 fails.
        QVERIFY(QFile::link(u"/proc/self/mem"_qs, odd));
    } else if (kind == u"unreadable") {
        // Root ignores permission bits, so the file would be readable and the row would prove
        // nothing.
        if (geteuid() == 0) {
            QSKIP("root reads a file whatever its permissions");
        }
        write(odd, milk);
        // Permissions go last, as the file could not be opened for writing without them.
        QVERIFY(QFile::setPermissions(odd, {}));
    }
    write(archivePath(secondID + u".txt"_qs), "bake rye bread");
    QCOMPARE(listedIDs(), QList<QUuid> { QUuid::fromString(secondID) });
}

void TestNoteArchive::linkToFileIsRead()
{
    const QString outside = m_root->filePath(u"outside.txt"_qs);
    write(outside, milk, epoch);
    QVERIFY(QFile::link(outside, archivePath(firstID + u".txt"_qs)));
    const QList<ArchivedNote> notes = NoteArchive::archivedNotes(archivePath());
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0].text, QString::fromUtf8(milk));
    // The time is that of the target, set by the write above, and not that of the link, which was
    // made just now.
    QCOMPARE(notes[0].closed, epoch);
}

void TestNoteArchive::newestFirstByModificationTime()
{
    write(archivePath(uuidName(1)), "oldest of all notes", epoch.addSecs(-300));
    write(archivePath(uuidName(2)), "newest of all notes", epoch);
    // Files 4 and 3 share one time and are written in reverse, so the order of creation cannot be
    // what puts 3 before 4.
    write(archivePath(uuidName(4)), "second tie in order", epoch.addSecs(-100));
    write(archivePath(uuidName(3)), "first tie in order", epoch.addSecs(-100));
    write(archivePath(uuidName(5)), "older copy of notes", epoch.addSecs(-400));
    // Equal to file 5 once the white space around it is dropped. This one is newer, so it is
    // listed and file 5 is not.
    write(archivePath(uuidName(6)), "\n older copy of notes \n", epoch.addSecs(-200));
    QList<QUuid> expected;
    for (int n : { 2, 3, 4, 6, 1 }) {
        // Cuts off ".txt". The temporary name lives until the end of the full expression, so the
        // view into it stays valid.
        expected.append(QUuid::fromString(QStringView(uuidName(n)).chopped(4)));
    }
    QCOMPARE(listedIDs(), expected);
}

void TestNoteArchive::missingFolderListsNothing()
{
    QVERIFY(NoteArchive::archivedNotes(m_root->filePath(u"nowhere"_qs)).isEmpty());
    // A path that names a file instead of a folder must also give an empty list.
    write(m_root->filePath(u"plain-file"_qs), milk);
    QVERIFY(NoteArchive::archivedNotes(m_root->filePath(u"plain-file"_qs)).isEmpty());
}

// A reader kept between listings (which reads again only files whose stamp changed) shows every
// change made to the folder since.
void TestNoteArchive::listedAgainReadsOnlyWhatChanged()
{
    NoteArchive::Reader reader;
    // Captures the reader by reference, so each call lists with what the reader remembers from the
    // calls before.
    const auto texts = [&] {
        QStringList listed;
        for (const ArchivedNote &note : reader.archivedNotes(archivePath())) {
            listed.append(note.text);
        }
        return listed;
    };
    write(archivePath(firstID + u".txt"_qs), "the first closed note", epoch);
    write(archivePath(secondID + u".txt"_qs), "the second closed note", epoch.addSecs(60));
    QCOMPARE(texts(), QStringList({ "the second closed note", "the first closed note" }));
    // Rewritten in place, same size, a later time; a third note arrives.
    write(archivePath(firstID + u".txt"_qs), "the FIRST closed note", epoch.addSecs(120));
    write(archivePath(uuidName(3)), "a third closed note here", epoch.addSecs(30));
    // Newest first by the offsets 120, 60 and 30 seconds. The rewritten note moves from last to
    // first, and its new text must show although its size did not change.
    QCOMPARE(texts(),
        QStringList(
            { "the FIRST closed note", "the second closed note", "a third closed note here" }));
    // A file that is gone must also vanish from what the reader remembers.
    QVERIFY(QFile::remove(archivePath(secondID + u".txt"_qs)));
    QCOMPARE(texts(), QStringList({ "the FIRST closed note", "a third closed note here" }));
}

// Every third file holds a text listed before, every fifth is too short, every seventh has
// an upper-case extension; the rest are listed, newest first.
void TestNoteArchive::thousandsOfFiles()
{
    constexpr int fileCount = 3000;
    QList<QUuid> expected;
    for (int n = 0; n < fileCount; ++n) {
        QString name = uuidName(n);
        const bool copy = n % 3 == 2;
        const bool tooShort = n % 5 == 4;
        if (n % 7 == 6) {
            name.replace(u".txt"_qs, u".TXT"_qs);
        }
        // Being short comes before being a copy: number 14 is both and holds "short". A copy
        // repeats the text of the number before it, which is never a copy itself.
        const QByteArray text = tooShort ? QByteArray("short")
            : copy                       ? "note number " + QByteArray::number(n - 1)
                                         : "note number " + QByteArray::number(n);
        // Each file is one second older than the one before, so the loop meets them newest first
        // and the expected list needs no sorting.
        write(archivePath(name), text, epoch.addSecs(-n));
        // A copy is hidden just when its original is listed. Number 2 repeats 1 and is dropped; 5
        // repeats 4, but 4 is too short, so 5 is listed; 56 repeats 55, whose extension is
        // upper-case, so 56 is listed too.
        const bool olderCopyOfListed = copy && (n - 1) % 7 != 6 && (n - 1) % 5 != 4;
        if (!tooShort && n % 7 != 6 && !olderCopyOfListed) {
            expected.append(QUuid::fromString(QStringView(name).chopped(4)));
        }
    }
    QCOMPARE(listedIDs(), expected);
}

void TestNoteArchive::eraseRemovesEveryCopyInTrashOnly()
{
    QVERIFY(QDir(m_root->path()).mkpath(u"notes"_qs));
    QVERIFY(QDir().mkpath(archivePath(u"sub"_qs)));
    // A note outside the trash with the same identifier and text, which must survive the deletion.
    const QString outside = m_root->filePath(u"notes/"_qs + firstID + u".txt"_qs);
    // Copies are matched by text, so these go whatever their names are, even one that is no
    // identifier and is never listed.
    const QStringList erased { firstID + u".txt"_qs, secondID + u".txt"_qs, u"copy.txt"_qs,
        uuidName(1), u"link.txt"_qs };
    // Each of these differs in one respect: extension, bytes that are no text, one more letter, a
    // hidden name, or a place in a sub-folder.
    const QStringList kept { firstID + u".TXT"_qs, uuidName(2), uuidName(3), u".hidden.txt"_qs,
        u"sub/"_qs + uuidName(4), u"copy.md"_qs };
    write(archivePath(firstID + u".txt"_qs), "caf\xc3\xa9 au lait", epoch);
    write(archivePath(secondID + u".txt"_qs), "\n\n  caf\xc3\xa9 au lait\n", epoch.addSecs(-10));
    write(archivePath(u"copy.txt"_qs), "caf\xc3\xa9 au lait");
    // Spells the accented letter as e followed by a combining accent. It is the same text in
    // another Unicode form and must count as a copy.
    write(archivePath(uuidName(1)), "cafe\xcc\x81 au lait", epoch.addSecs(-20));
    write(outside, "caf\xc3\xa9 au lait");
    QVERIFY(QFile::link(outside, archivePath(u"link.txt"_qs)));
    write(archivePath(firstID + u".TXT"_qs), "caf\xc3\xa9 au lait");
    write(archivePath(uuidName(2)), "caf\xc3\xa9 au lait \xff");
    write(archivePath(uuidName(3)), "caf\xc3\xa9 au laits", epoch.addSecs(-30));
    write(archivePath(u".hidden.txt"_qs), "caf\xc3\xa9 au lait");
    write(archivePath(u"sub/"_qs + uuidName(4)), "caf\xc3\xa9 au lait");
    write(archivePath(u"copy.md"_qs), "caf\xc3\xa9 au lait");

    const QList<ArchivedNote> before = NoteArchive::archivedNotes(archivePath());
    // The text, the one that differs, and the file that is no text.
    QCOMPARE(before.size(), 3);
    // Looked up by identifier, since the unreadable file carries the current time and the position
    // of this note is not fixed.
    const auto erasedNote = std::find_if(before.begin(), before.end(),
        [](const ArchivedNote &note) { return note.id == QUuid::fromString(firstID); });
    QVERIFY(erasedNote != before.end());
    NoteArchive::deleteFromArchive(archivePath(), *erasedNote);

    for (const QString &name : erased) {
        // A link whose target is gone also counts as not existing, so the link itself is checked
        // for first.
        QVERIFY2(!QFileInfo(archivePath(name)).isSymLink(), qPrintable(name));
        QVERIFY2(!QFileInfo::exists(archivePath(name)), qPrintable(name));
    }
    for (const QString &name : kept) {
        QVERIFY2(QFileInfo::exists(archivePath(name)), qPrintable(name));
    }
    // Deleting the link must not reach through to its target.
    QVERIFY(QFileInfo::exists(outside));
    QList<QUuid> left = listedIDs();
    // Both lists are sorted because this check is about which notes remain, not their order.
    std::sort(left.begin(), left.end());
    QList<QUuid> expected { QUuid::fromString(QStringView(uuidName(2)).chopped(4)),
        QUuid::fromString(QStringView(uuidName(3)).chopped(4)) };
    std::sort(expected.begin(), expected.end());
    QCOMPARE(left, expected);
}

void TestNoteArchive::eraseInMissingFolderDoesNothing()
{
    // Built by hand, as no listing of a missing folder could supply a note.
    const ArchivedNote note { QUuid::fromString(firstID), u"buy"_qs, epoch, QString::fromUtf8(milk),
        {}, {} };
    NoteArchive::deleteFromArchive(m_root->filePath(u"nowhere"_qs), note);
    // The call must not create the folder either.
    QVERIFY(!QFileInfo::exists(m_root->filePath(u"nowhere"_qs)));
}

QTEST_GUILESS_MAIN(TestNoteArchive)
#include "tst_notearchive.moc"
