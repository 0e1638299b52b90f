#pragma once

#include "store/manifest.h"

#include <QByteArrayView>

#include <optional>

// Reads a manifest of the current layout in the shape this program writes it (ManifestCodec::
// encode: plain ASCII strings, whole numbers of up to 15 digits, each key once), straight from
// its bytes: a start with thousands of tabs spent most of its decoding building a JSON document
// only to read it once. It declines everything else (nullopt), escapes, nulls, other keys,
// large or fractional integers and anything malformed included, and ManifestCodec then decodes
// the file as JSON, so what it reads is always what the JSON decoding would have read.
namespace CompactManifest {

[[nodiscard]] std::optional<Manifest> read(QByteArrayView json);

} // namespace CompactManifest
