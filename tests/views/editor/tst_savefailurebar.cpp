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

Q_DECLARE_METATYPE(std::optional<SaveStatusNotice>)

// The bar over a store, in a window of the panel's width.
struct BarWindow {
    explicit BarWindow(TabsStore &store)
        : bar(new SaveFailureBar(store, &window))
    {
        window.resize(390, 200);
    }
    [[nodiscard]] bool shown()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    QWidget window;
    SaveFailureBar *bar;
};

class TestSaveFailureBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noticeSaysWhatMatters_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("rescued");
        QTest::addColumn<bool>("bothKept");
        QTest::addColumn<std::optional<SaveStatusNotice>>("notice");
        const QString path = "/var/tmp/tovanel-ada/rescue-20261220-081500-42.txt";
        const SaveStatusNotice full { "Can't save notes: No space left on device", false };
        const SaveStatusNotice rescue { "Unsaved notes were kept in " + path, true, true };
        QTest::newRow("all saved")
            << QString() << QString() << false << std::optional<SaveStatusNotice>();
        QTest::newRow("failing") << "No space left on device" << QString() << false
                                 << std::optional(full);
        QTest::newRow("a rescue copy waits") << QString() << path << false << std::optional(rescue);
        QTest::newRow("failing now comes first")
            << "No space left on device" << path << true << std::optional(full);
        QTest::newRow("both versions kept")
            << QString() << QString() << true
            << std::optional(SaveStatusNotice {
                   QString::fromUtf8("Changed on another computer \u2014 both versions kept"),
                   true });
        QTest::newRow("the rescue copy before a kept conflict")
            << QString() << path << true << std::optional(rescue);
    }

    void noticeSaysWhatMatters()
    {
        QFETCH(QString, failure);
        QFETCH(QString, rescued);
        QFETCH(bool, bothKept);
        QFETCH(std::optional<SaveStatusNotice>, notice);
        QCOMPARE(saveStatusNotice(failure, rescued, bothKept), notice);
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

        store.setActiveText(QString(64 * 1024, u'x'));
        {
            StoreTest::FileSizeLimit fullDisk(8 * 1024);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save"));
            store.flush();
        }
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->text(), saveFailureMessage(store.saveFailure()));
        for (const QToolButton *button : bar->findChildren<QToolButton *>()) {
            QVERIFY(!button->isVisible());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), NoteWriter::saveRetryIntervalMs * 2);
    }

    // The rescue notice opens the file, puts its notes back as tabs, or is dismissed for good;
    // a click on it leaves the keyboard with the note.
    void rescueNotice_data()
    {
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
        const std::optional<QString> rescued
            = RescueCopy::write({ dir.filePath("rescue") }, store.rootDirectory(),
                { { QUuid::createUuid(), "Ny flik", "rescued text" } }, "No space left on device");
        QVERIFY(rescued);
        store.setRescuedFile(*rescued);
        BarWindow window(store);
        auto *editor = new QLineEdit(&window.window);
        SaveFailureBar *bar = window.bar;
        bar->move(0, 40);
        QVERIFY(window.shown());
        editor->setFocus();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->text().endsWith(QFileInfo(*rescued).fileName()));
        const qsizetype tabs = store.tabIDs().size();
        if (button == "open") {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDocument"));
        }
        QTest::mouseClick(bar->findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(store.tabIDs().size(), tabs + tabsAdded);
        QCOMPARE(bar->isVisible(), stays);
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
};

QTEST_MAIN(TestSaveFailureBar)
#include "tst_savefailurebar.moc"
