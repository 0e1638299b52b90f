#include "platform/x11desktop.h"

#include "x11testclient.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

// Offscreen, every helper must do nothing; on the e2e desktop (icewm) the window manager's view
// of the window is read back through a second X connection.
class TestX11Desktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void doesNothingWithoutX11()
    {
        if (onX11()) {
            QSKIP("an X server is there");
        }
        QWindow window;
        QVERIFY(!X11Desktop::keepOutOfTaskbar(&window));
        QVERIFY(!X11Desktop::showOnAllWorkspaces(&window));
        QVERIFY(!X11Desktop::compositorRunning());
    }

    void hintsHoldForEveryShow_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::addColumn<bool>("shownAgainAtOnce");
        QTest::newRow("set before mapping") << false << false;
        QTest::newRow("set while mapped") << true << false;
        // The window manager may still be withdrawing the window when it is shown again.
        QTest::newRow("shown again at once") << false << true;
    }

    void hintsHoldForEveryShow()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        QFETCH(bool, shownFirst);
        QFETCH(bool, shownAgainAtOnce);
        const X11TestClient other;
        QWindow window;
        window.resize(200, 150);
        if (shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QVERIFY(X11Desktop::keepOutOfTaskbar(&window));
        QVERIFY(X11Desktop::showOnAllWorkspaces(&window));
        QVERIFY(X11Desktop::keepOutOfTaskbar(&window));
        QCOMPARE(window.children().size(), 1);
        const auto id = xcb_window_t(window.winId());
        // The window manager rewrites the properties while it takes a window in or lets it go, so
        // another client may see them come and go on the way: each check waits for one moment
        // when all of them hold.
        const auto managedWithHints = [&] {
            return other.isMapped(id) && hasStates(other, id)
                && other.property(id, "_NET_WM_DESKTOP") == QList<quint32> { 0xffffffff };
        };
        for (int show = 0; show < 3; ++show) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY2(QTest::qWaitFor(managedWithHints), qPrintable(QString::number(show)));
            window.hide();
            if (!shownAgainAtOnce) {
                QVERIFY(QTest::qWaitFor([&] { return withdrawn(other, id); }));
            }
        }
        QVERIFY(QTest::qWaitFor([&] { return withdrawn(other, id); }));
        window.show();
        QVERIFY(QTest::qWaitFor(managedWithHints));
    }

    void seesACompositor()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        // A compositor that was already running would make the check after the start meaningless.
        QVERIFY(!X11Desktop::compositorRunning());
        QProcess compositor;
        compositor.start("xcompmgr", {});
        QVERIFY(compositor.waitForStarted());
        // waitForStarted() just shows that the process exists; it announces itself to the X server
        // a little later.
        QTRY_VERIFY(X11Desktop::compositorRunning());
        compositor.terminate();
        QVERIFY(compositor.waitForFinished());
        QTRY_VERIFY(!X11Desktop::compositorRunning());
    }

private:
    static bool onX11() { return QGuiApplication::platformName() == u"xcb"; }

    // Unmapped, and no longer in the window manager's hands.
    static bool withdrawn(const X11TestClient &client, xcb_window_t window)
    {
        return !client.isMapped(window) && client.property(window, "WM_STATE").value(0) == 0;
    }

    static bool hasStates(const X11TestClient &client, xcb_window_t window)
    {
        // The property is a list of atoms in no set order, and the window manager may add states
        // of its own, so the three are looked up one by one.
        const QList<quint32> states = client.property(window, "_NET_WM_STATE");
        for (const char *name :
            { "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY" }) {
            if (!states.contains(client.atom(name))) {
                return false;
            }
        }
        return true;
    }
};

QTEST_MAIN(TestX11Desktop)
#include "tst_x11desktop.moc"
