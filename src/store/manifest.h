#pragma once

#include <QByteArray>
#include <QList>
#include <QUuid>

#include <optional>

// The manifest.json codec: the current layout (version 3, read and written) and the older
// layout (tab identifiers only, read only). Decoding is strict: a wrong type, a missing required
// key or an identifier that is no UUID fails the whole file, so the two layouts never mix.

struct TabRecord {
    QUuid id;
    qint64 color = 0;
    std::optional<double> textSize;
    std::optional<qint64> paper;
    friend bool operator==(const TabRecord &, const TabRecord &) = default;
};

struct Manifest {
    static constexpr qint64 currentVersion = 3;
    qint64 version = currentVersion;
    QList<TabRecord> tabs;
    std::optional<QUuid> active;
};

struct LegacyManifest {
    // Files below this version predate the default of eight tabs.
    static constexpr qint64 defaultCountVersion = 2;
    qint64 version = 0;
    QList<QUuid> tabs;
    std::optional<QUuid> active;
};

namespace ManifestCodec {

// The shape encode writes is read by CompactManifest, anything else as a JSON document.
[[nodiscard]] std::optional<Manifest> decodeCurrent(const QByteArray &json);
// The same answer for every input, always through a JSON document (what the compact reading is
// checked against).
[[nodiscard]] std::optional<Manifest> decodeCurrentJson(const QByteArray &json);
[[nodiscard]] std::optional<LegacyManifest> decodeLegacy(const QByteArray &json);
// Compact JSON; keys without a value (textSize, paper) are left out.
[[nodiscard]] QByteArray encode(const Manifest &manifest);

} // namespace ManifestCodec
