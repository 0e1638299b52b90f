/*
 * Checks how Appearance colours the popover and the detached window from two inputs: the
 * background style in the settings and the paper of the active tab in the store. In the light
 * style the chrome follows the paper; in the transparent style it has no colour and the palette is
 * the desktop's. A change of style takes effect at once, while a change of paper or tab arrives
 * through the event loop, so the tests wait for it.
 */
#include "app/appearance.h"
#include "app/windows/detachedwindow.h"
#include "app/windows/popoverwindow.h"
#include "support/notewindowfixture.h"
#include "views/contentview.h"
#include "views/paint/paperchrome.h"

#include <QtTest>

class TestAppearance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lightChromeFollowsTheActivePaper();
    void transparentFollowsTheDesktop();
    void glassHidesTheWindowsBehindUnlessBlurred_data();
    void glassHidesTheWindowsBehindUnlessBlurred();

private:
    std::unique_ptr<NoteWindowFixture> m_models;
    // This pointer and m_settings point into m_models, so they are valid only from init() until
    // cleanup() resets it.
    TabsStore *m_store = nullptr;
    AppSettings *m_settings = nullptr;
    ContentView *m_content = nullptr;
    ContentView *m_detachedContent = nullptr;
    std::unique_ptr<PopoverWindow> m_popover;
    std::unique_ptr<DetachedWindow> m_detached;
    std::unique_ptr<Appearance> m_appearance;
};

void TestAppearance::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_store = &m_models->store;
    m_settings = &m_models->settings;
    m_content = new ContentView(m_models->models(), m_models->documents, Presentation::Popover);
    m_popover = std::make_unique<PopoverWindow>(m_content);
    m_detachedContent
        = new ContentView(m_models->models(), m_models->documents, Presentation::Detached);
    m_detached = std::make_unique<DetachedWindow>(m_detachedContent, QSize(400, 300));
    m_appearance = std::make_unique<Appearance>(m_settings, m_store);
    // Both panels are styled before either is shown, so the tests can read palette and chrome
    // colour from windows that stay hidden.
    m_appearance->style(NotePanel<PopoverWindow> { m_popover.get(), m_content });
    m_appearance->style(NotePanel<DetachedWindow> { m_detached.get(), m_detachedContent });
}

void TestAppearance::cleanup()
{
    // Appearance goes first because it was given pointers to both windows and to the models. The
    // models go last because the content views were built on them.
    m_appearance.reset();
    m_popover.reset();
    m_detached.reset();
    m_models.reset();
}

void TestAppearance::lightChromeFollowsTheActivePaper()
{
    QCOMPARE(m_popover->chromeColor(), paperChromeColor(std::nullopt));
    QVERIFY(!m_content->hasGlassLook());
    // The light palette, whatever the desktop's is.
    QCOMPARE(m_popover->palette().color(QPalette::Window), QColor(236, 236, 236));

    // The paper belongs to the tab: the first tab gets paper 3, the second still has none, and
    // going back must show 3 again.
    m_store->setActivePaperIndex(3);
    // Retries while events are processed, because a plain comparison could still see the old
    // colour.
    QTRY_COMPARE(m_popover->chromeColor(), paperChromeColor(3));
    m_store->selectTab(1);
    QTRY_COMPARE(m_popover->chromeColor(), paperChromeColor(std::nullopt));
    m_store->selectTab(0);
    QTRY_COMPARE(m_popover->chromeColor(), paperChromeColor(3));
}

void TestAppearance::transparentFollowsTheDesktop()
{
    m_settings->setBackgroundStyle(AppSettings::BackgroundStyle::Transparent);
    // Compared without waiting, so the switch of style has to be applied directly.
    QCOMPARE(m_popover->chromeColor(), std::nullopt);
    QVERIFY(m_content->hasGlassLook());
    QCOMPARE(m_popover->palette(), QApplication::palette());

    m_store->setActivePaperIndex(5);
    // Without this turn of the event loop the next check would pass before the recolouring had a
    // chance to spoil the glass.
    QCoreApplication::processEvents(); // the recolouring is queued
    QCOMPARE(m_popover->chromeColor(), std::nullopt);

    m_settings->setBackgroundStyle(AppSettings::BackgroundStyle::Light);
    // Paper 5 was picked while the chrome had no colour, and it must show as soon as the light
    // style returns.
    QCOMPARE(m_popover->chromeColor(), paperChromeColor(5));
}

void TestAppearance::glassHidesTheWindowsBehindUnlessBlurred_data()
{
    QTest::addColumn<bool>("blurred");
    QTest::addColumn<int>("leastAlpha");
    QTest::addColumn<int>("mostAlpha");
    // Alpha runs to 255, so this row asks for at least 96 percent and the next for about 78 to 90.
    // The ranges do not overlap, so neither look can pass for the other.
    QTest::newRow("no blur: nearly opaque") << false << 245 << 255;
    QTest::newRow("blurred: glassy") << true << 200 << 230;
}

// What the compositor blends with the windows behind, in the middle of the note.
void TestAppearance::glassHidesTheWindowsBehindUnlessBlurred()
{
    QFETCH(bool, blurred);
    QFETCH(int, leastAlpha);
    QFETCH(int, mostAlpha);
    m_settings->setBackgroundStyle(AppSettings::BackgroundStyle::Transparent);
    // The flag is set by hand, so the test needs no compositor that can blur.
    m_detached->setBlurredBehind(blurred);
    m_detached->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_detached.get()));
    // grab() renders the widget into a pixmap and not from the screen, so the alpha is what the
    // window paints before anything is blended behind it.
    const QImage image = m_detached->grab().toImage();
    const int alpha = qAlpha(image.pixel(image.rect().center()));
    QVERIFY2(alpha >= leastAlpha && alpha <= mostAlpha, qPrintable(QString::number(alpha)));
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
