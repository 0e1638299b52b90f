/*
 * Each row sets the three environment variables that decide about a display, then compares the
 * message and the exit code derived from it.
 */
#include "platform/displaycheck.h"

#include <QTest>

class TestDisplayCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tellsWhetherADisplayIsThere_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QString>("message");

        // The variables are set but empty here, and the check must treat that as unset.
        QTest::newRow("nothing")
            << QByteArray() << QByteArray() << QByteArray()
            << "tovanel: no display found (DISPLAY and WAYLAND_DISPLAY are unset)";
        QTest::newRow("platform chosen")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << QString();
        QTest::newRow("wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                 << QString();
        // A value in DISPLAY is not enough: the display must also open.
        QTest::newRow("unreachable X display")
            << QByteArray() << QByteArray() << QByteArray(":4711")
            << "tovanel: cannot open display :4711";
    }

    void tellsWhetherADisplayIsThere()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QString, message);
        // All three are written for each row, so nothing carries over from the row before or the
        // surrounding desktop.
        qputenv("QT_QPA_PLATFORM", platform);
        qputenv("WAYLAND_DISPLAY", wayland);
        qputenv("DISPLAY", x11);
        QCOMPARE(missingDisplayMessage().value_or(QString()), message);
        // Any message means exit code 1; nullopt lets the program start.
        QCOMPARE(reportMissingDisplay(), message.isEmpty() ? std::nullopt : std::optional(1));
    }
};

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
