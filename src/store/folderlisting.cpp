#include "store/folderlisting.h"

#include "store/foldernames.h"

#include <chrono>

namespace {

// File systems keep times in ticks, of milliseconds or (FAT) of two seconds: a folder changed
// this recently may change again within the same tick, under the same time.
bool settled(const DiskFingerprint &stamp)
{
    constexpr std::chrono::nanoseconds tick = std::chrono::seconds(2);
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    return stamp.exists && stamp.modifiedNs < (now - tick).count();
}

std::optional<FolderListing> &ahead()
{
    static std::optional<FolderListing> listing;
    return listing;
}

} // namespace

FolderListing::FolderListing(const QString &folder)
    : m_folder(folder)
    , m_stamp(DiskFingerprint::stamp(folder))
    , m_settled(settled(m_stamp))
    , m_listing(std::async(std::launch::async, [folder] { return FolderNames::of(folder); }))
{
}

void FolderListing::startAhead(const QString &folder) { ahead().emplace(FolderListing(folder)); }

FolderListing FolderListing::take(const QString &folder)
{
    std::optional<FolderListing> started = std::exchange(ahead(), std::nullopt);
    if (started && started->m_folder == folder && started->isCurrent()) {
        return std::move(*started);
    }
    return FolderListing(folder);
}

bool FolderListing::isCurrent() const
{
    // A directory's modification time moves with every entry made, removed or renamed in it.
    return m_settled && DiskFingerprint::stamp(m_folder).sameStamp(m_stamp);
}

const QList<QByteArray> &FolderListing::names()
{
    if (!m_names) {
        m_names = m_listing.get();
    }
    return *m_names;
}
