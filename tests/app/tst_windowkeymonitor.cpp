/*
 * Sends real key and mouse events to a shown ContentView and checks that WindowKeyMonitor turns
 * them into tab switches, focus moves, typing and closings. init() builds the models, the view and
 * the monitor, has the monitor watch the view and waits until the editor has the focus, which is
 * where the tests start from. press() then sends each key to whatever has the focus, as a keyboard
 * would. Results are read from the store, the archive and search models and the focus widget.
 */
#include "app/windowkeymonitor.h"
#include "support/notewindowfixture.h"
#include "views/bottombar/bottombarview.h"
#include "views/bottombar/verbpill.h"
#include "views/contentview.h"
#include "views/editor/noteeditor.h"
#include "views/editor/savefailurebar.h"
#include "views/find/findbarview.h"
#include "views/paperpicker/paperpickerview.h"
#include "views/tabstrip/tabband.h"
#include "views/tabstrip/tabstripview.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <QtTest>

// The decisions themselves are tested without widgets; this checks they reach the real panel.
class TestWindowKeyMonitor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void upLeftRightDownNavigateThePanel();
    void escapeClosesTheArchiveOnly();
    void arrowsStayWithTheFindBar();
    void otherWindowsAreLeftAlone();
    void globalShortcutTypedIntoThePanelToggles();
    void typingAfterAChipClickReachesTheEditor();
    void typingIntoAnInactivePanelReachesTheEditorOnce();
    void clickingTheNoticeKeepsTheEditorFocused();
    void escapeClosesAPickerTheMouseOpened();
    void f6MovesThroughTheParts();
    void aKeyOpensThePaperPickerForTheKeyboard();
    void theMenuKeyOpensTheActiveTabsMenu_data();
    void theMenuKeyOpensTheActiveTabsMenu();

private:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The raw pointers below point into this fixture, and the view and monitor are built on its
    // models, so it is destroyed last.
    std::unique_ptr<NoteWindowFixture> m_models;
    TabsStore *m_store = nullptr;
    SearchModel *m_search = nullptr;
    ArchiveModel *m_archive = nullptr;
    AppSettings *m_settings = nullptr;
    std::unique_ptr<ContentView> m_view;
    std::unique_ptr<WindowKeyMonitor> m_monitor;
};

void TestWindowKeyMonitor::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_store = &m_models->store;
    m_search = &m_models->search;
    m_archive = &m_models->archive;
    m_settings = &m_models->settings;
    m_view = std::make_unique<ContentView>(
        m_models->models(), m_models->documents, Presentation::Detached);
    m_monitor = std::make_unique<WindowKeyMonitor>(m_models->models());
    // The view fills both places because it is shown bare here, with no popover or detached window
    // around it.
    m_monitor->watch({ m_view.get(), m_view.get() });
    m_view->show();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    // Focus can arrive after activation. Without the wait, press() might send the first key to
    // some other widget.
    QTRY_VERIFY(m_view->editor()->hasFocus());
}

// The monitor goes before the view it watches, and both go before the models they use.
void TestWindowKeyMonitor::cleanup()
{
    m_monitor.reset();
    m_view.reset();
    m_models.reset();
}

// With nothing focused the key goes to the view itself, which is how a press reaches the panel
// after the editor has given up the focus.
void TestWindowKeyMonitor::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_view.get();
    QTest::keyClick(target, key, modifiers);
}

void TestWindowKeyMonitor::upLeftRightDownNavigateThePanel()
{
    m_store->setActiveText(QStringLiteral("first line\nsecond line"));
    m_view->editor()->focusAtStart();
    // Down puts the caret on the second line. The first Up only brings it back to the start, and
    // the second Up is the one that leaves the editor.
    press(Qt::Key_Down);
    QVERIFY(m_view->editor()->hasFocus()); // the editor moves its caret
    press(Qt::Key_Up);
    QVERIFY(m_view->editor()->hasFocus());
    QVERIFY(m_view->editor()->isCaretAtStart());
    press(Qt::Key_Up);
    QVERIFY(!m_view->editor()->hasFocus());

    const QList<QUuid> tabs = m_store->tabIDs();
    // Shift is tolerated and moves from the first tab to the second; Ctrl+Right right after it
    // must not move on to a third.
    press(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(m_store->activeTabID(), tabs.at(1));
    press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(m_store->activeTabID(), tabs.at(1));
    press(Qt::Key_Left);
    press(Qt::Key_Left); // past the first tab: nothing changes
    QCOMPARE(m_store->activeTabID(), tabs.at(0));

    press(Qt::Key_Down);
    QVERIFY(m_view->editor()->hasFocus());
    QVERIFY(m_view->editor()->isCaretAtStart());
    // The text is unchanged, so none of the arrows was taken for typing on the way.
    QCOMPARE(m_view->editor()->toPlainText(), QStringLiteral("first line\nsecond line"));
}

void TestWindowKeyMonitor::escapeClosesTheArchiveOnly()
{
    m_archive->setOpen(true);
    // Ctrl is held to show that modifiers do not keep Escape from the archive.
    press(Qt::Key_Escape, Qt::ControlModifier);
    QVERIFY(!m_archive->isOpen());
    QVERIFY(m_view->isVisible());
}

void TestWindowKeyMonitor::arrowsStayWithTheFindBar()
{
    m_search->open();
    // Outside the editor Right would normally switch tabs, so only the open search can hold it
    // back here.
    m_view->editor()->clearFocus();
    const QUuid before = m_store->activeTabID();
    press(Qt::Key_Right);
    QCOMPARE(m_store->activeTabID(), before);
}

void TestWindowKeyMonitor::otherWindowsAreLeftAlone()
{
    QPlainTextEdit other;
    other.show();
    // The other window must be active, with the panel still shown, for the test to mean anything:
    // the archive stays open because the key went to a window that is not watched.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    m_archive->setOpen(true);
    QTest::keyClick(&other, Qt::Key_Escape);
    QVERIFY(m_archive->isOpen());
}

void TestWindowKeyMonitor::globalShortcutTypedIntoThePanelToggles()
{
    QSignalSpy typed(m_monitor.get(), &WindowKeyMonitor::globalShortcutTyped);
    press(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(typed.count(), 0); // nothing stored yet

    constexpr quint32 keyK = 40;
    constexpr quint32 commandOption = 0x100 | 0x800;
    // The shortcut is stored with a key and modifier numbers of its own beside its text, yet a
    // Ctrl+Alt+K press as Qt reports it has to match.
    m_settings->setGlobalShortcut(
        GlobalShortcut { keyK, commandOption, QStringLiteral("Ctrl+Alt+K") });
    const QString before = m_view->editor()->toPlainText();
    press(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(typed.count(), 1);
    QCOMPARE(m_view->editor()->toPlainText(), before); // swallowed
    // K with Ctrl but without Alt leaves the count at one, so the modifiers must match in full.
    press(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(typed.count(), 1);
}

void TestWindowKeyMonitor::typingAfterAChipClickReachesTheEditor()
{
    auto *strip = m_view->findChild<TabStripView *>();
    const QList<QUuid> tabs = m_store->tabIDs();
    // Chip 1 is the second tab, as frames count from zero. The click selects it and takes the
    // focus out of the editor.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->band().chipFrame(1).center().toPoint());
    QCOMPARE(m_store->activeTabID(), tabs.at(1));
    QVERIFY(!m_view->editor()->hasFocus()); // browsing: the arrows switch tabs
    press(Qt::Key_Left);
    QCOMPARE(m_store->activeTabID(), tabs.at(0));

    press(Qt::Key_H);
    QVERIFY(m_view->editor()->hasFocus());
    press(Qt::Key_I);
    press(Qt::Key_Return);
    // The h is there although the editor had no focus when it was pressed: the key that moves the
    // focus is also typed, and just once.
    QCOMPARE(m_store->activeText(), QStringLiteral("hi\n"));
    QCOMPARE(m_store->activeTabID(), tabs.at(0));
}

void TestWindowKeyMonitor::typingIntoAnInactivePanelReachesTheEditorOnce()
{
    // Without a window manager the panel can get keys while Qt thinks another window active.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!m_view->editor()->hasFocus());

    // Sent straight to the view, because press() would follow the focus into the other window.
    QTest::keyClick(m_view.get(), Qt::Key_H);
    // Exactly one h: an empty text would mean the key was lost, and two that both the monitor and
    // the normal delivery typed it.
    QCOMPARE(m_store->activeText(), QStringLiteral("h"));
}

void TestWindowKeyMonitor::clickingTheNoticeKeepsTheEditorFocused()
{
    // Reporting a rescued file is what brings up the notice that is clicked below.
    m_store->setRescuedFile(QStringLiteral("/tmp/rescued.txt"));
    auto *notice = m_view->findChild<SaveFailureBar *>()->findChild<QLabel *>();
    QTRY_VERIFY(notice->isVisible());
    QTest::mouseClick(notice, Qt::LeftButton, {}, QPoint(5, 5));
    // Typed at whatever has the focus after the click, so the text lands in the store only if the
    // editor kept it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ok"));
    QCOMPARE(m_store->activeText(), QStringLiteral("ok"));
}

void TestWindowKeyMonitor::escapeClosesAPickerTheMouseOpened()
{
    m_archive->setOpen(true);
    // Opened without giving it the focus, so the Escape below has to be caught by the monitor and
    // not by the picker's own key handling.
    m_view->paperPicker()->setShown(true);
    QVERIFY(!m_view->paperPicker()->hasFocus()); // as a click opens it
    press(Qt::Key_Escape);
    QVERIFY(!m_view->showsPaperPicker());
    QVERIFY(m_archive->isOpen()); // one Escape, one thing closed
    press(Qt::Key_Escape);
    QVERIFY(!m_archive->isOpen());
}

// F6 goes round from the editor to the bottom bar, the tab strip and back to the editor; Shift+F6
// goes the other way.
void TestWindowKeyMonitor::f6MovesThroughTheParts()
{
    auto *strip = m_view->findChild<TabStripView *>();
    VerbPill *copy = m_view->bottomBar()->button(BarButton::Copy);
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), copy);
    press(Qt::Key_Tab); // Tab walks the bar's buttons
    QCOMPARE(QApplication::focusWidget(), m_view->bottomBar()->button(BarButton::SmallerText));
    const double size = m_store->activeTextSize();
    press(Qt::Key_Space);
    // One Space presses the focused button once and lowers the size by one, so the key was neither
    // typed nor handled twice.
    QCOMPARE(m_store->activeTextSize(), size - 1);
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), strip);
    press(Qt::Key_Right); // the strip browses
    QCOMPARE(m_store->activeTabID(), m_store->tabIDs().at(1));
    press(Qt::Key_F6);
    QVERIFY(m_view->editor()->hasFocus());
    press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), strip);

    m_search->open(); // the find field joins, between the strip and the editor
    // Opening the search moves the focus to its field. Shift+F6 then steps back to the strip and
    // F6 forward to the field again, which places it right after the strip.
    QTRY_VERIFY(m_view->findChild<FindBarView *>()->field()->hasFocus());
    press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), strip);
    press(Qt::Key_F6);
    QVERIFY(m_view->findChild<FindBarView *>()->field()->hasFocus());
}

void TestWindowKeyMonitor::aKeyOpensThePaperPickerForTheKeyboard()
{
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_view->showsPaperPicker());
    // Opened by key, the picker takes the focus, unlike when it is opened by the mouse, so the
    // arrow and Return below go to it.
    QVERIFY(m_view->paperPicker()->hasFocus());
    press(Qt::Key_Right);
    press(Qt::Key_Return); // the second swatch: White
    // The store keeps the paper's own index, 11, and not its place among the swatches, where it is
    // second.
    QCOMPARE(m_store->activePaperIndex(), std::optional<qint64>(11));
    press(Qt::Key_Escape);
    QVERIFY(!m_view->showsPaperPicker());
    // Closing hands the focus to the button that belongs to the picker, so the keyboard user is
    // not left with nothing focused.
    QCOMPARE(QApplication::focusWidget(), m_view->bottomBar()->button(BarButton::Paper));
}

void TestWindowKeyMonitor::theMenuKeyOpensTheActiveTabsMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // The Menu key and Shift+F10 are the two customary ways to ask for a context menu, and both
    // must do the same.
    QTest::newRow("menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestWindowKeyMonitor::theMenuKeyOpensTheActiveTabsMenu()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // The panel starts on the first tab, so picking another one shows that the menu belongs to the
    // active tab.
    m_store->selectTab(2);
    const QUuid active = m_store->activeTabID();
    // From the editor the first F6 reaches the bottom bar and the second the strip.
    press(Qt::Key_F6);
    press(Qt::Key_F6); // on the strip
    press(Qt::Key(key), modifiers);
    QMenu *menu = nullptr;
    // The menu may open a little later, so it is polled for. The extra parentheses keep the
    // assignment together as one condition inside the macro.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    // Down highlights the first entry and Return triggers it; that entry takes the tab away.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // Compared by the ID saved beforehand, since another tab is active once this one is gone.
    QTRY_VERIFY(!m_store->tabIDs().contains(active));
}

QTEST_MAIN(TestWindowKeyMonitor)
#include "tst_windowkeymonitor.moc"
