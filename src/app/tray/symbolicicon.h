#pragma once

#include <QColor>
#include <QIcon>

#include <optional>

// The tray icon: the monochrome glyph drawn in one colour, with a one-pixel halo in another when
// the panel's colour is unknown, so it reads on light and dark ones alike. Named, it carries the
// name of the symbolic icon installed in the hicolor theme: StatusNotifierItem hosts that find it
// in the desktop's theme draw that and recolour it as they do their own icons; the others, and
// XEmbed trays, get the glyph.
[[nodiscard]] QIcon symbolicTrayIcon(
    const QColor &colour, bool named, const std::optional<QColor> &halo = std::nullopt);

// "<application id>-symbolic".
[[nodiscard]] QString symbolicIconName();
