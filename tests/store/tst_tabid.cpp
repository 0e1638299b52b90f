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
        QCOMPARE(TabID::parseCanonical(TabID::canonical(*id).toLatin1()), id);
    }

    // The file-name form takes exactly what canonical spells.
    void canonicalFormOnly_data()
    {
        QTest::addColumn<QByteArray>("spelling");
        QTest::newRow("lower case") << QByteArray("deadbeef-0000-4000-8000-00000000cafe");
        QTest::newRow("braces") << QByteArray("{DEADBEEF-0000-4000-8000-00000000CAFE}");
        QTest::newRow("hyphen moved") << QByteArray("DEADBEE-F0000-4000-8000-00000000CAFE");
        QTest::newRow("not hex") << QByteArray("DEADBEEG-0000-4000-8000-00000000CAFE");
        QTest::newRow("short") << QByteArray("DEADBEEF-0000-4000-8000-00000000CAF");
        QTest::newRow("empty") << QByteArray();
    }
    void canonicalFormOnly()
    {
        QFETCH(QByteArray, spelling);
        QCOMPARE(TabID::parseCanonical(spelling), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestTabID)
#include "tst_tabid.moc"
