/*
 * Checks the switch in two halves: the pure geometry of toggleSwitchParts(), which needs no
 * widget, and the state and signals of a live ToggleSwitch driven by the keyboard.
 */
#include "app/settings/toggleswitch.h"

#include <QSignalSpy>
#include <QtTest>

class TestToggleSwitch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parts_data();
    void parts();
    void togglesFromTheKeyboardAndShowsStatesQuietly();
};

void TestToggleSwitch::parts_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("position");
    QTest::addColumn<QRectF>("track");
    QTest::addColumn<QRectF>("knob");

    const QSizeF exact(32, 18);
    QTest::newRow("off") << exact << 0.0 << QRectF(0, 0, 32, 18) << QRectF(2, 2, 14, 14);
    // The knob keeps 2 pixels from the track's edge, so it ends at 32 - 2 - 14 = 16. Its travel is
    // 14, which puts halfway at 2 + 0.5 * 14 = 9.
    QTest::newRow("on") << exact << 1.0 << QRectF(0, 0, 32, 18) << QRectF(16, 2, 14, 14);
    QTest::newRow("halfway") << exact << 0.5 << QRectF(0, 0, 32, 18) << QRectF(9, 2, 14, 14);
    // Unclamped, 1.2 would put the knob at 2 + 1.2 * 14 = 18.8, beyond its end at 16.
    QTest::newRow("overshoot is clamped")
        << exact << 1.2 << QRectF(0, 0, 32, 18) << QRectF(16, 2, 14, 14);
    // The 6 spare pixels each way are split in two, which moves track and knob by 3.
    QTest::newRow("centred in room for the focus ring")
        << QSizeF(38, 24) << 0.0 << QRectF(3, 3, 32, 18) << QRectF(5, 5, 14, 14);
}

void TestToggleSwitch::parts()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, position);
    QFETCH(QRectF, track);
    QFETCH(QRectF, knob);
    const ToggleSwitchParts parts = toggleSwitchParts(size, position);
    QCOMPARE(parts.track, track);
    QCOMPARE(parts.knob, knob);
}

void TestToggleSwitch::togglesFromTheKeyboardAndShowsStatesQuietly()
{
    ToggleSwitch toggle;
    QSignalSpy toggled(&toggle, &ToggleSwitch::toggled);
    toggle.show();
    QVERIFY(QTest::qWaitForWindowActive(&toggle));
    QCOMPARE(toggle.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&toggle, Qt::Key_Space);
    QVERIFY(toggle.isChecked());
    QCOMPARE(toggled.count(), 1);
    // Setting the state from code must not emit toggled, so the count stays at the one from the
    // key press.
    toggle.showChecked(false);
    QVERIFY(!toggle.isChecked());
    QCOMPARE(toggled.count(), 1);
}

QTEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"
