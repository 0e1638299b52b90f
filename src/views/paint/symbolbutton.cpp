/*
 * Paints a button from its enabled state, its hover flag and the palette. The enter and leave
 * events keep the flag and ask for a repaint, which reads it through fillOpacity.
 */
#include "views/paint/symbolbutton.h"

#include "views/paint/labelcolors.h"

#include <QPainter>

namespace {

constexpr qreal cornerRadius = 6;
constexpr qreal symbolSide = 11;
constexpr qreal disabledOpacity = 0.4;

} // namespace

SymbolButton::SymbolButton(Symbols::Symbol symbol, const QString &help, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
{
    setFixedSize(side, side);
    setToolTip(help);
    setAccessibleName(help);
    setCursor(Qt::ArrowCursor);
    // Clicked with the mouse only: the keyboard stays in the find field or the editor.
    setFocusPolicy(Qt::NoFocus);
}

// A disabled button does not react to the pointer, though the flag is still kept and counts again
// once it is enabled.
double SymbolButton::fillOpacity() const { return m_hovered && isEnabled() ? 0.10 : 0.06; }

void SymbolButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SymbolButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        // Set before anything is drawn, so fill and symbol both dim: the fill ends at 0.06 * 0.4 =
        // 0.024.
        painter.setOpacity(disabledOpacity);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(LabelColors::text(palette(), fillOpacity()));
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    const QPixmap symbol = Symbols::pixmap(
        m_symbol, symbolSide, LabelColors::secondary(palette()), devicePixelRatioF());
    QRectF target(QPointF(), QSizeF(symbolSide, symbolSide));
    target.moveCenter(QRectF(rect()).center());
    // The source is in device pixels, the target in logical ones.
    painter.drawPixmap(target, symbol, QRectF(symbol.rect()));
}
