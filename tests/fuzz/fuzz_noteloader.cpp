// libFuzzer target: any bytes as manifest.json, decoded in both layouts and loaded from a data
// folder, so a crash, a hang, a leak or undefined behaviour anywhere in loading shows.
#include "store/datadirectory.h"
#include "store/foldernames.h"
#include "store/manifest.h"
#include "store/noteloader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Loading writes nothing but a damaged manifest's backup, so one folder serves every input.
    static const QTemporaryDir folder;
    static const bool prepared = QDir().mkpath(DataDirectory::notesFolder(folder.path()));
    (void)prepared;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ManifestCodec::decodeCurrent(bytes);
    (void)ManifestCodec::decodeLegacy(bytes);

    const QString root = folder.path();
    QFile manifest(DataDirectory::manifestPath(root));
    if (manifest.open(QIODevice::WriteOnly)) {
        manifest.write(bytes);
        manifest.close();
    }
    const NoteLoader::Loaded loaded
        = NoteLoader::load(root, FolderNames::of(DataDirectory::notesFolder(root)));
    // What every load promises, whatever the input.
    if (loaded.contents.tabIDs.isEmpty()
        || !loaded.contents.tabIDs.contains(loaded.contents.activeTabID)
        || ManifestCodec::encode(loaded.manifest)
            != ManifestCodec::encode(loaded.contents.manifest())) {
        __builtin_trap();
    }
    return 0;
}
