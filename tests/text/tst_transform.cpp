/*
 * Applies each listed transform to one sample text with a sharp s, umlauts, a full stop and a line
 * break, and compares the whole result.
 */
#include "text/transform.h"

#include <QtTest>

Q_DECLARE_METATYPE(Transform)

class TestTransform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachVerbRewritesItsWay_data();
    void eachVerbRewritesItsWay();
};

void TestTransform::eachVerbRewritesItsWay_data()
{
    QTest::addColumn<Transform>("transform");
    QTest::addColumn<QString>("result");
    // The ß becomes SS, so the result is one letter longer than the sample.
    QTest::newRow("AB") << Transform::UpperCase << "STRASSE. ÖDÖN\nJOINED";
    // A capital follows the line break as well as the full stop.
    QTest::newRow("Ab") << Transform::SentenceCase << "Straße. Ödön\nJoined";
    QTest::newRow("ab") << Transform::LowerCase << "straße. ödön\njoined";
    // The break turns into one space, and the letters keep their case.
    QTest::newRow("Remove breaks") << Transform::RemoveLineBreaks << "straße. Ödön joined";
}

void TestTransform::eachVerbRewritesItsWay()
{
    QFETCH(Transform, transform);
    QFETCH(QString, result);
    QCOMPARE(applyTransform(transform, QStringLiteral("straße. Ödön\njoined")), result);
}

QTEST_GUILESS_MAIN(TestTransform)
#include "tst_transform.moc"
