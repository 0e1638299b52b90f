/*
 * Runs a three-way merge of tab lists on short strings and compares what comes back. Each row
 * names tabs by letter; helpers turn the letters into records and sets of identifiers, the merge
 * runs once, and its three lists are turned back into letters for the comparison. Rows cover order
 * and membership, while a separate test covers the attributes of a tab. Nothing is shared between
 * tests, and no file is touched.
 */
#include "store/manifestmerge.h"

#include <QtTest>

namespace {

// One letter a tab: "ABC" is three tabs in that order.
QUuid tab(QChar letter) { return QUuid::createUuidV5(QUuid(), QString(letter)); }

// Records made from the same letter are equal in every field, so lists built here differ just in
// which tabs they hold and in what order.
QList<TabRecord> tabs(const QString &letters)
{
    QList<TabRecord> records;
    for (const QChar letter : letters) {
        records.append({ tab(letter), 0, {}, {} });
    }
    return records;
}

std::set<QUuid> set(const QString &letters)
{
    std::set<QUuid> ids;
    for (const QChar letter : letters) {
        ids.insert(tab(letter));
    }
    return ids;
}

// Finds each letter by computing the identifiers of A to Z again and comparing. An identifier
// outside that range adds nothing to the text, so rows must keep to capital letters.
QString letters(const QList<QUuid> &ids)
{
    QString text;
    for (const QUuid &id : ids) {
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
            if (tab(QChar(letter)) == id) {
                text.append(QChar(letter));
            }
        }
    }
    return text;
}

// Drops colour and paper, which is why the attribute test compares whole records instead.
QString letters(const QList<TabRecord> &records)
{
    QList<QUuid> ids;
    for (const TabRecord &record : records) {
        ids.append(record.id);
    }
    return letters(ids);
}

} // namespace

class TestManifestMerge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Values are streamed in the order the columns are added here. All columns are strings, so two
    // swapped values would still compile and run.
    void tabLists_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<QString>("theirs");
        // Tabs whose notes the other side has archived. This tells a tab closed there from one
        // that is merely absent from its list.
        QTest::addColumn<QString>("archivedThere");
        QTest::addColumn<QString>("unsaved");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("keptUnsaved");
        QTest::newRow("nothing changed") << "ABC"
                                         << "ABC"
                                         << "ABC"
                                         << ""
                                         << ""
                                         << "ABC"
                                         << ""
                                         << "";
        // X follows B in their list, so it is placed behind B in ours.
        QTest::newRow("added there joins after its neighbour") << "ABC"
                                                               << "ABC"
                                                               << "ABXC"
                                                               << ""
                                                               << ""
                                                               << "ABXC"
                                                               << ""
                                                               << "";
        // X has no tab before it in their list and goes to the front; Y, added here, keeps its
        // place behind C.
        QTest::newRow("added there and here") << "ABC"
                                              << "ABCY"
                                              << "XABC"
                                              << ""
                                              << ""
                                              << "XABCY"
                                              << ""
                                              << "";
        QTest::newRow("closed there") << "ABC"
                                      << "ABC"
                                      << "AC"
                                      << "B"
                                      << ""
                                      << "AC"
                                      << "B"
                                      << "";
        // Unsaved text outweighs the close: B keeps its old place, is reported as kept, and must
        // not be reported as closed as well.
        QTest::newRow("closed there, unsaved here") << "ABC"
                                                    << "ABC"
                                                    << "AC"
                                                    << "B"
                                                    << "B"
                                                    << "ABC"
                                                    << ""
                                                    << "B";
        // Absence alone does not close a tab. B stays and appears in neither report.
        QTest::newRow("only missing there, its note not archived") << "ABC"
                                                                   << "ABC"
                                                                   << "AC"
                                                                   << ""
                                                                   << ""
                                                                   << "ABC"
                                                                   << ""
                                                                   << "";
        // B is in the base and in theirs but gone from ours, so it counts as closed here and not
        // as added there. The closed list stays empty, since the merge itself took nothing away
        // from ours.
        QTest::newRow("closed here stays closed") << "ABC"
                                                  << "AC"
                                                  << "ABC"
                                                  << ""
                                                  << ""
                                                  << "AC"
                                                  << ""
                                                  << "";
        // Our order still equals the base, so their order is taken whole.
        QTest::newRow("moved there") << "ABC"
                                     << "ABC"
                                     << "CAB"
                                     << ""
                                     << ""
                                     << "CAB"
                                     << ""
                                     << "";
        // Our order differs from the base and is kept. X stands behind C in theirs, so it lands
        // behind C here too, which gives C, X, A, B.
        QTest::newRow("moved here, added there") << "ABC"
                                                 << "CAB"
                                                 << "ABCX"
                                                 << ""
                                                 << ""
                                                 << "CXAB"
                                                 << ""
                                                 << "";
        // The lists share no tab and nothing is archived, so ours all stay and theirs follow in
        // their own order.
        QTest::newRow("first pairing of two used folders") << "ABC"
                                                           << "ABC"
                                                           << "XYZ"
                                                           << ""
                                                           << ""
                                                           << "ABCXYZ"
                                                           << ""
                                                           << "";
        // X is missing from the base but has the same identifier on both sides, so it must appear
        // once.
        QTest::newRow("the same tab added on both") << "AB"
                                                    << "ABX"
                                                    << "ABX"
                                                    << ""
                                                    << ""
                                                    << "ABX"
                                                    << ""
                                                    << "";
    }

    void tabLists()
    {
        QFETCH(QString, base);
        QFETCH(QString, ours);
        QFETCH(QString, theirs);
        QFETCH(QString, archivedThere);
        QFETCH(QString, unsaved);
        QFETCH(QString, merged);
        QFETCH(QString, closed);
        QFETCH(QString, keptUnsaved);
        // The first three arguments have the same type, as have the last two; the compiler would
        // not notice a swap.
        const ManifestMerge::Result result = ManifestMerge::merge(
            tabs(base), tabs(ours), tabs(theirs), set(archivedThere), set(unsaved));
        QCOMPARE(letters(result.tabs), merged);
        QCOMPARE(letters(result.closed), closed);
        QCOMPARE(letters(result.keptUnsaved), keptUnsaved);
    }

    // A colour, size or paper changed on one side is that side's; changed here, ours wins.
    void attributesChangedOnOneSideAreThatSidesOwn()
    {
        // Both sides start as copies of the base, so each assignment below is the single
        // difference on its side.
        QList<TabRecord> base = tabs("AB");
        QList<TabRecord> ours = base;
        QList<TabRecord> theirs = base;
        theirs[0].color = 7;
        theirs[1].color = 9;
        ours[1].paper = 3;
        // Tab A changed just there, so their record is expected. Tab B changed on both sides: ours
        // wins as a whole record, with paper 3 and the base's colour, and their colour 9 is not
        // mixed in.
        const ManifestMerge::Result result = ManifestMerge::merge(base, ours, theirs, {}, {});
        QCOMPARE(result.tabs.at(0), theirs.at(0));
        QCOMPARE(result.tabs.at(1), ours.at(1));
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestManifestMerge)
#include "tst_manifestmerge.moc"
