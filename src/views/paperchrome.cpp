/*
 * Computes two panel background colours, one from a paper tone and one from the desktop's palette.
 */
#include "views/paperchrome.h"

#include "store/palette.h"
#include "views/colors.h"

namespace {

constexpr double chromeShade = 0.95325;
constexpr double chromeWashStrength = 0.1;
constexpr float translucentBaseAlpha = 0.86f;

} // namespace

QColor paperChromeColor(std::optional<qint64> paperIndex)
{
    Palette::RGB rgb = Palette::basePaperRGB;
    if (const auto tone = Palette::paperTone(paperIndex)) {
        // A tone with a swatch goes through a wash of strength 0.1, a literal one is taken as it
        // is; both are then shaded below.
        rgb = tone->swatch ? paperWashRGB(*tone->swatch, chromeWashStrength) : tone->rgb;
    }
    return displayColor({ rgb.red * chromeShade, rgb.green * chromeShade, rgb.blue * chromeShade });
}

QColor translucentPanelBase(const QPalette &palette)
{
    QColor base = palette.color(QPalette::Window);
    base.setAlphaF(translucentBaseAlpha);
    return base;
}
