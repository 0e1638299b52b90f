/*
 * Asks painted swatches and rows for their names, roles, states and actions through
 * QAccessibleInterface, since they are not widgets of their own. Actions are triggered through the
 * same interfaces, and the result is read from the store or from the list's signals. The last test
 * replaces the list's notes and checks which child interfaces survive, as a client may hold on to
 * them between calls.
 */
#include "support/notewindowfixture.h"
#include "views/archive/archivelistview.h"
#include "views/paperpicker/paperpickerview.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

// The painted items as assistive technology reaches them: the paper picker's swatches and the
// archive's rows, asked through Qt's accessibility interfaces as the AT-SPI bridge asks.
class TestPaintedItemsAccessible : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void swatchesAreNamedCheckedAndPressed();
    void archiveRowsCarryTheirActions();
    void rowsGoneAreLetGoOf();

private:
    static QStringList actions(QAccessibleInterface *item);
    static ArchivedNote note(const QString &title);

    std::unique_ptr<NoteWindowFixture> m_models;
};

void TestPaintedItemsAccessible::init() { m_models = std::make_unique<NoteWindowFixture>(); }

void TestPaintedItemsAccessible::cleanup() { m_models.reset(); }

QStringList TestPaintedItemsAccessible::actions(QAccessibleInterface *item)
{
    // An item without actions may return null here, which becomes an empty list, so a comparison
    // fails instead of crashing.
    QAccessibleActionInterface *action = item->actionInterface();
    return action ? action->actionNames() : QStringList();
}

ArchivedNote TestPaintedItemsAccessible::note(const QString &title)
{
    // Each call makes a new id, so a test that needs the same note in two lists must keep the
    // object.
    return { QUuid::createUuid(), title, QDateTime(QDate(2026, 3, 14), QTime(9, 30)), title, {},
        {} };
}

void TestPaintedItemsAccessible::swatchesAreNamedCheckedAndPressed()
{
    QWidget host;
    host.resize(400, 400);
    // The host owns the picker and deletes it at the end of the test.
    auto *picker = new PaperPickerView(m_models->models(), &host);
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(picker);
    QVERIFY(card);
    // The 17 paper tones plus Cream, which comes first.
    QCOMPARE(card->childCount(), 18);
    QAccessibleInterface *cream = card->child(0);
    QAccessibleInterface *white = card->child(1);
    QCOMPARE(cream->text(QAccessible::Name), QStringLiteral("Cream"));
    QCOMPARE(white->text(QAccessible::Name), QStringLiteral("White"));
    QCOMPARE(card->child(17)->text(QAccessible::Name), QStringLiteral("Petrol"));
    QCOMPARE(white->role(), QAccessible::RadioButton);
    QVERIFY(cream->state().checked);
    QVERIFY(!white->state().checked);
    QCOMPARE(card->indexOfChild(white), 1);
    QCOMPARE(card->child(1), white); // the same interface each time

    QCOMPARE(actions(white), QStringList { QAccessibleActionInterface::pressAction() });
    white->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The position on the card is not the paper index: White is child 1 but paper 11.
    QCOMPARE(m_models->store.activePaperIndex(), std::optional<qint64>(11));
    QVERIFY(white->state().checked);
    QVERIFY(!cream->state().checked);
}

void TestPaintedItemsAccessible::archiveRowsCarryTheirActions()
{
    ArchiveListView list;
    list.resize(390, 300);
    list.setNotes({ note(QStringLiteral("Shopping list")), note(QStringLiteral("Garden ideas")) });
    list.show();
    // The offscreen state and the screen coordinates used below need a list that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(rows->role(), QAccessible::List);
    QCOMPARE(rows->childCount(), 2);
    QAccessibleInterface *garden = rows->child(1);
    QCOMPARE(garden->role(), QAccessible::ListItem);
    QCOMPARE(garden->text(QAccessible::Name), QStringLiteral("Garden ideas"));
    QCOMPARE(garden->text(QAccessible::Description), list.dateLabel(1));
    QCOMPARE(actions(garden), (QStringList { QStringLiteral("Reopen"), QStringLiteral("Delete") }));
    QVERIFY(!garden->state().offscreen);
    // rect() and childAt() both use screen coordinates, so the centre of a row has to lead back to
    // that row.
    QCOMPARE(rows->childAt(garden->rect().center().x(), garden->rect().center().y()), garden);

    QSignalSpy reopened(&list, &ArchiveListView::reopenRequested);
    QSignalSpy deleted(&list, &ArchiveListView::deleteConfirmed);
    garden->actionInterface()->doAction(QStringLiteral("Reopen"));
    QCOMPARE(reopened.count(), 1);
    QCOMPARE(reopened.at(0).at(0).value<ArchivedNote>().title, QStringLiteral("Garden ideas"));
    // The action reports the deletion as confirmed at once, with no second step in between.
    rows->child(0)->actionInterface()->doAction(QStringLiteral("Delete"));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<ArchivedNote>().title, QStringLiteral("Shopping list"));
}

void TestPaintedItemsAccessible::rowsGoneAreLetGoOf()
{
    ArchiveListView list;
    const ArchivedNote kept = note(QStringLiteral("Kept note"));
    list.setNotes({ note(QStringLiteral("Gone note")), kept });
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(&list);
    // The interface of a removed row is deleted, so a kept pointer would dangle. The id can still
    // be looked up afterwards.
    const QAccessible::Id gone = QAccessible::uniqueId(rows->child(0));
    QAccessibleInterface *stays = rows->child(1);
    list.setNotes({ kept });
    QCOMPARE(rows->childCount(), 1);
    // The kept note moves from row 1 to row 0 and keeps its interface, so a client's reference to
    // it stays valid.
    QCOMPARE(rows->child(0), stays);
    // Looking up an id gives null once its interface has been deleted.
    QVERIFY(!QAccessible::accessibleInterface(gone));
}

QTEST_MAIN(TestPaintedItemsAccessible)
#include "tst_painteditemsaccessible.moc"
