/*
 * Pins down the geometry of the archive list in numbers: where rows lie, how a row is divided, and
 * which part a point hits. Rows are 36 high with 2 between them, inside an inset of 8, so each
 * starts 38 below the one before. The part under a point depends on the rectangles and also on
 * what the row's slot shows at that moment.
 */
#include "views/archive/archivelistlayout.h"

#include <QtTest>

using namespace ArchiveListLayout;

class TestArchiveListLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsStackWithTheirSpacing_data();
    void rowsStackWithTheirSpacing();
    void theSlotSitsAtTheTrailingEdge();
    void partsAnswerForWhatTheSlotShows_data();
    void partsAnswerForWhatTheSlotShows();
};

void TestArchiveListLayout::rowsStackWithTheirSpacing_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("row"); // -1: none
    QTest::newRow("top inset") << QPointF(100, 7.9) << -1;
    QTest::newRow("first row's top") << QPointF(100, 8) << 0;
    QTest::newRow("first row's bottom") << QPointF(100, 43.9) << 0;
    // The first row spans 8 to 44 and the second starts at 46, so 45 belongs to neither.
    QTest::newRow("between rows") << QPointF(100, 45) << -1;
    QTest::newRow("second row") << QPointF(100, 46) << 1;
    QTest::newRow("left inset") << QPointF(7, 20) << -1;
    // At a width of 390 the rows reach from 8 to 382.
    QTest::newRow("right inset") << QPointF(383, 20) << -1;
    QTest::newRow("last row") << QPointF(100, 8 + 4 * 38 + 1) << 4;
    // This is y = 199, where a sixth row would lie, but the list has five.
    QTest::newRow("past the last row") << QPointF(100, 8 + 5 * 38 + 1) << -1;
}

void TestArchiveListLayout::rowsStackWithTheirSpacing()
{
    QFETCH(QPointF, point);
    QFETCH(int, row);
    const std::optional<qsizetype> found = rowAt(point, 390, 5);
    // -1 stands for no row, so that both outcomes fit one int column.
    QCOMPARE(found ? int(*found) : -1, row);
    // Five rows have four gaps: 8 + 180 + 8 + 8 = 204. An empty list keeps its two insets, 16.
    QCOMPARE(contentHeight(5), 8 + 5 * 36 + 4 * 2 + 8);
    QCOMPARE(contentHeight(0), 16);
}

void TestArchiveListLayout::theSlotSitsAtTheTrailingEdge()
{
    // Row 2 starts at 8 + 2 * 38 = 84. The slot ends at 372, 10 short of the row's edge, and the
    // delete and confirmation buttons end there too. Buttons 20 high are centred in 36, hence 84 +
    // 8 = 92.
    const RowGeometry row = rowGeometry(rowRect(2, 390), 40, 44);
    QCOMPARE(row.row, QRectF(8, 84, 374, 36));
    QCOMPARE(row.slot, QRectF(280, 84, 92, 36));
    QCOMPARE(row.title, QRectF(18, 84, 234, 36));
    QCOMPARE(row.deleteButton, QRectF(350, 92, 22, 20));
    QCOMPARE(row.reopen, QRectF(286, 92, 58, 20));
    QCOMPARE(row.confirmation, QRectF(310, 92, 62, 20));
}

void TestArchiveListLayout::partsAnswerForWhatTheSlotShows_data()
{
    using Shows = ArchiveSlot::Shows;
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<Shows>("shows");
    QTest::addColumn<Part>("part");
    QTest::newRow("date: all row") << QPointF(360, 100) << Shows::Date << Part::Row;
    // The point at 360 lies within both the delete button (350 to 372) and the confirmation (310
    // to 372), so what the slot shows has to decide.
    QTest::newRow("actions: delete") << QPointF(360, 100) << Shows::Actions << Part::Delete;
    QTest::newRow("actions: reopen") << QPointF(300, 100) << Shows::Actions << Part::Reopen;
    // Reopen ends at 344 and delete starts at 350; a point between them counts as the row.
    QTest::newRow("actions: the gap") << QPointF(347, 100) << Shows::Actions << Part::Row;
    QTest::newRow("question: its button")
        << QPointF(360, 100) << Shows::Confirmation << Part::Confirmation;
    QTest::newRow("question: where reopen was")
        << QPointF(300, 100) << Shows::Confirmation << Part::Row;
}

void TestArchiveListLayout::partsAnswerForWhatTheSlotShows()
{
    QFETCH(QPointF, point);
    QFETCH(ArchiveSlot::Shows, shows);
    QFETCH(Part, part);
    QCOMPARE(partAt(rowGeometry(rowRect(2, 390), 40, 44), point, shows), part);
}

QTEST_GUILESS_MAIN(TestArchiveListLayout)
#include "tst_archivelistlayout.moc"
