/*
 * Checks that X11Compositing reads the blur announcement from the root window, and that it writes
 * the blur region and shadow margin as window properties and takes them away again. The platform
 * name decides which tests run: one skips itself on X11, the other two skip without it. Window
 * properties are polled, because requests sent over two X connections have no fixed order between
 * them.
 */
#include "platform/x11compositing.h"

#include "x11testclient.h"

#include <QGuiApplication>
#include <QRegion>
#include <QTest>
#include <QWindow>

// Offscreen, every helper must do nothing; on the e2e desktop what Tovanel writes is read back
// through a second X connection, and a blurring compositor's announcement is played by it.
class TestX11Compositing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void doesNothingWithoutX11()
    {
        if (onX11()) {
            QSKIP("an X server is there");
        }
        QWindow window;
        QVERIFY(!X11Compositing::blurBehindOffered());
        QVERIFY(!X11Compositing::setBlurBehind(&window, QRegion(0, 0, 10, 10)));
        QVERIFY(!X11Compositing::setShadowMargin(&window, 18));
    }

    void blurIsOfferedWhenAnnounced()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        const X11TestClient compositor;
        // The desktop has to start without the announcement, or the change below would prove
        // nothing.
        QVERIFY(!X11Compositing::blurBehindOffered());
        // The property being there is what counts, even with a single 0 in it. The answer is
        // checked without polling, so it must be read anew on each call and not remembered.
        compositor.setProperty(compositor.root(), blurRegion, { 0 });
        QVERIFY(X11Compositing::blurBehindOffered());
        compositor.setProperty(compositor.root(), blurRegion, {});
        QVERIFY(!X11Compositing::blurBehindOffered());
    }

    void windowPropertiesAreWrittenAndRemoved()
    {
        if (!onX11()) {
            QSKIP("needs an X server: runs in the e2e suite");
        }
        const X11TestClient other;
        QWindow window;
        window.resize(200, 150);
        // Makes the native window without showing it, so there is an ID to read properties from.
        window.create();
        const auto id = xcb_window_t(window.winId());
        // X11 properties count device pixels while Qt sizes are scaled: at a ratio of 2 the 200 by
        // 150 region is written as 400 by 300.
        const int ratio = int(window.devicePixelRatio());

        QVERIFY(X11Compositing::setBlurBehind(&window, QRegion(0, 0, 200, 150)));
        QTRY_COMPARE(other.property(id, blurRegion),
            (QList<quint32> { 0, 0, quint32(200 * ratio), quint32(150 * ratio) }));
        // An empty region means no blur, and the property must go instead of keeping the old
        // rectangle.
        QVERIFY(X11Compositing::setBlurBehind(&window, QRegion()));
        QTRY_VERIFY(other.property(id, blurRegion).isEmpty());

        // The same value is expected on all four sides; at a ratio of 2 a margin of 18 is written
        // as 36.
        const auto margin = quint32(18 * ratio);
        QVERIFY(X11Compositing::setShadowMargin(&window, 18));
        QTRY_COMPARE(
            other.property(id, frameExtents), (QList<quint32> { margin, margin, margin, margin }));
        QVERIFY(X11Compositing::setShadowMargin(&window, 0));
        QTRY_VERIFY(other.property(id, frameExtents).isEmpty());
    }

private:
    static constexpr const char *blurRegion = "_KDE_NET_WM_BLUR_BEHIND_REGION";
    static constexpr const char *frameExtents = "_GTK_FRAME_EXTENTS";

    static bool onX11() { return QGuiApplication::platformName() == u"xcb"; }
};

// Creates a GUI application, which windows and platformName() need; the guiless main would not do
// here.
QTEST_MAIN(TestX11Compositing)
#include "tst_x11compositing.moc"
