/*
 * Picks a colour for the tray glyph that can be read on the panel behind it. panelColour reduces a
 * grab of the screen to one colour by counting its border pixels, and glyphColour compares
 * candidates with that colour through contrastRatio.
 */
#include "app/tray/icontint.h"

#include <QHash>

#include <cmath>

namespace {

// Turns one sRGB channel, from 0 to 1, into linear light; the curve is a straight line near black.
double channelLuminance(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF())
        + 0.0722 * channelLuminance(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    // The order of the arguments does not matter. White on black gives (1 + 0.05) / (0 + 0.05) =
    // 21, equal colours give 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<QColor> panelColour(const QImage &aroundIcon)
{
    if (aroundIcon.width() < 3 || aroundIcon.height() < 3) {
        return std::nullopt;
    }
    const QImage image = aroundIcon.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // The rows take the corners and the columns leave them out, so each border pixel counts once:
    // 6 + 2 = 8 in a 3 by 3 image.
    for (int x = 0; x <= right; ++x) {
        ++counts[image.pixel(x, 0)];
        ++counts[image.pixel(x, bottom)];
    }
    for (int y = 1; y < bottom; ++y) {
        ++counts[image.pixel(0, y)];
        ++counts[image.pixel(right, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            commonest = it.key();
            most = it.value();
        }
    }
    return QColor(commonest);
}

QColor glyphColour(const std::optional<QColor> &trayForeground,
    const std::optional<QColor> &panel, const QColor &paletteText)
{
    if (trayForeground) {
        return *trayForeground;
    }
    if (!panel) {
        return paletteText;
    }
    // Softened a little from pure black and white, as desktops draw their own symbolic icons;
    // one of the two stands out from any panel by at least 3.7:1.
    const QColor dark(0x23, 0x26, 0x29);
    const QColor light(0xf5, 0xf5, 0xf5);
    // The palette's own text colour is kept as long as its contrast is at least 4.5:1.
    if (contrastRatio(paletteText, *panel) >= 4.5) {
        return paletteText;
    }
    return contrastRatio(dark, *panel) >= contrastRatio(light, *panel) ? dark : light;
}
