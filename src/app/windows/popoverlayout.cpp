#include "app/windows/popoverlayout.h"

#include "views/contentview.h"
#include "views/paint/bubblewithbeak.h"

#include <QTransform>

#include <algorithm>

namespace {

int clampedStart(int wanted, int length, int areaStart, int areaLength)
{
    // An area smaller than the window keeps the window's start edge visible.
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

BubbleWithBeak chromeBubble(qreal beakX)
{
    // The chrome's beak keeps a sharp tip: it touches the icon.
    return { popoverCornerRadius, beakX, QSizeF(2 * popoverBeakHalfWidth, popoverBeakHeight), 0 };
}

QPainterPath outlineWithBeak(const QSize &size, bool opensAbove, qreal beakX)
{
    const QPainterPath outline = chromeBubble(beakX).path(QRectF(QPointF(), QSizeF(size)));
    // Under an icon at the top of the screen the beak points up: the bubble upside down.
    return opensAbove ? outline : QTransform(1, 0, 0, -1, 0, size.height()).map(outline);
}

} // namespace

PopoverLayout popoverLayout(const QRect &anchor, const QSize &contentSize, const QRect &available)
{
    PopoverLayout layout;
    // A size remembered from a larger screen shrinks to fit this one.
    const QSize chrome(
        2 * popoverBorder + 2 * popoverScreenMargin, 2 * popoverBorder + popoverBeakHeight);
    const QSize fitting = contentSize.boundedTo(available.size() - chrome)
                              .expandedTo(ContentView::minimumPanelSize);
    const QSize size(fitting.width() + 2 * popoverBorder,
        fitting.height() + 2 * popoverBorder + popoverBeakHeight);
    layout.opensAbove = anchor.center().y() > available.center().y();

    const int wantedY = layout.opensAbove ? anchor.top() - size.height() : anchor.bottom() + 1;
    const int x = clampedStart(anchor.center().x() - size.width() / 2, size.width(),
        available.x() + popoverScreenMargin, available.width() - 2 * popoverScreenMargin);
    const int y = clampedStart(wantedY, size.height(), available.y(), available.height());
    layout.frame = QRect(QPoint(x, y), size);

    const int contentTop = popoverBorder + (layout.opensAbove ? 0 : popoverBeakHeight);
    layout.content = QRect(QPoint(popoverBorder, contentTop), fitting);

    layout.beakX = chromeBubble(anchor.center().x() - x).tipX(QRectF(QPointF(), QSizeF(size)));
    layout.outline = outlineWithBeak(size, layout.opensAbove, layout.beakX);
    return layout;
}
