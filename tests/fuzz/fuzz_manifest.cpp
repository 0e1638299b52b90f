// libFuzzer target: any bytes as manifest.json, read compactly and as a JSON document. The
// compact reading may decline, but what it reads must be exactly what the document says.
#include "store/compactmanifest.h"
#include "store/manifest.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Manifest> compact = CompactManifest::read(bytes);
    if (!compact) {
        return 0;
    }
    const std::optional<Manifest> document = ManifestCodec::decodeCurrentJson(bytes);
    if (!document || document->version != compact->version
        || ManifestCodec::encode(*document) != ManifestCodec::encode(*compact)) {
        __builtin_trap();
    }
    return 0;
}
