#include "store/tabid.h"

#include <QtTest>

class TestTabID : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spellsInUpperCaseAndReadsBoth_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("every hex letter") << "0a1b2c3d-4e5f-6789-abcd-ef0123456789";
        QTest::newRow("upper case") << "DEADBEEF-0000-4000-8000-00000000CAFE";
        QTest::newRow("nil") << "00000000-0000-0000-0000-000000000000";
    }
    void spellsInUpperCaseAndReadsBoth()
    {
        QFETCH(QString, spelling);
        const std::optional<QUuid> id = TabID::parse(spelling);
        QVERIFY(id);
        QCOMPARE(TabID::canonical(*id), spelling.toUpper());
        QCOMPARE(TabID::parse(TabID::canonical(*id)), id);
    }
};

QTEST_GUILESS_MAIN(TestTabID)
#include "tst_tabid.moc"
