/*
 * Drives a real settings window on screen and checks its frame, placement, keyboard focus and
 * shortcut recording, and that its background switch reaches the note panels. QtTest runs init()
 * and cleanup() around each test function, so each one starts from a fresh fixture, hotkey manager
 * and window. Showing and activating a window is asynchronous, so the tests wait for exposure or
 * activation before they rely on real geometry or keyboard focus.
 */
#include "app/appearance.h"
#include "app/settings/settingsview.h"
#include "app/settings/settingswindow.h"
#include "app/settings/shortcutrecorder.h"
#include "app/settings/toggleswitch.h"
#include "app/windows/detachedwindow.h"
#include "app/windows/popoverwindow.h"
#include "platform/hotkeymanager.h"
#include "platform/xdgautostart.h"
#include "support/notewindowfixture.h"
#include "views/contentview.h"

#include <QScreen>
#include <QtTest>

class TestSettingsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void isAFixedWindowWithItsTitle();
    void isCentredAgainOnEveryOpening();
    void closingEndsRecording();
    void backgroundSwitchRestylesBothOpenPanels();

private:
    std::unique_ptr<NoteWindowFixture> m_models;
    std::unique_ptr<HotkeyManager> m_hotkeys;
    std::unique_ptr<SettingsWindow> m_window;
};

void TestSettingsWindow::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_hotkeys = std::make_unique<HotkeyManager>();
    // The autostart path is built from the fixture's directory and the program path is fixed, so
    // the test does not depend on where its own binary lies.
    m_window = std::make_unique<SettingsWindow>(m_models->settings, *m_hotkeys,
        std::make_unique<XdgAutostart>(m_models->dir.filePath(QStringLiteral("autostart")),
            QStringLiteral("/usr/bin/tovanel")));
}

void TestSettingsWindow::cleanup()
{
    // Reverse order of init(): the window was built from the settings and the hotkey manager, so
    // it goes while both still exist.
    m_window.reset();
    m_hotkeys.reset();
    m_models.reset();
}

void TestSettingsWindow::isAFixedWindowWithItsTitle()
{
    m_window->present();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tovanel Settings"));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The mask joins both hints, so one of them being set is enough to fail.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m_window->width(), 340);
    // Equal minimum and maximum sizes are what stop the user from resizing. The height is compared
    // with the view's own hint, so a new row in the view needs no new number here.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->height(), m_window->view()->sizeHint().height());

    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Focus must start on the window itself and not on a control, so that the first Tab lands on
    // the launch switch. Without the wait above, focusWidget() could still be null.
    QCOMPARE(QApplication::focusWidget(), m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->view()->launchAtLoginSwitch());
}

void TestSettingsWindow::isCentredAgainOnEveryOpening()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    m_window->present();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The first time the window manager's frame is not known yet.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    // The tolerance is what the frame adds to the window. With a frame 2 pixels wider and 30
    // taller than the content, the centre may be off by 2 and 30. Without a frame both are 0 and
    // the centre must match exactly.
    const QPoint offset = m_window->frameGeometry().center() - available.center();
    QVERIFY(qAbs(offset.x()) <= frame.width() && qAbs(offset.y()) <= frame.height());

    for (int opening = 2; opening <= 3; ++opening) {
        // Parks the window near the corner, so a reopening that merely kept the old position would
        // fail the exact comparison below.
        m_window->move(available.topLeft() + QPoint(5, 5));
        m_window->close();
        m_window->present();
        QCOMPARE(m_window->frameGeometry().center(), available.center());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
}

void TestSettingsWindow::closingEndsRecording()
{
    m_window->present();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The same recorder is used after closing and reopening, so closing must hide the view and not
    // destroy it.
    ShortcutRecorder *recorder = m_window->view()->recorder();
    QTest::mouseClick(recorder, Qt::LeftButton);
    QVERIFY(recorder->isRecording());
    m_window->close();
    QVERIFY(!recorder->isRecording());
    m_window->present();
    QCOMPARE(recorder->text(), QStringLiteral("Record Shortcut"));

    // Escape cancels recording first, and closes the window only when nothing is recorded.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Both Escapes go to the recorder. The first one meets a running recording and must leave the
    // window visible; the second finds none and must hide it.
    recorder->startRecording();
    QTest::keyClick(recorder, Qt::Key_Escape);
    QVERIFY(!recorder->isRecording());
    QVERIFY(m_window->isVisible());
    QTest::keyClick(recorder, Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
}

// Both panel windows change at once, open or not, without a restart.
void TestSettingsWindow::backgroundSwitchRestylesBothOpenPanels()
{
    NoteWindowFixture &models = *m_models;
    auto *popoverContent
        = new ContentView(models.models(), models.documents, Presentation::Popover);
    PopoverWindow popover(popoverContent);
    auto *detachedContent
        = new ContentView(models.models(), models.documents, Presentation::Detached);
    DetachedWindow detached(detachedContent, QSize(390, 440));
    // Declared after both windows, so it is destroyed before them when the function returns.
    Appearance appearance(&models.settings, &models.store);
    appearance.style(NotePanel<PopoverWindow> { &popover, popoverContent });
    appearance.style(NotePanel<DetachedWindow> { &detached, detachedContent });
    // The popover stays hidden throughout, which covers the panel that is not open.
    detached.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detached));
    QVERIFY(!detachedContent->hasGlassLook());

    m_window->present();
    // Nothing waits between the click and the checks, so the restyling has to finish within the
    // click itself.
    QTest::mouseClick(m_window->view()->transparentBackgroundSwitch(), Qt::LeftButton);
    QVERIFY(popoverContent->hasGlassLook());
    QVERIFY(detachedContent->hasGlassLook());
    QCOMPARE(detached.palette(), QApplication::palette());
    // No chrome colour means that the popover paints no paper tint. The second click must bring a
    // colour back.
    QCOMPARE(popover.chromeColor(), std::nullopt);

    QTest::mouseClick(m_window->view()->transparentBackgroundSwitch(), Qt::LeftButton);
    QVERIFY(!popoverContent->hasGlassLook());
    QVERIFY(!detachedContent->hasGlassLook());
    // Holds only while the light palette differs from the application's own.
    QVERIFY(detached.palette() != QApplication::palette());
    QVERIFY(popover.chromeColor().has_value());
}

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
