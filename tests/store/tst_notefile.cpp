#include "store/notefile.h"
#include "store/tabsstore.h"

#include "storetestsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace StoreTest;

// A note file made on another system keeps its byte-order mark and its CR LF line ends when the
// note is edited here; in memory its lines end in LF, as the editor's do.
class TestNoteFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A long file is decoded into a buffer with room to edit; it must read as a short one does.
    void readsAsUtf8Text_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isText");
        struct Case {
            const char *name;
            QByteArray file;
            QString text;
            bool isText;
        };
        const QList<Case> cases {
            { "ASCII", "a\nb", "a\nb", true },
            { "letters of two and three bytes", "\xc3\xa9 \xe2\x82\xac", QStringLiteral("\u00e9 \u20ac"), true },
            { "a face of four bytes", "\xf0\x9f\x98\x80", QStringLiteral("\U0001F600"), true },
            { "byte-order mark", "\xef\xbb\xbf"
                                  "a",
                "a", true },
            { "CR LF", "a\r\nb\r\n", "a\nb\n", true },
            { "a replacement character written as such", "a\xef\xbf\xbd", QStringLiteral("a\ufffd"), true },
            { "an invalid byte", "a\xff b", {}, false },
            { "an unfinished letter at the end", "a\xe2\x82", {}, false },
            { "an encoded surrogate", "a\xed\xa0\x80", {}, false },
        };
        // Far past the size from which a file is read with room to edit.
        const qsizetype padding = 200 * 1024;
        for (const Case &row : cases) {
            QTest::addRow("%s", row.name) << row.file << row.text << row.isText;
            const qsizetype at = row.file.startsWith("\xef\xbb\xbf") ? 3 : 0;
            QTest::addRow("%s, long", row.name)
                << QByteArray(row.file).insert(at, QByteArray(padding, 'x'))
                << (row.isText ? QString(padding, u'x') + row.text : QString()) << row.isText;
        }
    }

    void readsAsUtf8Text()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(bool, isText);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("note.txt"));
        writeBytes(path, file);
        QByteArray scratch;
        const NoteFile::Contents contents = NoteFile::read(path, scratch);
        QCOMPARE(contents.status == NoteFile::Status::Text, isText);
        if (isText) {
            QCOMPARE(contents.text, text);
        } else {
            QCOMPARE(contents.unreadable, NoteFile::Unreadable::NotText);
        }
    }

    // The flush writes on this thread, the autosave from the writer thread: both keep it.
    void keepsTheFileFormatAcrossEdits_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QByteArray>("afterEdit");
        QTest::addColumn<bool>("byAutosave");
        struct Case {
            const char *name;
            QByteArray file;
            QString loaded;
            QByteArray afterEdit;
        };
        const QList<Case> cases {
            { "LF", "a\nb", "a\nb", "a\nb\nc" },
            { "CR LF", "a\r\nb\r\n", "a\nb\n", "a\r\nb\r\nc" },
            { "byte-order mark",
                "\xef\xbb\xbf"
                "a\nb",
                "a\nb",
                "\xef\xbb\xbf"
                "a\nb\nc" },
            { "byte-order mark and CR LF",
                "\xef\xbb\xbf"
                "a\r\nb",
                "a\nb",
                "\xef\xbb\xbf"
                "a\r\nb\r\nc" },
            // Longer than the parts a save encodes and hashes at a time.
            { "byte-order mark and CR LF, long",
                "\xef\xbb\xbf" + QByteArray("line\r\n").repeated(20000),
                QString("line\n").repeated(20000),
                "\xef\xbb\xbf" + QByteArray("line\r\n").repeated(20000) + "c" },
            // Neither convention is the file's: its text is taken as it is.
            { "mixed line ends", "a\r\nb\n", "a\r\nb\n", "a\r\nb\nc" },
        };
        for (const bool byAutosave : { false, true }) {
            for (const Case &row : cases) {
                QTest::addRow("%s, %s", row.name, byAutosave ? "autosave" : "flush")
                    << row.file << row.loaded << row.afterEdit << byAutosave;
            }
        }
    }

    void keepsTheFileFormatAcrossEdits()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, loaded);
        QFETCH(QByteArray, afterEdit);
        QFETCH(bool, byAutosave);
        QTemporaryDir dir;
        const Manifest manifest = manifestWithColors({ 0 });
        writeManifest(dir.path(), manifest);
        const QUuid id = manifest.tabs.first().id;
        const QString path = DataDirectory::notePath(dir.path(), id);
        writeBytes(path, file);

        TabsStore store(dir.path());
        QCOMPARE(store.text(id), loaded);
        store.setActiveText(loaded.endsWith('\n') ? loaded + "c" : loaded + "\nc");
        if (byAutosave) {
            QTRY_COMPARE(readBytes(path), afterEdit);
        } else {
            store.flush();
            QCOMPARE(readBytes(path), afterEdit);
        }
    }

    // What a note may grow to: its file, in any format it keeps, within the size a start reads.
    void editFitsTheFileLimit_data()
    {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<qsizetype>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("fits");
        // Three bytes are kept for a byte-order mark.
        const qsizetype room = NoteFile::maximumBytes - 3;
        QTest::newRow("a short note") << qsizetype(3) << "a" << qsizetype(0) << "b" << true;
        QTest::newRow("up to the last byte") << room - 1 << "a" << qsizetype(0) << "b" << true;
        QTest::newRow("one byte past") << room << "a" << qsizetype(0) << "b" << false;
        QTest::newRow("a selection replaced frees room")
            << room << "a" << qsizetype(2) << "bc" << true;
        QTest::newRow("two-byte letters") << room / 2 + 1 << "\u00e9" << qsizetype(0) << "b" << false;
        QTest::newRow("line feeds may become CR LF") << room / 2 + 1 << "\n"
                                                     << qsizetype(0) << "b" << false;
    }

    void editFitsTheFileLimit()
    {
        QFETCH(qsizetype, length);
        QFETCH(QString, unit);
        QFETCH(qsizetype, removed);
        QFETCH(QString, inserted);
        QFETCH(bool, fits);
        const QString text = unit.repeated(length / unit.size());
        QCOMPARE(NoteFile::editFits(text, text.size() - removed, removed, inserted), fits);
    }

    void newNotesAreWrittenWithLineFeedsAndNoMark()
    {
        QTemporaryDir dir;
        TabsStore store(dir.path());
        store.setActiveText("one\ntwo");
        store.flush();
        QCOMPARE(readBytes(DataDirectory::notePath(dir.path(), store.activeTabID())),
            QByteArray("one\ntwo"));
    }
};

QTEST_GUILESS_MAIN(TestNoteFile)
#include "tst_notefile.moc"
