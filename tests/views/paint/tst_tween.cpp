/*
 * Checks that a tween given a new target midway continues from its current value instead of
 * jumping.
 */
#include "views/paint/motion.h"
#include "views/paint/tween.h"

#include <QtTest>

class TestTween : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tweenRetargetsFromWhereItIs();
};

void TestTween::tweenRetargetsFromWhereItIs()
{
    Tween tween(0);
    tween.animateTo(10, 1000, 100, Motion::easeInOut());
    QCOMPARE(tween.value(1000), 0.0);
    QCOMPARE(tween.value(1050), 5.0);
    QCOMPARE(tween.value(1100), 10.0);
    QCOMPARE(tween.endsAt(), qint64(1100));

    // At 1050 the value is 5, so the new run goes from 5 to 0 and is at 2.5 halfway, at 1100.
    tween.animateTo(0, 1050, 100, Motion::easeInOut());
    QCOMPARE(tween.value(1050), 5.0);
    QCOMPARE(tween.value(1100), 2.5);
    QCOMPARE(tween.target(), 0.0);

    // With a duration of 0 the target is reached at once.
    tween.animateTo(7, 1100, 0, Motion::easeOut());
    QCOMPARE(tween.value(1100), 7.0);
    QVERIFY(tween.endsAt() <= 1100);
}

QTEST_GUILESS_MAIN(TestTween)
#include "tst_tween.moc"
