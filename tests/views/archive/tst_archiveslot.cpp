/*
 * Plays short scripts of pointer moves and delete presses into an ArchiveSlot and checks what two
 * rows show at the end. A row shows its date at rest, its actions while hovered, and a
 * confirmation once delete was pressed on it. The question lasts only while the pointer stays on
 * that row. Both rows are checked after each script, so a state left behind on the first would be
 * noticed.
 */
#include "views/archive/archiveslot.h"

#include <QtTest>

class TestArchiveSlot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsThePointerAndTheButtons_data();
    void followsThePointerAndTheButtons();
};

namespace {

const QUuid rowA = QUuid::fromString(QStringLiteral("AAAAAAAA-0000-0000-0000-000000000000"));
const QUuid rowB = QUuid::fromString(QStringLiteral("BBBBBBBB-0000-0000-0000-000000000000"));

// A script of steps: "a"/"b" the pointer enters that row, "-" it leaves every row, "A"/"B"
// delete is pressed on that row.
void play(ArchiveSlot &slot, const QString &steps)
{
    for (const QChar step : steps) {
        // A letter without a case is skipped silently, so a mistyped script plays as a shorter
        // one.
        switch (step.unicode()) {
        case 'a':
            slot.hover(rowA);
            break;
        case 'b':
            slot.hover(rowB);
            break;
        case '-':
            slot.hover(std::nullopt);
            break;
        case 'A':
            slot.askToDelete(rowA);
            break;
        case 'B':
            slot.askToDelete(rowB);
            break;
        }
    }
}

} // namespace

void TestArchiveSlot::followsThePointerAndTheButtons_data()
{
    using Shows = ArchiveSlot::Shows;
    QTest::addColumn<QString>("steps");
    QTest::addColumn<Shows>("a");
    QTest::addColumn<Shows>("b");
    QTest::newRow("at rest: dates") << QStringLiteral("") << Shows::Date << Shows::Date;
    QTest::newRow("hovered row: its buttons")
        << QStringLiteral("a") << Shows::Actions << Shows::Date;
    QTest::newRow("delete pressed: the question")
        << QStringLiteral("aA") << Shows::Confirmation << Shows::Date;
    // Hovering the row that is already hovered must not count as a new entry, or the question
    // would vanish at the next move within it.
    QTest::newRow("the question stays while the pointer does")
        << QStringLiteral("aAa") << Shows::Confirmation << Shows::Date;
    QTest::newRow("leaving the row withdraws it")
        << QStringLiteral("aA-") << Shows::Date << Shows::Date;
    QTest::newRow("moving to another row withdraws it")
        << QStringLiteral("aAb") << Shows::Date << Shows::Actions;
    // Leaving forgets the question for good, so the return shows the actions and delete has to be
    // pressed again.
    QTest::newRow("coming back asks again from the start")
        << QStringLiteral("aA-a") << Shows::Actions << Shows::Date;
    // Entering b withdraws the question on a, and B then asks it on b; at no point do both rows
    // show one.
    QTest::newRow("delete on another row moves the question")
        << QStringLiteral("aAbB") << Shows::Date << Shows::Confirmation;
}

void TestArchiveSlot::followsThePointerAndTheButtons()
{
    QFETCH(QString, steps);
    QFETCH(ArchiveSlot::Shows, a);
    QFETCH(ArchiveSlot::Shows, b);
    ArchiveSlot slot;
    play(slot, steps);
    QCOMPARE(slot.showsFor(rowA), a);
    QCOMPARE(slot.showsFor(rowB), b);
}

QTEST_GUILESS_MAIN(TestArchiveSlot)
#include "tst_archiveslot.moc"
