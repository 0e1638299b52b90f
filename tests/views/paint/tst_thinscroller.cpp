/*
 * Tests the thin scroll knob in two ways: thinScrollerPill is called directly with scroll ranges
 * and must give the knob's rectangle or nothing, and a ThinScroller on a real text editor must
 * appear once the text overflows, with the editor's own bar switched off, and keep to the right
 * edge when the editor is resized.
 */
#include "views/paint/thinscroller.h"

#include <QPlainTextEdit>
#include <QtTest>

using Pill = std::optional<QRectF>;
Q_DECLARE_METATYPE(Pill)

class TestThinScroller : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pill_data();
    void pill();
    void hiddenWhileTextFits();
};

void TestThinScroller::pill_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<int>("value");
    QTest::addColumn<Pill>("expected");
    // Bar 8 x 400: the knob is 400 * page / (range + page) tall.
    QTest::newRow("everything fits") << 0 << 400 << 0 << Pill();
    // The knob is 400 * 400 / 800 = 200 tall, less 2 at each end: y 2 and height 196. At the
    // bottom it starts at 200, so y is 202.
    QTest::newRow("half the text, at the top") << 400 << 400 << 0 << Pill(QRectF(3, 2, 5, 196));
    QTest::newRow("half the text, at the bottom")
        << 400 << 400 << 400 << Pill(QRectF(3, 202, 5, 196));
    // 400 * 400 / 20000 is exactly 8, and the limit itself already hides the knob.
    QTest::newRow("knob of exactly 8 shows nothing") << 19600 << 400 << 0 << Pill();
    QTest::newRow("a very long note shows nothing") << 1000000 << 400 << 500 << Pill();
    // 160000 / 19400 is about 8.25, just over the limit, and loses 4 to the insets.
    QTest::newRow("knob just over 8 shows")
        << 19000 << 400 << 0 << Pill(QRectF(3, 2, 5, 400.0 * 400 / 19400 - 4));
}

void TestThinScroller::pill()
{
    QFETCH(int, maximum);
    QFETCH(int, pageStep);
    QFETCH(int, value);
    QFETCH(Pill, expected);
    const Pill pill = thinScrollerPill(QSize(8, 400), 0, maximum, pageStep, value);
    // Compared first, so that *expected is read only when it holds a value.
    QCOMPARE(pill.has_value(), expected.has_value());
    if (pill) {
        QCOMPARE(*pill, *expected);
    }
}

void TestThinScroller::hiddenWhileTextFits()
{
    QPlainTextEdit editor;
    editor.resize(390, 300);
    auto *scroller = new ThinScroller(&editor);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!scroller->isVisible());
    QCOMPARE(editor.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    editor.setPlainText(QString(QStringLiteral("line\n")).repeated(200));
    // Showing may need a turn of the event loop, so this retries.
    QTRY_VERIFY(scroller->isVisible());
    QCOMPARE(
        scroller->geometry(), QRect(390 - ThinScroller::barWidth, 0, ThinScroller::barWidth, 300));

    editor.resize(500, 300);
    QTRY_COMPARE(scroller->x(), 500 - ThinScroller::barWidth);
}

QTEST_MAIN(TestThinScroller)
#include "tst_thinscroller.moc"
