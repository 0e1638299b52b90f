#include "store/folderlisting.h"

#include "store/foldernames.h"

namespace {

std::optional<FolderListing> &ahead()
{
    static std::optional<FolderListing> listing;
    return listing;
}

} // namespace

FolderListing::FolderListing(const QString &folder)
    : m_folder(folder)
    , m_stamp(DiskFingerprint::stamp(folder))
    , m_listing(std::async(std::launch::async, [folder] { return FolderNames::of(folder); }))
{
}

void FolderListing::startAhead(const QString &folder) { ahead().emplace(FolderListing(folder)); }

FolderListing FolderListing::take(const QString &folder)
{
    std::optional<FolderListing> started = std::exchange(ahead(), std::nullopt);
    // A directory's modification time moves with every entry made, removed or renamed in it.
    if (started && started->m_folder == folder && started->m_stamp.exists
        && DiskFingerprint::stamp(folder).sameStamp(started->m_stamp)) {
        return std::move(*started);
    }
    return FolderListing(folder);
}

const QList<QByteArray> &FolderListing::names()
{
    if (!m_names) {
        m_names = m_listing.get();
    }
    return *m_names;
}
