#pragma once

#include "store/diskfingerprint.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <future>
#include <optional>

// The names of a folder (FolderNames::of), listed on a thread of its own. A start lists the notes
// folder from its first moments on, while the windowing system comes up: with thousands of notes
// the listing takes as long as the rest of the load, and a thread started only then often waited
// for a processor until the load itself waited for it.
class FolderListing final {
public:
    // Starts listing folder for the first take() of it; main thread only, once.
    static void startAhead(const QString &folder);
    // The listing started ahead for folder, if the folder has had no entry added, removed or
    // renamed since (isCurrent); else one started now.
    [[nodiscard]] static FolderListing take(const QString &folder);

    FolderListing(FolderListing &&) = default;
    FolderListing &operator=(FolderListing &&) = default;
    ~FolderListing() = default;

    // Waits for the listing.
    [[nodiscard]] const QList<QByteArray> &names();
    // No entry was added to the folder, removed or renamed since the listing began: its stamp
    // is unchanged, and its time was old enough then that a change would have moved it.
    [[nodiscard]] bool isCurrent() const;

private:
    explicit FolderListing(const QString &folder);

    QString m_folder;
    // The folder's stamp as the listing began.
    DiskFingerprint m_stamp;
    // Its time was far enough in the past for a later change to show in it.
    bool m_settled = false;
    std::future<QList<QByteArray>> m_listing;
    std::optional<QList<QByteArray>> m_names;
};
