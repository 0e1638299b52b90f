/*
 * Draws one flat button by hand and keeps the state it is drawn from. The setters store a value
 * and ask for a repaint; paintEvent then works out fill, label colour and label width anew, and
 * only the tinted icon is cached. The pointer entering or leaving just emits a signal, and the
 * hover fill changes when setHovered is called from outside.
 */
#include "views/bottombar/verbpill.h"

#include "views/bottombar/bottombarlayout.h"
#include "views/paint/labelcolors.h"
#include "views/paint/tintedicon.h"
#include "views/paint/uifont.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal labelPixelSize = 11.5;
constexpr qreal cornerRadius = 6;
constexpr qreal swatchDiameter = 16;
constexpr double swatchBorderOpacity = 0.30;

} // namespace

VerbPill::VerbPill(const QString &hoverKey, const QString &toolTip, QWidget *parent)
    : QAbstractButton(parent)
    , m_hoverKey(hoverKey)
{
    setToolTip(toolTip);
    // A pill may show only an icon or a swatch, so assistive tools get the tooltip's words as its
    // name.
    setAccessibleName(toolTip);
    setFocusPolicy(Qt::TabFocus);
    // Set on the widget because labelWidth measures with font() and the painter starts out with
    // the same font.
    setFont(labelFont(*this));
}

QFont VerbPill::labelFont(const QWidget &widget)
{
    return uiFont(&widget, labelPixelSize, QFont::Medium);
}

// Space presses a button everywhere; Return does too, as on the desktop's own buttons.
void VerbPill::keyPressEvent(QKeyEvent *event)
{
    if (!event->modifiers() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Presses the button now and releases it a moment later, so clicked comes after this
        // handler has returned.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void VerbPill::setSymbol(const QString &path, int side)
{
    m_symbolPath = path;
    m_symbolSide = side;
    // The cache key holds colour and pixel ratio but not the path or side, so without this the old
    // icon would still be drawn.
    m_symbol = {};
    update();
}

void VerbPill::setShowsText(bool shows)
{
    if (m_showsText != shows) {
        m_showsText = shows;
        update();
    }
}

// A swatch wins over icon and word in both labelWidth and paintEvent, and no setter takes it away
// again.
void VerbPill::setSwatch(const QColor &colour)
{
    if (m_swatch != colour) {
        m_swatch = colour;
        update();
    }
}

void VerbPill::setOn(bool on)
{
    if (m_isOn != on) {
        m_isOn = on;
        update();
    }
}

void VerbPill::setHovered(bool hovered)
{
    if (m_isHovered != hovered) {
        m_isHovered = hovered;
        update();
    }
}

QColor VerbPill::fillColor() const
{
    // On wins over hovered: a pill that is both is filled at 0.15.
    return LabelColors::text(palette(), m_isOn ? 0.15 : m_isHovered ? 0.10 : 0.06);
}

QColor VerbPill::labelColor() const
{
    return m_isOn ? LabelColors::primary(palette()) : LabelColors::secondary(palette());
}

// Must branch as paintEvent does, which centres the label by this width. An icon of 14 and a word
// of 30 give 44 plus the gap; the icon alone gives 14.
qreal VerbPill::labelWidth() const
{
    if (m_swatch) {
        return swatchDiameter;
    }
    const bool word = m_showsText && !text().isEmpty();
    const qreal wordWidth = word ? QFontMetricsF(font()).horizontalAdvance(text()) : 0;
    if (m_symbolPath.isEmpty()) {
        return wordWidth;
    }
    return m_symbolSide + (word ? BottomBarMetrics::copyWordGap + wordWidth : 0);
}

void VerbPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath pill;
    pill.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.fillPath(pill, fillColor());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // A pen is centred on its path, so the ring moves in by half of 1.5 and is not cut off at
        // the widget's edge.
        painter.drawRoundedRect(
            bounds.adjusted(0.75, 0.75, -0.75, -0.75), cornerRadius, cornerRadius);
    }

    // In a pill 60 wide, a label of 24 starts at 30 - 12 = 18.
    qreal x = bounds.center().x() - labelWidth() / 2;
    const qreal midY = bounds.center().y();
    if (m_swatch) {
        // The border lies inside the circle's edge.
        const QRectF circle(x, midY - swatchDiameter / 2, swatchDiameter, swatchDiameter);
        painter.setBrush(*m_swatch);
        painter.setPen(QPen(LabelColors::text(palette(), swatchBorderOpacity), 1));
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        return;
    }
    if (!m_symbolPath.isEmpty()) {
        paintSymbol(painter, QRectF(x, midY - m_symbolSide / 2.0, m_symbolSide, m_symbolSide));
        x += m_symbolSide + BottomBarMetrics::copyWordGap;
    }
    if (m_showsText && !text().isEmpty()) {
        painter.setPen(labelColor());
        // The box runs on to the pill's right edge; left alignment keeps the word where labelWidth
        // centred it.
        painter.drawText(QRectF(x, bounds.top(), bounds.right() - x, bounds.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
}

void VerbPill::paintSymbol(QPainter &painter, const QRectF &frame)
{
    const QColor colour = labelColor();
    const std::pair<QRgb, qreal> key { colour.rgba(), devicePixelRatioF() };
    // A change of label colour or a move to a screen with another scale makes the key differ, and
    // the icon is tinted again at the next paint.
    if (m_symbol.isNull() || m_symbolKey != key) {
        m_symbol = tintedIcon(
            m_symbolPath, QSize(m_symbolSide, m_symbolSide), colour, devicePixelRatioF());
        m_symbolKey = key;
    }
    // On whole pixels, so the icon stays sharp.
    painter.drawPixmap(frame.topLeft().toPoint(), m_symbol);
}

void VerbPill::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    Q_EMIT hoverEntered();
}

void VerbPill::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    Q_EMIT hoverLeft();
}
