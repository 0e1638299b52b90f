/*
 * Turns palette colours and paper indexes into display colours. Mixing is done in doubles on the
 * 0-255 scale, and displayColor then converts the result to the 0-1 range QColor takes. The paper
 * behind the editor and its small swatch share washedPaper and differ only in strength.
 */
#include "views/paint/colors.h"

namespace {

QColor washedPaper(std::optional<qint64> paperIndex, double strength)
{
    // No tone falls back to the base paper, and a tone without a swatch is used exactly as it is;
    // strength matters only for a tone that names a swatch.
    const auto tone = Palette::paperTone(paperIndex);
    if (!tone) {
        return displayColor(Palette::basePaperRGB);
    }
    if (!tone->swatch) {
        return displayColor(tone->rgb);
    }
    return displayColor(paperWashRGB(*tone->swatch, strength));
}

} // namespace

QColor displayColor(const Palette::RGB &rgb, double opacity)
{
    return QColor::fromRgbF(static_cast<float>(rgb.red / 255.0),
        static_cast<float>(rgb.green / 255.0), static_cast<float>(rgb.blue / 255.0),
        static_cast<float>(opacity));
}

QColor swatchColor(qint64 colorIndex, double strength)
{
    return swatchColor(Palette::swatchRGB(colorIndex), strength);
}

QColor darkSwatchColor(qint64 colorIndex, double factor)
{
    return darkSwatchColor(Palette::swatchRGB(colorIndex), factor);
}

QColor swatchColor(const Palette::RGB &c, double strength)
{
    // At strength 0.5 a channel of 100 becomes 50 + 127.5 = 177.5.
    const auto lighten = [strength](double v) { return v * strength + 255.0 * (1.0 - strength); };
    return displayColor({ lighten(c.red), lighten(c.green), lighten(c.blue) });
}

QColor darkSwatchColor(const Palette::RGB &c, double factor)
{
    return displayColor({ c.red * factor, c.green * factor, c.blue * factor });
}

Palette::RGB paperWashRGB(qint64 swatchIndex, double strength)
{
    const auto c = Palette::swatchRGB(swatchIndex);
    // A linear mix per channel: at strength 0.1, a base of 250 and a swatch of 150 give 225 + 15 =
    // 240.
    const auto &base = Palette::basePaperRGB;
    return { base.red * (1.0 - strength) + c.red * strength,
        base.green * (1.0 - strength) + c.green * strength,
        base.blue * (1.0 - strength) + c.blue * strength };
}

QColor paperColor(std::optional<qint64> paperIndex) { return washedPaper(paperIndex, 0.1); }

QColor paperSwatchDisplayColor(std::optional<qint64> paperIndex)
{
    return washedPaper(paperIndex, 0.22);
}

QColor glassTintColor(std::optional<qint64> paperIndex)
{
    const auto tone = Palette::paperTone(paperIndex);
    if (!tone || !tone->swatch) {
        return QColor(Qt::transparent);
    }
    // The swatch stays unmixed and gets a low alpha instead of a wash, so the backdrop shows
    // through.
    return displayColor(Palette::swatchRGB(*tone->swatch), 0.15);
}
