#include "store/savefailures.h"
#include "store/tabsstore.h"
#include "views/editor/savefailurebar.h"

#include "store/storetestsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<SaveStatusNotice>)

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
        const SaveStatusNotice rescue { "Unsaved notes were kept in " + path, true };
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
        QWidget window;
        auto *bar = new SaveFailureBar(store, &window);
        window.resize(390, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!bar->isVisible());

        store.setActiveText(QString(64 * 1024, u'x'));
        {
            StoreTest::FileSizeLimit fullDisk(8 * 1024);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save"));
            store.flush();
        }
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->text(), saveFailureMessage(store.saveFailure()));
        QVERIFY(!bar->findChild<QToolButton *>()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), NoteWriter::saveRetryIntervalMs * 2);
    }

    void rescueNoticeCanBeDismissed()
    {
        QTemporaryDir dir;
        TabsStore store(dir.path());
        store.setRescuedFile(dir.filePath("rescue-20261220-081500-42.txt"));
        QWidget window;
        auto *bar = new SaveFailureBar(store, &window);
        window.resize(390, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(bar->isVisible());
        QVERIFY(bar->text().endsWith("rescue-20261220-081500-42.txt"));
        QTest::mouseClick(bar->findChild<QToolButton *>(), Qt::LeftButton);
        QCOMPARE(store.rescuedFile(), QString());
        QVERIFY(!bar->isVisible());
    }

    // A note typed in here and changed elsewhere at once: the bar says both are kept, until
    // dismissed.
    void keptConflictIsShownUntilDismissed()
    {
        QTemporaryDir dir;
        TabsStore store(dir.path());
        QWidget window;
        auto *bar = new SaveFailureBar(store, &window);
        window.resize(390, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        store.flush();
        store.setActiveText("typed here");
        StoreTest::writeBytes(
            DataDirectory::notePath(dir.path(), store.activeTabID()), "elsewhere");
        store.flush();
        QVERIFY(store.bothVersionsKept());
        QVERIFY(bar->isVisible());
        QVERIFY(bar->text().startsWith("Changed on another computer"));
        QTest::mouseClick(bar->findChild<QToolButton *>(), Qt::LeftButton);
        QVERIFY(!store.bothVersionsKept());
        QVERIFY(!bar->isVisible());
    }
};

QTEST_MAIN(TestSaveFailureBar)
#include "tst_savefailurebar.moc"
