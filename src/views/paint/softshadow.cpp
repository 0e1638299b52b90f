/*
 * Draws the path into an 8-bit coverage mask, blurs a float copy of it with box passes along rows
 * and columns, then tints the result. The work is done in device pixels; the ratio is set on the
 * finished image so that it draws at logical size.
 */
#include "views/paint/softshadow.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace {

// Three box passes come close to a Gaussian; a blur radius r reads as a deviation of r / 2.
constexpr int passes = 3;

int boxRadius(qreal blurRadius, qreal devicePixelRatio)
{
    const qreal deviation = blurRadius * devicePixelRatio / 2;
    // Three boxes of width w have a variance of (w * w - 1) / 4, which gives w = sqrt(4 *
    // deviation² + 1); half of it is the radius. Blur 10 at ratio 2 has deviation 10, so sqrt(401)
    // / 2 rounds to 10.
    return std::max(1, int(std::lround(std::sqrt(4 * deviation * deviation + 1) / 2)));
}

// One box pass along lines of the buffer; stride steps along a line, step from line to line.
void boxPass(std::vector<float> &values, int lines, int length, int stride, int step, int radius)
{
    // The pass writes back into the same buffer, so the originals are copied first.
    std::vector<float> line(static_cast<std::size_t>(length));
    const float scale = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float *start = values.data() + std::ptrdiff_t(l) * step;
        for (int i = 0; i < length; ++i) {
            line[std::size_t(i)] = start[std::ptrdiff_t(i) * stride];
        }
        // The sum starts one value short of the first window. With radius 1 it holds value 0,
        // gains value 1 at i = 0 and drops value 0 at i = 2. Values beyond the ends count as zero.
        float sum = 0;
        for (int i = 0; i < std::min(radius, length); ++i) {
            sum += line[std::size_t(i)];
        }
        for (int i = 0; i < length; ++i) {
            if (i + radius < length) {
                sum += line[std::size_t(i + radius)];
            }
            if (i - radius - 1 >= 0) {
                sum -= line[std::size_t(i - radius - 1)];
            }
            start[std::ptrdiff_t(i) * stride] = sum * scale;
        }
    }
}

} // namespace

namespace SoftShadow {

// Three passes spread by three radii: blur 10 at ratio 2 reaches 30 device pixels, or 15 logical
// ones, within the margin of 16.
int margin(qreal blurRadius) { return int(std::ceil(blurRadius * 1.5)) + 1; }

QImage render(
    const QPainterPath &path, qreal blurRadius, const QColor &colour, qreal devicePixelRatio)
{
    const QRectF bounds = path.boundingRect();
    const int m = margin(blurRadius);
    const QSize size = (bounds.size() + QSizeF(2 * m, 2 * m)).toSize() * devicePixelRatio;
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The scope ends the painter before the mask is read.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.translate(m - bounds.left(), m - bounds.top());
        painter.fillPath(path, Qt::black);
    }
    const int w = size.width();
    const int h = size.height();
    std::vector<float> alpha(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        // Read row by row, because image rows may be padded beyond their width.
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] = row[x];
        }
    }
    const int radius = boxRadius(blurRadius, devicePixelRatio);
    for (int pass = 0; pass < passes; ++pass) {
        // Rows first: h lines of w neighbouring values. Then columns: w lines whose values lie w
        // apart.
        boxPass(alpha, h, w, 1, w, radius);
        boxPass(alpha, w, h, w, 1, radius);
    }

    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    const float opacity = colour.alphaF();
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = int(
                std::lround(alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] * opacity));
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    shadow.setDevicePixelRatio(devicePixelRatio);
    return shadow;
}

} // namespace SoftShadow
