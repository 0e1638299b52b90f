/*
 * Turns login start on and off by writing, reading and deleting one desktop entry, whose text and
 * meaning are left to AutostartEntry; nothing is cached, so each query sees the file as it is on
 * disk.
 */
#include "platform/xdgautostart.h"

#include "platform/autostartentry.h"
#include "platform/commandpath.h"
#include "store/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Far more than any entry; a stray huge file is not read whole.
constexpr qint64 largestEntry = 64 * 1024;

} // namespace

XdgAutostart::XdgAutostart()
    : XdgAutostart(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/autostart"),
        commandPath())
{
}

XdgAutostart::XdgAutostart(const QString &folder, const QString &executable)
    : m_folder(folder)
    , m_executable(executable)
{
}

QString XdgAutostart::entryPath() const { return m_folder + QStringLiteral("/tovanel.desktop"); }

bool XdgAutostart::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // A longer file is judged by its first 64 KiB.
    return AutostartEntry::isEnabledEntry(file.read(largestEntry), m_executable);
}

bool XdgAutostart::registerItem()
{
    if (!QDir().mkpath(m_folder)) {
        return false;
    }
    // write returns a reason only on failure, so an empty result means success.
    return !AtomicFile::write(entryPath(), AutostartEntry::contents(m_executable)).has_value();
}

bool XdgAutostart::unregisterItem()
{
    QFile file(entryPath());
    // An absent entry already counts as unregistered.
    return !file.exists() || file.remove();
}
