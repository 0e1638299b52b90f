#pragma once

#include <QString>

#include <optional>

// Where the running Tovanel of one data directory listens. The names derive from the data
// directory's absolute path, so two data directories can each have their own running Tovanel,
// and they live in the user's private runtime folder, which no other user can enter.
struct InstanceAddress {
    QString socketPath;
    QString lockPath;
};

// XDG_RUNTIME_DIR when it is a folder of this user that no one else may use, else a private
// "tovanel-<uid>" folder in the temporary folder, created when missing. Empty when neither is
// safe to use (the fallback exists but is not ours, or not private).
std::optional<QString> privateRuntimeDirectory();

// The data directory's path with every symbolic link of the part that exists resolved, so each
// spelling of the same folder gives the same address, before the folder exists and after.
QString canonicalDataDirectory(const QString &dataDirectory);

std::optional<InstanceAddress> instanceAddress(const QString &dataDirectory);
