/*
 * Lays a real button over the close button's padding. place stores the strip's frames, and the hit
 * test and the painting both shift by the padding's top-left corner to pass between the button's
 * coordinates and the strip's.
 */
#include "views/tabstrip/tabstripclosebutton.h"

#include "views/tabstrip/tabstrippainter.h"

#include <QPainter>

TabStripCloseButton::TabStripCloseButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAccessibleName(tr("Close"));
    setFocusPolicy(Qt::NoFocus);
}

void TabStripCloseButton::place(const TabStripFrames &frames)
{
    m_frames = frames;
    // Rounds outwards, so a fractional edge of the padding is still covered.
    setGeometry(frames.closePadding.toAlignedRect());
    update();
}

bool TabStripCloseButton::hitButton(const QPoint &pos) const
{
    return closeButtonHit(m_frames, QPointF(pos) + m_frames.closePadding.topLeft());
}

void TabStripCloseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-m_frames.closePadding.topLeft());
    TabStripPainter::paintCloseButton(painter, m_frames.closeButton);
}
