/*
 * Shows a content widget in a popup painted as a bubble with a beak. showAt picks the screen, has
 * popoverLayout compute the frame, the content's place and the outline, and applies the result,
 * which stays in m_layout. Painting, the mask and the blur region all take the outline from there,
 * so a later change of colour, mask or blur works on the layout last applied.
 */
#include "app/windows/popoverwindow.h"

#include "app/windows/panelgeometry.h"
#include "app/windows/screenareas.h"
#include "platform/x11compositing.h"
#include "views/paint/paperchrome.h"
#include "views/paint/roundedwindow.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

PopoverWindow::PopoverWindow(QWidget *content)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
    , m_content(content)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The content becomes a child, so this window deletes it and applyLayout places it in window
    // coordinates.
    content->setParent(this);
}

void PopoverWindow::showAt(const QRect &anchor, const QSize &contentSize)
{
    const QScreen *screen = QGuiApplication::screenAt(anchor.center());
    // An anchor centred on no screen falls back to the primary one; without that either, the area
    // is the content's size at the origin.
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen ? screen->availableGeometry() : QRect({}, contentSize);
    applyLayout(popoverLayout(anchor, contentSize, available));
    show();
    // A native window made by this show has not had the request yet.
    updateBlurBehind();
    activateWindow();
}

void PopoverWindow::applyLayout(const PopoverLayout &layout)
{
    m_layout = layout;
    setGeometry(layout.frame);
    m_content->setGeometry(layout.content);
    if (m_shapedByMask) {
        setMask(shapeMask(layout.outline));
    }
    updateBlurBehind();
    update();
}

void PopoverWindow::setBlurredBehind(bool blurred)
{
    m_blurredBehind = blurred;
    updateBlurBehind();
    update();
}

void PopoverWindow::updateBlurBehind()
{
    // A solid chrome colour overrides the blur: the region passed is then empty even while
    // m_blurredBehind is set.
    const bool blurred = m_blurredBehind && !m_chromeColor;
    X11Compositing::setBlurBehind(
        windowHandle(), blurred ? shapeMask(m_layout.outline) : QRegion());
}

void PopoverWindow::setChromeColor(std::optional<QColor> colour)
{
    if (m_chromeColor != colour) {
        m_chromeColor = colour;
        updateBlurBehind();
        update();
    }
}

void PopoverWindow::setShapedByMask(bool shaped)
{
    m_shapedByMask = shaped;
    if (shaped) {
        setMask(shapeMask(m_layout.outline));
    } else {
        clearMask();
    }
}

bool PopoverWindow::isOffscreen() const
{
    return windowIsOffscreen(frameGeometry(), availableScreenAreas());
}

QRect PopoverWindow::contentGeometry() const
{
    return QRect(mapToGlobal(m_content->pos()), m_content->size());
}

void PopoverWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(
        m_layout.outline, m_chromeColor.value_or(translucentPanelBase(palette(), m_blurredBehind)));
}

void PopoverWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT closed();
}

void PopoverWindow::mousePressEvent(QMouseEvent *event)
{
    // A popup grabs the pointer: a press outside it arrives here and closes it.
    const QPoint globalPos = event->globalPosition().toPoint();
    // The test takes the whole window rectangle, not the outline, so a press beside the beak
    // counts as inside.
    const bool outside = !rect().contains(event->position().toPoint());
    QWidget::mousePressEvent(event);
    if (outside && event->button() == Qt::RightButton) {
        Q_EMIT rightPressedOutside(globalPos);
    }
}
