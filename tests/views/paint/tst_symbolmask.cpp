/*
 * Checks that a few symbols come from masks drawn ahead of time, without loading the SVG library,
 * and that these masks equal what reading the SVG gives. The first test depends on running first:
 * once the process has read an SVG, the library is mapped and the check for its absence would
 * fail.
 */
#include "views/paint/symbolmask.h"
#include "views/paint/tintedicon.h"

#include <QFile>
#include <QResource>
#include <QtTest>

namespace {

const QStringList drawnAhead { QStringLiteral(":/icons/copy.svg"),
    QStringLiteral(":/icons/archive.svg"), QStringLiteral(":/icons/minus.svg"),
    QStringLiteral(":/icons/plus.svg") };

bool svgLibraryLoaded()
{
    // Linux lists the files mapped into the process here. If the list can't be opened the result
    // is false, which the last check of the first test would report.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Svg");
}

} // namespace

class TestSymbolMask : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // First: no other test may have read an SVG yet.
    void symbolsDrawnAheadNeedNoSvgLibrary();
    void drawnAheadIsWhatTheSvgGives_data();
    void drawnAheadIsWhatTheSvgGives();
};

void TestSymbolMask::symbolsDrawnAheadNeedNoSvgLibrary()
{
    for (const QString &path : drawnAhead) {
        for (const qreal ratio : { 1.0, 1.25, 1.5, 2.0, 3.0 }) {
            QVERIFY(!tintedIcon(path, QSize(15, 15), Qt::black, ratio).isNull());
        }
    }
    QVERIFY(!svgLibraryLoaded());
    // A symbol not drawn ahead is still read.
    QVERIFY(!tintedIcon(QStringLiteral(":/icons/symbols/xmark.svg"), QSize(12, 12), Qt::red, 1.0)
                 .isNull());
    QVERIFY(svgLibraryLoaded());
}

void TestSymbolMask::drawnAheadIsWhatTheSvgGives_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : drawnAhead) {
        QTest::newRow(qPrintable(path)) << path;
    }
}

void TestSymbolMask::drawnAheadIsWhatTheSvgGives()
{
    QFETCH(QString, path);
    // mid(2) drops the leading ":/", so :/icons/copy.svg becomes :/symbol-masks/icons/copy.svg.
    const QResource blob(QStringLiteral(":/symbol-masks/") + path.mid(2));
    QVERIFY(blob.isValid());
    QCOMPARE(blob.size(), SymbolMask::blobSize);
    // The images must match exactly at each whole side, both ends included.
    for (int side = SymbolMask::smallestSide; side <= SymbolMask::largestSide; ++side) {
        const QImage read = SymbolMask::readSvg(path, QSize(side, side));
        QCOMPARE(read.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(SymbolMask::of(path, QSize(side, side)), read);
    }
}

QTEST_MAIN(TestSymbolMask)
#include "tst_symbolmask.moc"
