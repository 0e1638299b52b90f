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

// XDG_RUNTIME_DIR when it is a folder of this user that no one else may use, else the private
// folder "Tovanel/runtime" in the user's cache folder (~/.cache), created 0700 when missing and
// made private when it is ours. Empty when neither is safe to use.
std::optional<QString> privateRuntimeDirectory();

// The data directory's path with every symbolic link of the part that exists resolved, so each
// spelling of the same folder gives the same address, before the folder exists and after.
QString canonicalDataDirectory(const QString &dataDirectory);

std::optional<InstanceAddress> instanceAddress(const QString &dataDirectory);
