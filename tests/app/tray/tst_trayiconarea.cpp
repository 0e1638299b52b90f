/*
 * Checks whether a mouse press counts as being on the tray icon. A reported geometry decides
 * alone; when it is empty, closeness to the last click decides, and with neither the press is a
 * miss.
 */
#include "app/tray/trayiconarea.h"

#include <QTest>

class TestTrayIconArea final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pressHitsIcon_data();
    void pressHitsIcon();
};

void TestTrayIconArea::pressHitsIcon_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<std::optional<QPoint>>("lastClick");
    QTest::addColumn<bool>("hits");
    // Covers x 1200 to 1223 and y 4 to 27, so the press at x 1230 lies outside.
    const QRect icon(1200, 4, 24, 24);
    const std::optional<QPoint> none;
    QTest::newRow("XEmbed: inside the reported geometry")
        << QPoint(1210, 10) << icon << none << true;
    QTest::newRow("XEmbed: beside it") << QPoint(1230, 10) << icon << none << false;
    // Judged by the click at (400, 400) this press would miss, so a hit proves that the geometry
    // was used.
    QTest::newRow("XEmbed: the geometry wins over the last click")
        << QPoint(1210, 10) << icon << std::optional(QPoint(400, 400)) << true;
    QTest::newRow("SNI: where the panel was opened from")
        << QPoint(1204, 20) << QRect() << std::optional(QPoint(1210, 14)) << true;
    // The press is 12 pixels from the last click on both axes and still hits. The neighbouring
    // icon's is 30 away and misses.
    QTest::newRow("SNI: at the edge of the icon's reach")
        << QPoint(1222, 2) << QRect() << std::optional(QPoint(1210, 14)) << true;
    QTest::newRow("SNI: a neighbouring icon")
        << QPoint(1240, 14) << QRect() << std::optional(QPoint(1210, 14)) << false;
    QTest::newRow("SNI: never clicked") << QPoint(1210, 14) << QRect() << none << false;
}

void TestTrayIconArea::pressHitsIcon()
{
    QFETCH(QPoint, press);
    QFETCH(QRect, geometry);
    QFETCH(std::optional<QPoint>, lastClick);
    QFETCH(bool, hits);
    QCOMPARE(pressHitsTrayIcon(press, { geometry, lastClick }), hits);
}

QTEST_GUILESS_MAIN(TestTrayIconArea)
#include "tst_trayiconarea.moc"
