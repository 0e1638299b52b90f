/*
 * Tells how a tray host behaves from the name of its process.
 */
#include "app/tray/trayhostbehaviour.h"

#include <QStringList>

bool hostShowsMenuOnClick(const QString &watcherProcess, const QString &currentDesktop)
{
    if (!watcherProcess.isEmpty()) {
        return watcherProcess == u"gnome-shell"
            || watcherProcess.startsWith(u"indicator-appli"); // comm keeps 15 characters
    }
    // The variable may list several names: "ubuntu:GNOME" splits in two and matches by the second.
    const QStringList desktops = currentDesktop.split(u':', Qt::SkipEmptyParts);
    return desktops.contains(u"GNOME", Qt::CaseInsensitive)
        || desktops.contains(u"Unity", Qt::CaseInsensitive);
}

// An empty name counts as a host that recolours.
bool hostRecoloursNamedIcon(const QString &watcherProcess) { return watcherProcess != u"waybar"; }
