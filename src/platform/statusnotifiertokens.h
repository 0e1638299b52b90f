#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

// Qt's StatusNotifierItem lacks ProvideXdgActivationToken, through which GNOME's AppIndicator
// extension and Plasma hand the item an xdg-activation token before they activate it or pass on
// a click in its menu: without one, a window that the click opens comes up behind the others with
// an "is ready" notification. This puts an adaptor of the whole interface in place of Qt's on
// the item's D-Bus object, once the tray icon is shown: it answers the properties from Qt's
// adaptor and, for the icon's pixmaps and the tooltip, from the icon and tooltip given, passes
// the methods on to Qt's adaptor and its signals on to the bus, and adopts the token for the next
// window to be activated.
// False where Qt's item is not found (an XEmbed tray, no session bus).
bool acceptActivationTokens(std::function<QIcon()> icon, std::function<QString()> toolTip);

// Where the host said the item was last activated, in global coordinates: Plasma gives the
// pointer's position on the icon; none before the first activation or without the adaptor.
[[nodiscard]] std::optional<QPoint> lastActivationPoint();
