/*
 * Checks the bar that tells of trouble with saving, first as a choice of words and then as a
 * widget over a real store. The table test hands a SaveStatus to saveStatusNotice() and compares
 * the notice it gets. The other tests build a TabsStore in a temporary folder, put a BarWindow
 * over it, bring about the trouble through the file system, and then read the bar's text,
 * visibility and buttons. Expected warnings are announced before the step that prints them,
 * because QTest fails a test whose announced message never comes.
 */
#include "store/archivemodel.h"
#include "store/rescuecopy.h"
#include "store/savefailures.h"
#include "store/tabsstore.h"
#include "views/editor/savefailurebar.h"

#include "store/storetestsupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// QTest stores the values of a data column by their metatype, so both column types are declared
// before addColumn() and QFETCH use them.
Q_DECLARE_METATYPE(SaveStatus)
Q_DECLARE_METATYPE(std::optional<SaveStatusNotice>)

// The bar over a store, in a window of the panel's width.
struct BarWindow {
    explicit BarWindow(TabsStore &store)
        : bar(new SaveFailureBar(store, archive, &window))
    {
        window.resize(390, 200);
    }
    [[nodiscard]] bool shown()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // The order of these members matters. They are built from top to bottom, so the archive and
    // the window exist when the bar is given them, and they go in reverse, so the window is gone
    // before the archive that its bar was given.
    ArchiveModel archive;
    QWidget window;
    // Made with the window as its parent, which deletes it; nothing here does.
    SaveFailureBar *bar;
};

class TestSaveFailureBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a status with the one notice it should give. Read together the rows fix the
    // precedence: a read-only folder, then a failing save, a waiting rescue copy, files set aside,
    // and last a kept conflict.
    void noticeSaysWhatMatters_data()
    {
        using Actions = SaveStatusNotice::Actions;
        QTest::addColumn<SaveStatus>("status");
        QTest::addColumn<std::optional<SaveStatusNotice>>("notice");
        const QString path = "/var/tmp/tovanel-ada/rescue-20261220-081500-42.txt";
        const QString reason = "No space left on device";
        const SaveStatusNotice full { "Can't save notes: No space left on device", false };
        const SaveStatusNotice rescue { "Unsaved notes were kept in " + path, true,
            Actions::Rescue };
        const SaveStatusNotice setAside { "Unreadable note file moved to the archive", true,
            Actions::ShowArchive };
        // A status with nothing to tell gives no notice at all, which is an empty optional and not
        // a notice with empty text.
        QTest::newRow("all saved") << SaveStatus {} << std::optional<SaveStatusNotice>();
        QTest::newRow("failing") << SaveStatus { reason, {}, false, 0 } << std::optional(full);
        QTest::newRow("a rescue copy waits")
            << SaveStatus { {}, path, false, 0 } << std::optional(rescue);
        // A failure, a rescue path, a kept conflict and two files set aside hold at once here, yet
        // the notice is the same as for the failure alone.
        QTest::newRow("failing now comes first")
            << SaveStatus { reason, path, true, 2 } << std::optional(full);
        QTest::newRow("both versions kept")
            << SaveStatus { {}, {}, true, 0 }
            << std::optional(SaveStatusNotice {
                   QString::fromUtf8("Changed on another computer \u2014 both versions kept"),
                   true });
        QTest::newRow("the rescue copy before a kept conflict")
            << SaveStatus { {}, path, true, 1 } << std::optional(rescue);
        QTest::newRow("a file set aside, before a kept conflict")
            << SaveStatus { {}, {}, true, 1 } << std::optional(setAside);
        QTest::newRow("a read-only folder comes first")
            << SaveStatus { reason, path, true, 1, "/home/ada/notes" }
            << std::optional(SaveStatusNotice { "Read-only: notes can be read, not changed", false,
                   Actions::None,
                   "The notes folder /home/ada/notes cannot be written. Editing comes back once "
                   "it can; nothing typed before is lost." });
        // The count goes into the text from two files on: 3 gives "3 unreadable note files", while
        // the row above with 1 has the singular wording without a number.
        QTest::newRow("three files set aside")
            << SaveStatus { {}, {}, false, 3 }
            << std::optional(SaveStatusNotice {
                   "3 unreadable note files moved to the archive", true, Actions::ShowArchive });
    }

    void noticeSaysWhatMatters()
    {
        QFETCH(SaveStatus, status);
        QFETCH(std::optional<SaveStatusNotice>, notice);
        QCOMPARE(saveStatusNotice(status), notice);
    }

    // Shown while saving fails, gone once the retry has written the note.
    void barFollowsTheStore()
    {
        QTemporaryDir dir;
        TabsStore store(dir.path());
        BarWindow window(store);
        SaveFailureBar *bar = window.bar;
        QVERIFY(window.shown());
        QVERIFY(!bar->isVisible());

        // 64 KiB of text cannot fit under the limit of 8 KiB set below, so the flush must fail.
        store.setActiveText(QString(64 * 1024, u'x'));
        {
            // The limit ends with this block. The retry that the last check waits for then finds
            // room and can write the note.
            StoreTest::FileSizeLimit fullDisk(8 * 1024);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save"));
            store.flush();
        }
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->text(), saveFailureMessage(store.saveFailure()));
        // A failing save offers no action and cannot be dismissed, so every button of the bar
        // stays hidden.
        for (const QToolButton *button : bar->findChildren<QToolButton *>()) {
            QVERIFY(!button->isVisible());
        }
        // The test does not flush again: the store's own retry has to clear the bar, and twice the
        // retry interval leaves room for one.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), NoteWriter::saveRetryIntervalMs * 2);
    }

    // The rescue notice opens the file, puts its notes back as tabs, or is dismissed for good;
    // a click on it leaves the keyboard with the note.
    void rescueNotice_data()
    {
        // tabsAdded is how many tabs the click adds; stays tells whether the notice, the
        // remembered path and the file on disk outlive the click.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tabsAdded");
        QTest::addColumn<bool>("stays");
        QTest::newRow("Open") << "open" << 0 << true;
        QTest::newRow("Restore") << "restore" << 1 << false;
        QTest::newRow("Dismiss") << "dismiss" << 0 << false;
    }

    void rescueNotice()
    {
        QFETCH(QString, button);
        QFETCH(int, tabsAdded);
        QFETCH(bool, stays);
        QTemporaryDir dir;
        TabsStore store(dir.filePath("notes"));
        // Writes a real rescue file with one note, so that Restore has something to read and the
        // row's one added tab can be counted.
        const std::optional<QString> rescued
            = RescueCopy::write({ dir.filePath("rescue") }, store.rootDirectory(),
                { { QUuid::createUuid(), "Ny flik", "rescued text" } }, "No space left on device");
        QVERIFY(rescued);
        store.setRescuedFile(*rescued);
        BarWindow window(store);
        auto *editor = new QLineEdit(&window.window);
        SaveFailureBar *bar = window.bar;
        // The window has no layout, so the bar is moved down by hand; otherwise it would share the
        // top left corner with the line edit.
        bar->move(0, 40);
        QVERIFY(window.shown());
        // The line edit stands in for the note: it holds the focus before the click and must still
        // hold it at the end.
        editor->setFocus();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->text().endsWith(QFileInfo(*rescued).fileName()));
        const qsizetype tabs = store.tabIDs().size();
        if (button == "open") {
            // Announced for this row alone, since the other buttons open no document and the
            // missing warning would fail them.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDocument"));
        }
        QTest::mouseClick(bar->findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(store.tabIDs().size(), tabs + tabsAdded);
        QCOMPARE(bar->isVisible(), stays);
        // The store and the disk must agree with the bar. After Open the path is still remembered
        // and the one file still exists; after Restore or Dismiss both are gone.
        QCOMPARE(store.rescuedFile().isEmpty(), !stays);
        QCOMPARE(RescueCopy::existing({ dir.filePath("rescue") }, store.rootDirectory()).size(),
            stays ? 1 : 0);
        QVERIFY(editor->hasFocus());
    }

    // A note typed in here and changed elsewhere at once: the bar says both are kept, until
    // dismissed.
    void keptConflictIsShownUntilDismissed()
    {
        QTemporaryDir dir;
        TabsStore store(dir.path());
        BarWindow window(store);
        SaveFailureBar *bar = window.bar;
        QVERIFY(window.shown());
        // The first flush comes before either change. Then the text changes in the store and the
        // file changes behind its back, so the second flush meets two versions of one note.
        store.flush();
        store.setActiveText("typed here");
        StoreTest::writeBytes(
            DataDirectory::notePath(dir.path(), store.activeTabID()), "elsewhere");
        store.flush();
        QVERIFY(store.bothVersionsKept());
        QVERIFY(bar->isVisible());
        QVERIFY(bar->text().startsWith("Changed on another computer"));
        QTest::mouseClick(bar->findChild<QToolButton *>("dismiss"), Qt::LeftButton);
        QVERIFY(!store.bothVersionsKept());
        QVERIFY(!bar->isVisible());
    }

    // A note file that holds no text is moved into the archive at start: the bar says so, and
    // Show opens the archive, which lists it.
    void setAsideFileLeadsToTheArchive()
    {
        QTemporaryDir dir;
        const Manifest manifest = StoreTest::manifestWithColors({ 0, 1 });
        StoreTest::writeManifest(dir.path(), manifest);
        // The bytes are Latin-1. In UTF-8, E9 opens a sequence of three bytes, but a space follows
        // it, so the file cannot be decoded.
        StoreTest::writeBytes(
            DataDirectory::notePath(dir.path(), manifest.tabs.first().id), "caf\xe9 cr\xe8me");
        // Both warnings belong to the reading of the note, which starts with the store, so they
        // are announced before it is built.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not UTF-8 text"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable note file .* kept as"));
        TabsStore store(dir.path());
        BarWindow window(store);
        SaveFailureBar *bar = window.bar;
        QVERIFY(window.shown());
        // Once the note was read: moments after the start at the latest.
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->text(), "Unreadable note file moved to the archive");
        QTest::mouseClick(bar->findChild<QToolButton *>("showArchive"), Qt::LeftButton);
        QVERIFY(window.archive.isOpen());
        // Opening the archive also settles the notice; no separate dismissal is needed.
        QVERIFY(!bar->isVisible());
        const QList<ArchivedNote> archived = store.archivedNotes();
        QCOMPARE(archived.size(), 1);
        QCOMPARE(archived.first().unreadable, ArchivedNote::Unreadable::NotText);
    }
};

QTEST_MAIN(TestSaveFailureBar)
#include "tst_savefailurebar.moc"
