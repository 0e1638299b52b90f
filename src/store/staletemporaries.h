#pragma once

#include <QDateTime>
#include <QString>

// The temporary copies an atomic write leaves when the process is killed half way
// ("<note>.txt.XXXXXX", "manifest.json.XXXXXX").
namespace StaleTemporaries {

// Removes the regular files of folder that carry our temporary naming and were last changed
// before the given time; nothing else is touched.
void remove(const QString &folder, const QDateTime &before);

} // namespace StaleTemporaries
