/*
 * Fixes the JSON form of the tab manifest and what its decoders accept. Manifests are encoded and
 * read back, hand-written documents are offered to the current and the legacy decoder, and odd
 * numbers and identifiers are tried. The last table compares two readers of the current layout: a
 * compact one that may decline a document and a general JSON one that sets the right answer.
 * Whichever of them handles the input, decodeCurrent() must give the JSON reader's result.
 */
#include "store/compactmanifest.h"
#include "store/manifest.h"

#include <QtTest>

// Lets the optional travel as a table column, so that a row can expect no value at all.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestManifest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodesCompactWithOptionalKeysLeftOut();
    void roundTrips();
    void layoutsAreToldApart();
    void integersMustBeWhole_data();
    void integersMustBeWhole();
    void identifiersAcceptEitherCase();
    void compactReadingIsTheJsonReading_data();
    void compactReadingIsTheJsonReading();
};

namespace {

const QUuid first = QUuid::fromString(u"0F8FAD5B-D9CB-469F-A165-70867728950E");
const QUuid second = QUuid::fromString(u"7C9E6679-7425-40DE-944B-E07FC1F90AE7");

} // namespace

void TestManifest::encodesCompactWithOptionalKeysLeftOut()
{
    // In a tab the fields are id, color, text size and paper. The first tab leaves the last two
    // empty, and their keys must be missing from the output, not written as null.
    const Manifest manifest { 3, { { first, 4, {}, {} }, { second, 47, 16.5, 11 } }, second };
    // Compared byte for byte, so key order counts: it is alphabetical, which puts paper before
    // textSize although the struct has them the other way round.
    QCOMPARE(ManifestCodec::encode(manifest),
        QByteArray(R"({"active":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","tabs":[)"
                   R"({"color":4,"id":"0F8FAD5B-D9CB-469F-A165-70867728950E"},)"
                   R"({"color":47,"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7","paper":11,)"
                   R"("textSize":16.5}],"version":3})"));
}

void TestManifest::roundTrips()
{
    // The largest qint64 has no exact double, so a color that passed through floating point would
    // come back changed. Negative values and an absent text size must survive as well.
    const Manifest manifest { 3,
        { { first, -5, 28.0, -1 }, { second, std::numeric_limits<qint64>::max(), {}, 16 } },
        first };
    const std::optional<Manifest> decoded
        = ManifestCodec::decodeCurrent(ManifestCodec::encode(manifest));
    QVERIFY(decoded);
    QCOMPARE(decoded->tabs, manifest.tabs);
    QCOMPARE(decoded->active, manifest.active);
}

void TestManifest::layoutsAreToldApart()
{
    // In the legacy layout the tabs are plain identifier strings, in the current one they are
    // objects. Each decoder must refuse the other's layout, so that a caller can tell from the
    // result which one it has.
    const QByteArray legacy
        = R"({"version":1,"tabs":["0F8FAD5B-D9CB-469F-A165-70867728950E"],"active":null})";
    QVERIFY(!ManifestCodec::decodeCurrent(legacy));
    const std::optional<LegacyManifest> decoded = ManifestCodec::decodeLegacy(legacy);
    QVERIFY(decoded);
    QCOMPARE(decoded->version, 1);
    QCOMPARE(decoded->tabs, QList<QUuid> { first });
    QCOMPARE(decoded->active, std::nullopt);

    const QByteArray current = ManifestCodec::encode({ 3, { { first, 0, {}, {} } }, first });
    QVERIFY(!ManifestCodec::decodeLegacy(current));
}

void TestManifest::integersMustBeWhole_data()
{
    QTest::addColumn<QByteArray>("color");
    QTest::addColumn<std::optional<qint64>>("expected");
    QTest::newRow("whole") << QByteArray("7") << std::optional<qint64>(7);
    QTest::newRow("zero") << QByteArray("0") << std::optional<qint64>(0);
    QTest::newRow("negative") << QByteArray("-49") << std::optional<qint64>(-49);
    // What counts is the value, not the spelling: 3.0 is whole and gives 3, while 0.5 has no whole
    // value to give.
    QTest::newRow("written as float") << QByteArray("3.0") << std::optional<qint64>(3);
    QTest::newRow("largest") << QByteArray("9223372036854775807")
                             << std::optional(std::numeric_limits<qint64>::max());
    QTest::newRow("fraction") << QByteArray("0.5") << std::optional<qint64>();
    QTest::newRow("too large") << QByteArray("1e300") << std::optional<qint64>();
    // A boolean is not taken as 1, nor is the string "7" in the next row read as a number.
    QTest::newRow("boolean") << QByteArray("true") << std::optional<qint64>();
    QTest::newRow("string") << QByteArray("\"7\"") << std::optional<qint64>();
    QTest::newRow("null") << QByteArray("null") << std::optional<qint64>();
}

void TestManifest::integersMustBeWhole()
{
    QFETCH(QByteArray, color);
    QFETCH(std::optional<qint64>, expected);
    // The color is pasted in as raw text so that its exact spelling reaches the decoder; going
    // through a JSON value could rewrite 3.0.
    const QByteArray json = R"({"version":3,"tabs":[{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E",)"
                            R"("color":)"
        + color + "}]}";
    const std::optional<Manifest> decoded = ManifestCodec::decodeCurrent(json);
    // A single bad color makes the whole manifest unreadable; the tab is not dropped or given a
    // default.
    QCOMPARE(decoded.has_value(), expected.has_value());
    if (decoded) {
        QCOMPARE(decoded->tabs.first().color, *expected);
    }
}

void TestManifest::identifiersAcceptEitherCase()
{
    const QByteArray lower = R"({"version":2,"tabs":["0f8fad5b-d9cb-469f-a165-70867728950e"]})";
    QCOMPARE(ManifestCodec::decodeLegacy(lower)->tabs, QList<QUuid> { first });
    // QUuid's own parser accepts braces, so the decoder has to refuse them itself.
    const QByteArray braces = R"({"version":2,"tabs":["{0f8fad5b-d9cb-469f-a165-70867728950e}"]})";
    QVERIFY(!ManifestCodec::decodeLegacy(braces));
    // The all-zero identifier is valid here. QUuid also returns it when parsing fails, so a null
    // result alone cannot be taken as an error.
    const QByteArray nil = R"({"version":2,"tabs":["00000000-0000-0000-0000-000000000000"]})";
    QCOMPARE(ManifestCodec::decodeLegacy(nil)->tabs, QList<QUuid> { QUuid() });
}

void TestManifest::compactReadingIsTheJsonReading_data()
{
    QTest::addColumn<QByteArray>("json");
    // True where the compact reader must take the document itself. False with decoded true means
    // that it declines and the JSON reader succeeds; false for both means that neither yields a
    // manifest.
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("decoded");
    const QByteArray id = "\"0F8FAD5B-D9CB-469F-A165-70867728950E\"";
    // Wraps the given fields in a manifest with one tab. A comma comes before them, so the record
    // must hold at least one field.
    const auto tabs = [&](const QByteArray &record) {
        return R"({"version":3,"tabs":[{"id":)" + id + ',' + record + "}]}";
    };
    const auto row = [](const char *name, const QByteArray &json, bool compact, bool decoded) {
        QTest::newRow(name) << json << compact << decoded;
    };
    // A real encoding, with a negative color, a fractional size and tabs with and without paper,
    // so the compact reader is held to what the encoder writes.
    const QByteArray written = ManifestCodec::encode(
        { 3, { { first, -4, 16.5, 11 }, { second, 47, 28.0, {} } }, second });
    row("as written", written, true, true);
    row("indented", QJsonDocument::fromJson(written).toJson(), true, true);
    row("other key order", R"({"tabs":[{"color":1,"id":)" + id + R"(}],"version":3})", true, true);
    row("lower-case id",
        R"({"version":3,"tabs":[{"color":1,"id":"0f8fad5b-d9cb-469f-a165-70867728950e"}]})", true,
        true);
    row("no tabs", R"({"version":3,"tabs":[]})", true, true);
    row("whole size", tabs(R"("color":0,"textSize":15)"), true, true);
    row("fractions", tabs(R"("color":0,"textSize":-0.25)"), true, true);
    // Left to the JSON decoding.
    row("escaped id",
        R"({"version":3,"tabs":[{"color":1,"id":"\u0030F8FAD5B-D9CB-469F-A165-70867728950E"}]})",
        false, true);
    // A repeated key is declined, which leaves the choice between its values to the JSON reader.
    row("twice", R"({"version":3,"version":3,"tabs":[{"color":1,"id":)" + id + "}]}", false, true);
    row("null paper", tabs(R"("color":0,"paper":null)"), false, true);
    row("float color", tabs(R"("color":3.0)"), false, true);
    row("sixteen digits", tabs(R"("color":1234567890123456)"), false, true);
    // JSON reads it as 0, not -0.
    row("negative zero", tabs(R"("color":0,"textSize":-0)"), false, true);
    // The number is 10, but exponents are outside what the compact reader takes.
    row("exponent", tabs(R"("color":0,"textSize":1e1)"), false, true);
    row("other key", tabs(R"("color":0,"pinned":[true,{}])"), false, true);
    row("byte-order mark", "\xEF\xBB\xBF" + written, false, true);
    row("non-ASCII key", tabs("\"color\":0,\"n\xC3\xA4\":1"), false, true);
    // Refused by both.
    row("leading zero", tabs(R"("color":0,"textSize":015.5)"), false, false);
    row("garbage after", written + "x", false, false);
    // Takes off the final "3}", so the text ends right after the colon of the version key.
    row("cut short", written.chopped(2), false, false);
    row("no colour", tabs(R"("paper":1)"), false, false);
    row("no version", R"({"tabs":[]})", false, false);
    row("short id", R"({"version":3,"tabs":[{"color":1,"id":"0F8F"}]})", false, false);
    // A 1 followed by 400 zeros is far above the largest double, about 1.8e308, so no finite size
    // can come of it.
    row("infinite size", tabs(R"("color":0,"textSize":1)" + QByteArray(400, '0') + ".5"), false,
        false);
    row("legacy", R"({"version":2,"tabs":[)" + id + "]}", false, false);
}

// The compact reading takes the shape written here and declines the rest, and either way the
// answer is the JSON document's, to the spelling of every number.
void TestManifest::compactReadingIsTheJsonReading()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, compact);
    QFETCH(bool, decoded);
    // Results are compared as encoded text because 0 and -0 are equal as doubles. The version is
    // added separately, and a missing manifest becomes "none", so two refusals compare equal.
    const auto spelled = [](const std::optional<Manifest> &manifest) {
        return manifest
            ? ManifestCodec::encode(*manifest) + ' ' + QByteArray::number(manifest->version)
            : QByteArray("none");
    };
    const std::optional<Manifest> expected = ManifestCodec::decodeCurrentJson(json);
    QCOMPARE(expected.has_value(), decoded);
    const std::optional<Manifest> read = CompactManifest::read(json);
    // Checked before the contents: a reader that declined everything would still give right
    // answers through the fallback, and only this line would notice.
    QCOMPARE(read.has_value(), compact);
    if (read) {
        QCOMPARE(spelled(read), spelled(expected));
    }
    // Runs for every row, refused ones included, so whichever reader answers must not show in the
    // result.
    QCOMPARE(spelled(ManifestCodec::decodeCurrent(json)), spelled(expected));
}

QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest.moc"
