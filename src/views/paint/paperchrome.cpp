/*
 * Derives two panel backgrounds: one from a note's paper tone, the other from the window colour
 * with a fixed alpha.
 */
#include "views/paint/paperchrome.h"

#include "store/palette.h"
#include "views/paint/colors.h"

namespace {

constexpr double chromeShade = 0.95325;
constexpr double chromeWashStrength = 0.1;
constexpr float blurredBaseAlpha = 0.86f;
constexpr float unblurredBaseAlpha = 0.97f;

} // namespace

QColor paperChromeColor(std::optional<qint64> paperIndex)
{
    Palette::RGB rgb = Palette::basePaperRGB;
    // With no tone the base paper stays. A tone with a swatch is washed at strength 0.1; one
    // without supplies its own colour.
    if (const auto tone = Palette::paperTone(paperIndex)) {
        rgb = tone->swatch ? paperWashRGB(*tone->swatch, chromeWashStrength) : tone->rgb;
    }
    return displayColor({ rgb.red * chromeShade, rgb.green * chromeShade, rgb.blue * chromeShade });
}

QColor translucentPanelBase(const QPalette &palette, bool blurredBehind)
{
    QColor base = palette.color(QPalette::Window);
    base.setAlphaF(blurredBehind ? blurredBaseAlpha : unblurredBaseAlpha);
    return base;
}
