// Finds things in screenshots, for hosts that draw the tray icon and its menu themselves and say
// nowhere where they are.
//
//   screenmarks marks IMAGE X Y W H   centre "X Y" of whatever stands out from the commonest
//                                     colour of that rectangle (the icon on a plain panel)
//   screenmarks changed A B X Y W H   "X Y W H" around every pixel of that rectangle that differs
//                                     between two shots of the same screen (a menu that opened)
//   screenmarks contrast IMAGE X Y W H  the contrast ratio, as "4.5", of the pixel that stands
//                                     out most from the commonest colour of that rectangle
//                                     (an icon's glyph on its panel)
// Exits 1 when there is nothing to report, 2 on bad use.
#include "app/tray/icontint.h"

#include <QColor>
#include <algorithm>
#include <QHash>
#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>

namespace {

// Anti-aliasing and a panel's gradient stay under this; an icon or a menu does not.
constexpr int colourTolerance = 48;

bool differ(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b))
        > colourTolerance;
}

QImage load(const char *path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "screenmarks: cannot read %s\n", path);
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QRgb commonestColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

int marks(const QImage &image, const QRect &wanted)
{
    const QRect area = wanted & image.rect();
    if (area.isEmpty()) {
        return 1;
    }
    const QRgb background = commonestColour(image, area);
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (differ(image.pixel(x, y), background)) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    if (found.isEmpty()) {
        return 1;
    }
    std::printf("%d %d\n", found.center().x(), found.center().y());
    return 0;
}

int changed(const QImage &before, const QImage &after, const QRect &wanted)
{
    if (before.size() != after.size()) {
        return 2;
    }
    const QRect area = wanted & after.rect();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (differ(before.pixel(x, y), after.pixel(x, y))) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    if (found.isEmpty()) {
        return 1;
    }
    std::printf("%d %d %d %d\n", found.x(), found.y(), found.width(), found.height());
    return 0;
}

int contrast(const QImage &image, const QRect &wanted)
{
    const QRect area = wanted & image.rect();
    if (area.isEmpty()) {
        return 1;
    }
    const QColor background(commonestColour(image, area));
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), background));
        }
    }
    std::printf("%.2f\n", best);
    return 0;
}

QRect rectangle(char *argv[])
{
    return QRect(std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
}

} // namespace

int main(int argc, char *argv[])
{
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == u"marks" && argc == 7) {
        return marks(load(argv[2]), rectangle(argv + 3));
    }
    if (command == u"contrast" && argc == 7) {
        return contrast(load(argv[2]), rectangle(argv + 3));
    }
    if (command == u"changed" && argc == 8) {
        return changed(load(argv[2]), load(argv[3]), rectangle(argv + 4));
    }
    std::fprintf(stderr, "usage: %s marks|contrast IMAGE X Y W H | changed A B X Y W H\n", argv[0]);
    return 2;
}
