#pragma once

#include <QColor>
#include <QIcon>

// The tray icon: the monochrome glyph drawn in one colour, under the name of the symbolic icon
// installed in the hicolor theme. StatusNotifierItem hosts that find the name in the desktop's
// theme draw that and recolour it as they do their own icons; the others, and XEmbed trays, get
// the glyph in the given colour.
[[nodiscard]] QIcon symbolicTrayIcon(const QColor &colour);

// "<application id>-symbolic".
[[nodiscard]] QString symbolicIconName();
