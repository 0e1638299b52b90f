/*
 * Checks that ArchiveModel signals a change of its open state once per real change, and not when
 * the same value is set again.
 */
#include "store/archivemodel.h"

#include <QtTest>

class TestArchiveModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notifiesOnlyOnChange();
};

void TestArchiveModel::notifiesOnlyOnChange()
{
    ArchiveModel model;
    QSignalSpy spy(&model, &ArchiveModel::isOpenChanged);
    QVERIFY(!model.isOpen());
    model.setOpen(false);
    QCOMPARE(spy.count(), 0);
    model.setOpen(true);
    model.setOpen(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
    // Goes through the property system, as a binding would. The count is 1 again because takeFirst
    // emptied the spy.
    model.setProperty("isOpen", false);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!model.isOpen());
}

QTEST_GUILESS_MAIN(TestArchiveModel)
#include "tst_archivemodel.moc"
