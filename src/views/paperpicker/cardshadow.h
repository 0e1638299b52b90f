#pragma once

#include <QImage>
#include <QPainterPath>
#include <QWidget>

// The soft shadow of a card floating over a host widget: a sibling stacked under the card, so
// the shadow may spill past the card's frame, and transparent for the mouse, so it never takes a
// press from what lies under it.
class CardShadow final : public QWidget {
public:
    CardShadow(QWidget *host, qreal blurRadius, const QPoint &offset, const QColor &colour);

    // Casts the shadow of outline (in card coordinates) for a card at cardFrame in the host.
    void follow(const QRect &cardFrame, const QPainterPath &outline);
    void setOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_blurRadius;
    QPoint m_offset;
    QColor m_colour;
    QImage m_image;
    // What m_image was rendered for.
    QPainterPath m_outline;
    qreal m_ratio = 0;
    qreal m_opacity = 0;
};
