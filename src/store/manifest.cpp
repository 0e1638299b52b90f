/*
 * Turns manifest bytes into tab records and back. The current layout is offered first to
 * CompactManifest and, if that yields nothing, goes through a QJsonDocument; the legacy layout
 * takes the JSON path alone. Both JSON decoders get the root keys from commonOf and differ in what
 * they expect of an element of tabs: an object or a bare identifier string. An empty optional is
 * passed up from the first value that does not fit, so a caller gets a complete manifest or
 * nothing.
 */
#include "store/manifest.h"

#include "store/compactmanifest.h"
#include "store/tabid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace ManifestCodec {

namespace {

    // These names are the file format, shared by the JSON decoders and encode. With a required key
    // renamed, files already written no longer decode here; with an optional one renamed, its
    // value silently reads as absent.
    const QString versionKey = QStringLiteral("version");
    const QString tabsKey = QStringLiteral("tabs");
    const QString activeKey = QStringLiteral("active");
    const QString idKey = QStringLiteral("id");
    const QString colorKey = QStringLiteral("color");
    const QString textSizeKey = QStringLiteral("textSize");
    const QString paperKey = QStringLiteral("paper");

    // A key's value: absent (the key missing or null), present, or of the wrong type.
    template <typename T> struct Field {
        // False only when a value is there and its parser refuses it, so a default Field means
        // absent, which is no error.
        bool valid = true;
        std::optional<T> value;
    };

    // Only whole numbers that fit in 64 bits are integers; 3.0 counts, 3.5 and 1e300 do not.
    std::optional<qint64> integerOf(const QJsonValue &value)
    {
        if (!value.isDouble()) {
            return std::nullopt;
        }
        const qint64 integer = value.toInteger();
        // toInteger gives 0 for a number it cannot represent, so a 0 is checked against the
        // double: 3.5 gives 0 beside 3.5 and is refused, a real 0 gives 0 beside 0.0 and passes.
        if (integer == 0 && value.toDouble() != 0.0) {
            return std::nullopt;
        }
        return integer;
    }

    std::optional<double> numberOf(const QJsonValue &value)
    {
        if (!value.isDouble() || !std::isfinite(value.toDouble())) {
            return std::nullopt;
        }
        return value.toDouble();
    }

    std::optional<QUuid> idOf(const QJsonValue &value)
    {
        // A missing key arrives as an undefined value, which is no string, so it fails like a
        // wrong type.
        return value.isString() ? TabID::parse(value.toString()) : std::nullopt;
    }

    template <typename T, typename Parse>
    Field<T> optionalField(const QJsonObject &object, const QString &key, Parse parse)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull()) {
            return {};
        }
        std::optional<T> parsed = parse(value);
        return { parsed.has_value(), parsed };
    }

    std::optional<QJsonObject> rootObject(const QByteArray &json)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        // An array at the root is well-formed JSON too, hence the second check.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            return std::nullopt;
        }
        return document.object();
    }

    std::optional<TabRecord> recordOf(const QJsonValue &value)
    {
        if (!value.isObject()) {
            return std::nullopt;
        }
        const QJsonObject object = value.toObject();
        // Required keys go straight to their parser, so missing or null fails the record; the
        // optional ones pass through optionalField. With a good id and color, "paper": null gives
        // a record without paper, while "paper": "2" gives no record at all.
        const std::optional<QUuid> id = idOf(object.value(idKey));
        const std::optional<qint64> color = integerOf(object.value(colorKey));
        const Field<double> textSize = optionalField<double>(object, textSizeKey, numberOf);
        const Field<qint64> paper = optionalField<qint64>(object, paperKey, integerOf);
        if (!id || !color || !textSize.valid || !paper.valid) {
            return std::nullopt;
        }
        return TabRecord { *id, *color, textSize.value, paper.value };
    }

    // The keys both layouts share: version, the tabs array and the active identifier.
    struct Common {
        qint64 version = 0;
        QJsonArray tabs;
        std::optional<QUuid> active;
    };

    std::optional<Common> commonOf(const QByteArray &json)
    {
        const std::optional<QJsonObject> root = rootObject(json);
        if (!root) {
            return std::nullopt;
        }
        // Any whole number passes: the version is handed on, not compared with currentVersion.
        const std::optional<qint64> version = integerOf(root->value(versionKey));
        const QJsonValue tabs = root->value(tabsKey);
        const Field<QUuid> active = optionalField<QUuid>(*root, activeKey, idOf);
        if (!version || !tabs.isArray() || !active.valid) {
            return std::nullopt;
        }
        return Common { *version, tabs.toArray(), active.value };
    }

} // namespace

std::optional<Manifest> decodeCurrent(const QByteArray &json)
{
    // Nothing from this reader is no verdict on the bytes; the JSON decoder below decides whether
    // they are a manifest.
    if (std::optional<Manifest> compact = CompactManifest::read(json)) {
        return compact;
    }
    return decodeCurrentJson(json);
}

std::optional<Manifest> decodeCurrentJson(const QByteArray &json)
{
    const std::optional<Common> common = commonOf(json);
    if (!common) {
        return std::nullopt;
    }
    Manifest manifest { common->version, {}, common->active };
    manifest.tabs.reserve(common->tabs.size());
    for (const QJsonValue &value : common->tabs) {
        std::optional<TabRecord> record = recordOf(value);
        if (!record) {
            return std::nullopt;
        }
        // Repeated identifiers stay in the list, and active need not name a listed tab; NoteLoader
        // settles both.
        manifest.tabs.append(*record);
    }
    return manifest;
}

std::optional<LegacyManifest> decodeLegacy(const QByteArray &json)
{
    const std::optional<Common> common = commonOf(json);
    if (!common) {
        return std::nullopt;
    }
    LegacyManifest manifest { common->version, {}, common->active };
    manifest.tabs.reserve(common->tabs.size());
    for (const QJsonValue &value : common->tabs) {
        // An object of the current layout is no string, so it ends the decoding here. An empty
        // tabs array passes both decoders, which is why NoteLoader::load's order, current before
        // legacy, matters.
        const std::optional<QUuid> id = idOf(value);
        if (!id) {
            return std::nullopt;
        }
        manifest.tabs.append(*id);
    }
    return manifest;
}

QByteArray encode(const Manifest &manifest)
{
    QJsonArray tabs;
    for (const TabRecord &record : manifest.tabs) {
        // QJsonObject keeps its keys sorted, so the order of the inserts does not affect the bytes
        // written.
        QJsonObject object { { idKey, TabID::canonical(record.id) }, { colorKey, record.color } };
        if (record.textSize) {
            object.insert(textSizeKey, *record.textSize);
        }
        if (record.paper) {
            object.insert(paperKey, *record.paper);
        }
        tabs.append(object);
    }
    QJsonObject root { { versionKey, manifest.version }, { tabsKey, tabs } };
    if (manifest.active) {
        root.insert(activeKey, TabID::canonical(*manifest.active));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace ManifestCodec
