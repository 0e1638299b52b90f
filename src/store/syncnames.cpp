#include "store/syncnames.h"

#include "store/notefile.h"
#include "store/tabid.h"

namespace SyncNames {

namespace {

    constexpr qsizetype idLength = 36;

    // Fixed for good: adopted identifiers must agree between versions and computers.
    const QUuid adoptionNamespace
        = QUuid::fromString(QLatin1String("b5e0c9d2-4a1f-4c7e-9a63-2d8f1e07c4a5"));

    bool isSyncToolFile(const QString &name)
    {
        return (name.startsWith(QLatin1String(".syncthing."))
                   && name.endsWith(QLatin1String(".tmp")))
            || (name.startsWith(QLatin1String("~syncthing~"))
                && name.endsWith(QLatin1String(".tmp")))
            || name.endsWith(QLatin1String(".part")) || name.startsWith(QLatin1String(".~lock"))
            || name == QLatin1String(".stfolder") || name == QLatin1String(".stignore")
            || name == QLatin1String(".stversions");
    }

} // namespace

bool isIgnored(const QString &fileName)
{
    if (isSyncToolFile(fileName)) {
        return true;
    }
    return !fileName.endsWith(NoteFile::suffix) && !fileName.endsWith(QLatin1String(".json"));
}

std::optional<QUuid> conflictCopyOf(const QString &fileName)
{
    if (isIgnored(fileName) || !fileName.endsWith(NoteFile::suffix)
        || fileName.size() <= idLength + NoteFile::suffix.size()) {
        return std::nullopt;
    }
    const std::optional<QUuid> id = TabID::parse(QStringView(fileName).first(idLength));
    // Only the spelling Tovanel writes: any other is no copy of one of its notes.
    if (!id || !fileName.startsWith(TabID::canonical(*id))) {
        return std::nullopt;
    }
    return id;
}

QUuid adoptedID(const QString &conflictCopyName, QByteArrayView bytes)
{
    // The name ends at a '/', which no file name holds.
    return QUuid::createUuidV5(adoptionNamespace,
        conflictCopyName.toUtf8() + '/' + QByteArray(bytes.data(), bytes.size()));
}

bool isManifestConflictCopy(const QString &fileName)
{
    return !isIgnored(fileName) && fileName != QLatin1String("manifest.json")
        && fileName.startsWith(QLatin1String("manifest"))
        && fileName.endsWith(QLatin1String(".json"));
}

} // namespace SyncNames
