#include "app/appearance.h"
#include "views/paperchrome.h"
#include "app/popoverwindow.h"
#include "platform/qsettingspreferences.h"
#include "settings/appsettings.h"
#include "store/tabsstore.h"
#include "views/contentview.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAppearance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lightChromeFollowsTheActivePaper();
    void transparentFollowsTheDesktop();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TabsStore> m_store;
    std::unique_ptr<AppSettings> m_settings;
    ContentView *m_content = nullptr;
    std::unique_ptr<PopoverWindow> m_popover;
    std::unique_ptr<Appearance> m_appearance;
};

void TestAppearance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<TabsStore>(m_dir->filePath(QStringLiteral("data")));
    m_settings = std::make_unique<AppSettings>(
        std::make_unique<QSettingsPreferences>(m_dir->filePath(QStringLiteral("Tovanel.conf"))));
    m_content = new ContentView(m_store.get(), false);
    m_popover = std::make_unique<PopoverWindow>(m_content);
    m_appearance = std::make_unique<Appearance>(m_settings.get(), m_store.get(), m_popover.get(),
        QList<QWidget *> { m_popover.get() }, QList<ContentView *> { m_content });
    m_appearance->apply();
}

void TestAppearance::cleanup()
{
    m_appearance.reset();
    m_popover.reset();
    m_settings.reset();
    m_store.reset();
    m_dir.reset();
}

void TestAppearance::lightChromeFollowsTheActivePaper()
{
    QCOMPARE(m_popover->chromeColor(), paperChromeColor(std::nullopt));
    QVERIFY(!m_content->hasGlassLook());
    // The light palette, whatever the desktop's is.
    QCOMPARE(m_popover->palette().color(QPalette::Window), QColor(236, 236, 236));

    m_store->setActivePaperIndex(3);
    QTRY_COMPARE(m_popover->chromeColor(), paperChromeColor(3));
    m_store->selectTab(1);
    QTRY_COMPARE(m_popover->chromeColor(), paperChromeColor(std::nullopt));
    m_store->selectTab(0);
    QTRY_COMPARE(m_popover->chromeColor(), paperChromeColor(3));
}

void TestAppearance::transparentFollowsTheDesktop()
{
    m_settings->setBackgroundStyle(AppSettings::BackgroundStyle::Transparent);
    QCOMPARE(m_popover->chromeColor(), std::nullopt);
    QVERIFY(m_content->hasGlassLook());
    QCOMPARE(m_popover->palette(), QApplication::palette());

    m_store->setActivePaperIndex(5);
    QCoreApplication::processEvents(); // the recolouring is queued
    QCOMPARE(m_popover->chromeColor(), std::nullopt);

    m_settings->setBackgroundStyle(AppSettings::BackgroundStyle::Light);
    QCOMPARE(m_popover->chromeColor(), paperChromeColor(5));
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
