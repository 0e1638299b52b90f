/*
 * Pins down the text form of tab identifiers and their sort order. The lenient reader takes both
 * letter cases, the strict one takes bytes and only the upper-case form that the writer produces,
 * and both answer an empty optional for anything else. The last test compares the inline order
 * with QUuid's own operator over a fixed and a random set.
 */
#include "store/tabid.h"
#include "store/tabidorder.h"

#include <QtTest>

class TestTabID : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spellsInUpperCaseAndReadsBoth_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("every hex letter") << "0a1b2c3d-4e5f-6789-abcd-ef0123456789";
        QTest::newRow("upper case") << "DEADBEEF-0000-4000-8000-00000000CAFE";
        // Nil is an identifier like the others: parsing it gives a value, not the empty optional
        // that stands for a refusal.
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

    void otherSpellingsAreRefused_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("braces") << "{DEADBEEF-0000-4000-8000-00000000CAFE}";
        QTest::newRow("no hyphens") << "DEADBEEF000040008000000000000000CAFE";
        QTest::newRow("not hex") << "DEADBEEG-0000-4000-8000-00000000CAFE";
        // Its low byte is "A".
        QTest::newRow("wide letter") << QStringLiteral("DEADBEEF-0000-4000-8000-00000000CAF\u0141");
        QTest::newRow("long") << "DEADBEEF-0000-4000-8000-00000000CAFE0";
        QTest::newRow("empty") << QString();
    }
    void otherSpellingsAreRefused()
    {
        QFETCH(QString, spelling);
        QCOMPARE(TabID::parse(spelling), std::nullopt);
    }

    // The file-name form takes exactly what canonical spells.
    void canonicalFormOnly_data()
    {
        QTest::addColumn<QByteArray>("spelling");
        QTest::newRow("lower case") << QByteArray("deadbeef-0000-4000-8000-00000000cafe");
        QTest::newRow("braces") << QByteArray("{DEADBEEF-0000-4000-8000-00000000CAFE}");
        // The length stays 36, since "DEADBEE-F0000-" has 14 characters just as "DEADBEEF-0000-"
        // has. Only checking where the hyphens stand can refuse it.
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

    // Containers keyed with the inline order are walked beside QMaps keyed with QUuid's: the two
    // must agree on every pair, the variants' edges and the nil identifier included.
    void orderIsQUuidsOwn()
    {
        QList<QUuid> ids { QUuid(), QUuid::createUuid() };
        // This byte holds the variant in its top bits, and QUuid compares variants before the
        // other fields. The values sit on both sides of each border: 0x7F and 0x80, 0xBF and 0xC0,
        // 0xDF and 0xE0.
        for (const int top : { 0x00, 0x01, 0x7F, 0x80, 0xBF, 0xC0, 0xDF, 0xE0, 0xFF }) {
            // 0x7FFFFFFF and 0x80000000 would change places if the field were compared as a signed
            // number.
            for (const uint data1 : { 0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu }) {
                ids.append(QUuid(data1, 0, 0, uchar(top), 0, 0, 0, 0, 0, 0, 0));
                ids.append(QUuid(data1, 0xFFFF, 1, uchar(top), 0, 0, 0, 0, 0, 0, 1));
                ids.append(QUuid(0, 0, 0, uchar(top), 0xFF, 0, 0, 0, 0, 0, uchar(data1 & 0xFF)));
            }
        }
        for (int i = 0; i < 200; ++i) {
            ids.append(QUuid::createUuid());
        }
        // 2 + 9 * 5 * 3 + 200 makes 337 identifiers, so 113569 ordered pairs, each identifier
        // against itself included, where neither order may say less.
        const TabIDOrder less;
        for (const QUuid &a : ids) {
            for (const QUuid &b : ids) {
                if (less(a, b) != (a < b)) {
                    // The random identifiers differ from run to run, so the message has to name
                    // the pair that disagreed.
                    QFAIL(qPrintable(a.toString() + QStringLiteral(" < ") + b.toString()));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTabID)
#include "tst_tabid.moc"
