/*
 * Checks which animation, if any, a chip property gets for a given change, and the shape of the
 * curves used. Each row pairs a ChipChange with a property and whether the chip is the dragged
 * one, and expects a curve and a duration. The rows without an animation matter as much as the
 * others, since they keep the dragged chip on the pointer and a commit free of movement.
 */
#include "views/paint/motion.h"
#include "views/tabstrip/chipmotion.h"

#include <QEasingCurve>
#include <QtTest>

Q_DECLARE_METATYPE(ChipProperty)

namespace {

// Names the curves so that rows can state them; None stands for no animation at all.
enum class Curve { None, EaseOut, EaseInOut };

Curve curveOf(const std::optional<ChipAnimation> &animation)
{
    if (!animation) {
        return Curve::None;
    }
    // Curves are told apart by address, so Motion::easeOut() must return the same object on each
    // call. Any other curve counts as EaseInOut.
    return animation->curve == &Motion::easeOut() ? Curve::EaseOut : Curve::EaseInOut;
}

} // namespace

// Placed outside the unnamed namespace because the macro must be used at global scope.
Q_DECLARE_METATYPE(Curve)

class TestChipMotion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void animationForChange_data();
    void animationForChange();
    void curvesAreTheStandardBeziers();
};

void TestChipMotion::animationForChange_data()
{
    QTest::addColumn<ChipChange>("change");
    QTest::addColumn<ChipProperty>("property");
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<int>("ms");

    using P = ChipProperty;
    QTest::newRow("browsing: scale eases out")
        << ChipChange { .browsing = true } << P::Scale << false << Curve::EaseOut << 150;
    QTest::newRow("dimming: opacity eases out")
        << ChipChange { .dimming = true } << P::Opacity << false << Curve::EaseOut << 150;
    // Lifting a chip takes 120 ms; the other animated changes in this table take 150.
    QTest::newRow("drag start: dragged chip's scale")
        << ChipChange { .dragStarted = true } << P::Scale << true << Curve::EaseOut << 120;
    QTest::newRow("drag start: dragged chip's offset")
        << ChipChange { .dragStarted = true } << P::Offset << true << Curve::EaseOut << 120;
    // One change treats chips differently: neighbours slide to make room, while easing the dragged
    // chip would make it lag behind the pointer.
    QTest::newRow("new target: neighbours slide")
        << ChipChange { .targetChanged = true } << P::Offset << false << Curve::EaseInOut << 150;
    QTest::newRow("new target: dragged chip follows the pointer")
        << ChipChange { .targetChanged = true } << P::Offset << true << Curve::None << 0;
    QTest::newRow("pointer move: dragged chip follows")
        << ChipChange {} << P::Offset << true << Curve::None << 0;
    QTest::newRow("settle: offset glides")
        << ChipChange { .settling = true } << P::Offset << true << Curve::EaseOut << 150;
    QTest::newRow("settle: scale returns")
        << ChipChange { .settling = true } << P::Scale << true << Curve::EaseOut << 150;
    QTest::newRow("settle beats browsing") << ChipChange { .browsing = true, .settling = true }
                                           << P::Scale << true << Curve::EaseOut << 150;
    QTest::newRow("commit: nothing animates")
        << ChipChange {} << P::Scale << false << Curve::None << 0;
    QTest::newRow("browsing does not fade")
        << ChipChange { .browsing = true } << P::Opacity << false << Curve::None << 0;
}

void TestChipMotion::animationForChange()
{
    QFETCH(ChipChange, change);
    QFETCH(ChipProperty, property);
    QFETCH(bool, dragged);
    QFETCH(Curve, curve);
    QFETCH(int, ms);
    const auto animation = chipAnimation(change, property, dragged);
    QCOMPARE(curveOf(animation), curve);
    // Without an animation the duration reads as 0, which the None rows expect.
    QCOMPARE(animation ? animation->durationMs : 0, ms);
}

void TestChipMotion::curvesAreTheStandardBeziers()
{
    // cubic-bezier(0, 0, 0.58, 1) is ahead at the start; (0.42, 0, 0.58, 1) is symmetric.
    QVERIFY(Motion::easeOut().valueForProgress(0.25) > 0.35);
    QCOMPARE(Motion::easeInOut().valueForProgress(0.5), 0.5);
    QVERIFY(Motion::easeInOut().valueForProgress(0.1) < 0.05);
    QCOMPARE(Motion::easeOut().valueForProgress(1), 1.0);
}

QTEST_GUILESS_MAIN(TestChipMotion)
#include "tst_chipmotion.moc"
