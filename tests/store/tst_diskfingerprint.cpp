#include "store/diskfingerprint.h"

#include <QtTest>

// A long note is hashed a part at a time as it is written, and whole as it is read back: both
// must give the same hash, wherever the parts end.
class TestDiskFingerprint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hashInPartsIsTheHashOfTheWhole_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("partSize");
        QTest::newRow("empty") << qsizetype(0) << qsizetype(1);
        QTest::newRow("under a block, byte by byte") << qsizetype(1000) << qsizetype(1);
        QTest::newRow("a block exactly, whole") << qsizetype(65536) << qsizetype(65536);
        QTest::newRow("parts across block edges") << qsizetype(300'000) << qsizetype(49'999);
        QTest::newRow("parts larger than a block") << qsizetype(300'000) << qsizetype(70'001);
    }
    void hashInPartsIsTheHashOfTheWhole()
    {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, partSize);
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i) {
            bytes[i] = char((i * 7919) % 251);
        }
        DiskFingerprint::Hasher hasher;
        for (qsizetype at = 0; at < size; at += partSize) {
            hasher.add(QByteArrayView(bytes).sliced(at, std::min(partSize, size - at)));
        }
        QCOMPARE(hasher.result(), DiskFingerprint::hashOf(bytes));
        if (size > 0) {
            bytes[size - 1] = char(bytes[size - 1] + 1);
            QVERIFY(hasher.result() != DiskFingerprint::hashOf(bytes));
        }
    }
};

QTEST_GUILESS_MAIN(TestDiskFingerprint)
#include "tst_diskfingerprint.moc"
