/*
 * Keeps a rendered shadow image and moves a widget of the same size behind the card. follow() must
 * run before there is anything to paint, and the opacity starts at 0, so the shadow stays unseen
 * until setOpacity() raises it.
 */
#include "views/paperpicker/cardshadow.h"

#include "views/paint/softshadow.h"

#include <QPainter>

CardShadow::CardShadow(QWidget *host, qreal blurRadius, const QPoint &offset, const QColor &colour)
    : QWidget(host)
    , m_blurRadius(blurRadius)
    , m_offset(offset)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void CardShadow::follow(const QRect &cardFrame, const QPainterPath &outline)
{
    // Rendering is the costly part, so a card that merely moves reuses the image; a new outline or
    // a screen with another pixel ratio needs a new one.
    if (m_image.isNull() || outline != m_outline || devicePixelRatioF() != m_ratio) {
        m_image = SoftShadow::render(outline, m_blurRadius, m_colour, devicePixelRatioF());
        m_outline = outline;
        m_ratio = devicePixelRatioF();
    }
    const int margin = SoftShadow::margin(m_blurRadius);
    const QPoint origin = cardFrame.topLeft() + outline.boundingRect().topLeft().toPoint();
    // The blur spills margin pixels past the outline, so the widget starts that much further up
    // and left, then shifts by the shadow's offset.
    setGeometry(QRect(
        origin + m_offset - QPoint(margin, margin), m_image.deviceIndependentSize().toSize()));
    update();
}

void CardShadow::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

void CardShadow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.drawImage(QPoint(), m_image);
}
