#pragma once

#include <QColor>
#include <QImage>

#include <optional>

// How the tray icon's glyph is coloured where the tray leaves it to the program (XEmbed trays,
// and StatusNotifierItem hosts that do not know the icon by name): the tray's own foreground when
// it names one, else black or white, whichever stands out more from the panel behind the icon,
// else the palette's text colour.

// The WCAG contrast ratio of two opaque colours, from 1 to 21.
[[nodiscard]] double contrastRatio(const QColor &a, const QColor &b);

// The commonest colour of the frame of pixels just inside the edge of a grab around the icon:
// the panel, which the icon's glyph does not reach. None for an image too small for a frame.
[[nodiscard]] std::optional<QColor> panelColour(const QImage &aroundIcon);

[[nodiscard]] QColor glyphColour(const std::optional<QColor> &trayForeground,
    const std::optional<QColor> &panel, const QColor &paletteText);
