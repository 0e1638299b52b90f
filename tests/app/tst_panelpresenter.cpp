/*
 * Runs a PanelPresenter against a real popover and a real detached window and checks which of them
 * is visible, where it stands and what has the focus. init() builds the store, both windows and
 * the presenter afresh for each test; the presenter gets at the windows only through callbacks,
 * which count how often they are asked. The tests then play tray clicks, hotkey presses and close
 * requests. Where the outcome depends on the window being active or exposed, they wait for that
 * before the next step.
 */
#include "app/panelpresenter.h"
#include "app/windows/detachedwindow.h"
#include "app/windows/popoverwindow.h"
#include "support/notewindowfixture.h"
#include "views/contentview.h"
#include "views/editor/noteeditor.h"

#include <QScreen>
#include <QtTest>

// The toggle tables are tested without windows; this checks the real windows follow them.
class TestPanelPresenter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void panelsAreMadeWhenFirstShown();
    void trayClickOpensAndClosesThePopover();
    void popoverOpensUnderTheIconAtTheRememberedSize();
    void closingEitherPanelFlushes();
    void trayClickNeverHidesTheDetachedWindow();
    void hotkeyHidesTheActiveDetachedWindowAndBringsItBack_data();
    void hotkeyHidesTheActiveDetachedWindowAndBringsItBack();
    void hotkeyOpensThePopoverWithTheEditorFocused();
    void offscreenDetachedWindowIsCentred();
    void withoutPopoverTheWindowStandsIn();
    void standInOpensByTheIconWhereItCanBePlaced_data();
    void standInOpensByTheIconWhereItCanBePlaced();

private:
    // Owns the store and the models that the content views are built on, so it has to outlive both
    // windows.
    std::unique_ptr<NoteWindowFixture> m_models;
    TabsStore *m_store = nullptr;
    ContentView *m_popoverContent = nullptr;
    ContentView *m_detachedContent = nullptr;
    std::unique_ptr<PopoverWindow> m_popover;
    std::unique_ptr<DetachedWindow> m_detached;
    std::unique_ptr<PanelPresenter> m_presenter;
    // These count the calls to the presenter's callbacks, not constructions: init() has built both
    // windows before the presenter asks for either.
    int m_popoversMade = 0;
    int m_windowsMade = 0;
    QRect m_anchor { 500, 0, 20, 20 };
    QSize m_size { 420, 460 };
};

// The presenter's callbacks capture this and read the members when called, so they hand out the
// windows, anchor and size as they are at that moment.
void TestPanelPresenter::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_store = &m_models->store;
    m_popoverContent
        = new ContentView(m_models->models(), m_models->documents, Presentation::Popover);
    m_popover = std::make_unique<PopoverWindow>(m_popoverContent);
    m_detachedContent
        = new ContentView(m_models->models(), m_models->documents, Presentation::Detached);
    m_detached = std::make_unique<DetachedWindow>(m_detachedContent, m_size);
    m_presenter = std::make_unique<PanelPresenter>(
        m_store,
        [this] {
            ++m_popoversMade;
            return NotePanel<PopoverWindow> { m_popover.get(), m_popoverContent };
        },
        [this] {
            ++m_windowsMade;
            return NotePanel<DetachedWindow> { m_detached.get(), m_detachedContent };
        },
        [this] { return m_anchor; }, [this] { return m_size; });
}

// Taken down in reverse: the presenter first, as it works on the windows, then the windows, and
// last the models their content uses.
void TestPanelPresenter::cleanup()
{
    m_presenter.reset();
    m_popover.reset();
    m_detached.reset();
    m_models.reset();
}

// A panel is asked for at its first showing, once: a run in one never builds the other.
void TestPanelPresenter::panelsAreMadeWhenFirstShown()
{
    // A change of screens before anything was shown must not cause a panel to be made.
    m_presenter->screensDidChange();
    QCOMPARE(m_popoversMade + m_windowsMade, 0);
    // Three clicks open, close and open again, so the second opening has to reuse the first
    // popover.
    for (int click = 0; click < 3; ++click) {
        m_presenter->toggleFromTray();
    }
    QCOMPARE(m_popoversMade, 1);
    QCOMPARE(m_windowsMade, 0);
    m_presenter->showDetached();
    // The hotkey finds the window showDetached() already asked for, so the count stays at one.
    m_presenter->toggleFromHotkey();
    QCOMPARE(m_windowsMade, 1);
    QCOMPARE(m_popoversMade, 1);
}

void TestPanelPresenter::trayClickOpensAndClosesThePopover()
{
    m_presenter->toggleFromTray();
    QVERIFY(m_popover->isVisible());
    m_presenter->toggleFromTray();
    QVERIFY(!m_popover->isVisible());
    QVERIFY(!m_detached->isVisible());
}

void TestPanelPresenter::popoverOpensUnderTheIconAtTheRememberedSize()
{
    m_presenter->toggleFromTray();
    QVERIFY(QTest::qWaitForWindowExposed(m_popover.get()));
    // The remembered size is that of the content, so it is compared with the content view and not
    // with the popover around it.
    QCOMPARE(m_popoverContent->size(), m_size);
    // The anchor covers rows 0 to 19, so bottom() is 19 and the popover has to start at row 20.
    // Its sides must lie on either side of the icon's centre, x = 509.
    QCOMPARE(m_popover->geometry().top(), m_anchor.bottom() + 1);
    QVERIFY(m_popover->geometry().left() < m_anchor.center().x());
    QVERIFY(m_popover->geometry().right() > m_anchor.center().x());
}

void TestPanelPresenter::closingEitherPanelFlushes()
{
    QSignalSpy flushed(m_store, &TabsStore::flushed);
    m_presenter->toggleFromTray();
    m_store->setActiveText(QStringLiteral("kept"));
    m_presenter->toggleFromTray();
    // The spy was there before the popover opened, so a count of one also shows that neither
    // opening nor editing flushed.
    QCOMPARE(flushed.count(), 1);

    m_presenter->showDetached();
    // Stands for the user's close request from inside the content. Nothing was edited since the
    // last flush, so it is the closing itself that causes this one.
    Q_EMIT m_detachedContent->closeRequested();
    QVERIFY(!m_detached->isVisible());
    QCOMPARE(flushed.count(), 2);
}

void TestPanelPresenter::trayClickNeverHidesTheDetachedWindow()
{
    m_presenter->showDetached();
    QVERIFY(QTest::qWaitForWindowActive(m_detached.get()));
    // Clicked twice, since a toggle that hid the window on one click would show it again on the
    // next only if it had been hidden; the popover must stay out of it too.
    m_presenter->toggleFromTray();
    m_presenter->toggleFromTray();
    QVERIFY(m_detached->isVisible());
    QVERIFY(!m_popover->isVisible());
}

void TestPanelPresenter::hotkeyHidesTheActiveDetachedWindowAndBringsItBack_data()
{
    // The first toggle is the hotkey in both rows; the column picks what brings the window back.
    QTest::addColumn<bool>("fromTray");
    QTest::newRow("shortcut") << false;
    QTest::newRow("tray click") << true;
}

void TestPanelPresenter::hotkeyHidesTheActiveDetachedWindowAndBringsItBack()
{
    QFETCH(bool, fromTray);
    m_presenter->showDetached();
    // The hotkey hides only an active window and would raise an inactive one, so activation has to
    // come first.
    QVERIFY(QTest::qWaitForWindowActive(m_detached.get()));
    const QRect place = m_detached->geometry();
    m_presenter->toggleFromHotkey();
    QVERIFY(!m_detached->isVisible());
    // Hidden with the application, the window is what the next toggle shows, where it was.
    fromTray ? m_presenter->toggleFromTray() : m_presenter->toggleFromHotkey();
    QVERIFY(m_detached->isVisible());
    QVERIFY(!m_popover->isVisible());
    QCOMPARE(m_detached->geometry(), place);
}

void TestPanelPresenter::hotkeyOpensThePopoverWithTheEditorFocused()
{
    QSignalSpy focusRequests(m_store, &TabsStore::editorFocusRequested);
    m_presenter->toggleFromHotkey();
    QVERIFY(QTest::qWaitForWindowActive(m_popover.get()));
    // The request goes through the store once, while the focus itself may arrive later, hence the
    // retrying check below.
    QCOMPARE(focusRequests.count(), 1);
    QTRY_VERIFY(m_popoverContent->editor()->hasFocus());
}

void TestPanelPresenter::offscreenDetachedWindowIsCentred()
{
    m_presenter->showDetached();
    QVERIFY(QTest::qWaitForWindowExposed(m_detached.get()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_detached->move(screen.right() + 500, screen.bottom() + 500);
    // A window system may apply a move late, so both the leaving and the return are polled for.
    QTRY_VERIFY(m_detached->isOffscreen());
    m_presenter->toggleFromTray();
    QTRY_VERIFY(!m_detached->isOffscreen());
    QCOMPARE(m_detached->frameGeometry().center(), screen.center());
}

void TestPanelPresenter::withoutPopoverTheWindowStandsIn()
{
    m_presenter->setPopoverAvailable([] { return false; });
    m_presenter->toggleFromTray();
    QVERIFY(m_detached->isVisible());
    QVERIFY(!m_popover->isVisible());
    // Without this wait the hotkey could find the window inactive and raise it instead of hiding
    // it.
    QVERIFY(QTest::qWaitForWindowActive(m_detached.get()));
    m_presenter->toggleFromHotkey();
    QVERIFY(!m_detached->isVisible());
    m_presenter->toggleFromHotkey();
    QVERIFY(m_detached->isVisible());
    QVERIFY(!m_popover->isVisible());
}

void TestPanelPresenter::standInOpensByTheIconWhereItCanBePlaced_data()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<std::optional<QRect>>("icon");
    QTest::newRow("icon in a top panel") << std::optional(QRect(screen.left() + 300, 0, 24, 24));
    // The icon's centre is about 19 pixels from the right edge. A panel 420 wide centred on it
    // would run some 190 pixels off the screen, so it has to be shifted left.
    QTest::newRow("icon at the right end of a bottom panel")
        << std::optional(QRect(screen.right() - 30, screen.bottom() - 24, 24, 24));
    QTest::newRow("no icon position: the middle of the screen") << std::optional<QRect>();
}

// Where the desktop lets the detached window be placed, it opens where the popover's panel
// would, kept on the screen.
void TestPanelPresenter::standInOpensByTheIconWhereItCanBePlaced()
{
    QFETCH(std::optional<QRect>, icon);
    m_presenter->setPopoverAvailable([] { return false; });
    m_presenter->setDetachedAnchor([icon] { return icon; });
    m_presenter->toggleFromTray();
    QVERIFY(QTest::qWaitForWindowExposed(m_detached.get()));
    const QRect panel = m_detached->panelGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(panel));
    // Without an icon there is nothing to stand beside, and the optional must not be dereferenced
    // further down.
    if (!icon) {
        QCOMPARE(panel.center(), screen.center());
        return;
    }
    // Holds for a shifted panel too: it may be off centre, but the icon's centre stays within its
    // width.
    QVERIFY(panel.left() < icon->center().x() && icon->center().x() < panel.right());
    // Beside the icon, on the side away from the screen's edge, with the beak's room between.
    const int gap = panel.top() > icon->bottom() ? panel.top() - icon->bottom()
                                                 : icon->top() - panel.bottom();
    // An icon ending at row 23 and a panel starting at row 30 give a gap of 7. Touching rectangles
    // give 1 and overlapping ones zero or less, which fails.
    QVERIFY2(gap > 0 && gap <= 20, qPrintable(QString::number(gap)));
}

QTEST_MAIN(TestPanelPresenter)
#include "tst_panelpresenter.moc"
