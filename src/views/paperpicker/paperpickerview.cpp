/*
 * Runs the card around two values: m_shown is the state wanted, m_opacity the one on screen, and a
 * fade carries the second to the first. Opening and closing meet in setShown(), which arms the
 * press watcher, places and stacks card and shadow, moves the focus and starts the fade; settle()
 * ends it and hides both widgets once closed. The chosen tone is not kept here: pick() writes it
 * to the store, and painting reads it back. Layout frames are in card coordinates and are shifted
 * by outlineRoom into the widget's.
 */
#include "views/paperpicker/paperpickerview.h"

#include "store/tabsstore.h"
#include "views/paint/bubblewithbeak.h"
#include "views/paint/colors.h"
#include "views/paint/accessiblefactory.h"
#include "views/paint/motion.h"
#include "views/paperpicker/cardshadow.h"
#include "views/paperpicker/outsidepresswatcher.h"
#include "views/paperpicker/paperpickeraccessible.h"
#include "views/paperpicker/paperpickerlayout.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariantAnimation>

namespace {

constexpr int fadeMs = 120;
constexpr double outlineOpacity = 0.08;
constexpr double swatchBorderOpacity = 0.15;
constexpr qreal selectedRingWidth = 1.5;
constexpr qreal focusRingWidth = 2;
constexpr qreal shadowBlur = 10;
constexpr QPoint shadowOffset { 0, 3 };
const QColor shadowColour = QColor::fromRgbF(0, 0, 0, 0.10f);
// The card is always light paper, whatever the desktop's text colour: its hairlines are dark.
QColor ink(double opacity) { return QColor::fromRgbF(0, 0, 0, float(opacity)); }

// The widget reaches this far beyond the card, so the outline centred on its edge stays whole.
constexpr int outlineRoom = 1;

// Shared by painting and by the shadow, so both have the same shape.
BubbleWithBeak bubble(qreal beakX)
{
    return { PaperPicker::cornerRadius, beakX, PaperPicker::beakSize };
}

QRectF cardRect() { return { QPointF(outlineRoom, outlineRoom), PaperPicker::cardSize() }; }

} // namespace

// The shadow is a child of the host, not of this widget, which would clip it.
PaperPickerView::PaperPickerView(NoteModels models, QWidget *host)
    : QWidget(host)
    , m_models(models)
    , m_host(host)
    , m_shadow(new CardShadow(host, shadowBlur, shadowOffset, shadowColour))
    , m_outsidePresses(new OutsidePressWatcher(host, this))
    , m_fade(new QVariantAnimation(this))
{
    // Before anything asks for this widget's interface, which Qt keeps once made.
    installAccessibleFactory<PaperPickerView, PaperPickerAccessible>();
    // An explicit hide keeps the card from appearing together with its host.
    hide();
    const QSize card = PaperPicker::cardSize().toSize();
    resize(card + QSize(2 * outlineRoom, 2 * outlineRoom));
    setAccessibleName(tr("Paper color"));
    // Neither a click nor Tab brings the focus here; the explicit setFocus() in
    // takeFocusFromButton() still does.
    setFocusPolicy(Qt::NoFocus);
    m_fade->setEasingCurve(Motion::easeOut());
    connect(m_fade, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { setOpacity(value.toReal()); });
    connect(m_fade, &QVariantAnimation::finished, this, &PaperPickerView::settle);
    connect(
        m_outsidePresses, &OutsidePressWatcher::pressedOutside, this, [this] { setShown(false); });
    // The ring depends on the active tab as well as on its paper, so either change repaints.
    connect(&m_models.store, &TabsStore::activeTabIDChanged, this, qOverload<>(&QWidget::update));
    connect(&m_models.store, &TabsStore::paperIndicesChanged, this, qOverload<>(&QWidget::update));
    host->installEventFilter(this);
}

QRect PaperPickerView::swatchFrame(int position) const
{
    return PaperPicker::swatchFrame(position).translated(cardRect().topLeft()).toAlignedRect();
}

void PaperPickerView::pick(int position)
{
    // The position is not checked: it must lie between 0 and entryCount - 1.
    m_models.store.setActivePaperIndex(PaperPicker::displayOrder()[std::size_t(position)]);
}

void PaperPickerView::toggleAt(const QRect &paperButtonFrame)
{
    // Stored first, because opening places the card by this frame.
    m_paperButton = paperButtonFrame;
    setShown(!m_shown);
}

void PaperPickerView::setPaperButtonFrame(const QRect &paperButtonFrame)
{
    m_paperButton = paperButtonFrame;
    if (m_shown) {
        place();
    }
}

void PaperPickerView::setShown(bool shown)
{
    // Repeated requests end here, such as several pressedOutside signals for one press.
    if (m_shown == shown) {
        return;
    }
    // Set before the fade starts: fadeTo() may settle at once, and settle() reads it.
    m_shown = shown;
    m_outsidePresses->setArmed(shown);
    // A fading card lets presses through to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    if (shown) {
        // Placed before it is shown, so it does not flash at an old spot. The shadow is raised
        // first and the card after it, which leaves the card on top.
        place();
        m_shadow->show();
        m_shadow->raise();
        show();
        raise();
        takeFocusFromButton();
    } else if (hasFocus() && m_focusReturn) {
        // Only a card that still has the focus gives it back; if the user has moved on, the focus
        // stays where it is. The pointer is null when the button has been destroyed.
        m_focusReturn->setFocus(Qt::OtherFocusReason);
    }
    fadeTo(shown ? 1 : 0);
    Q_EMIT showsPaperPickerChanged(shown);
}

void PaperPickerView::takeFocusFromButton()
{
    // The button is known only by its frame: the card takes the focus if the focused widget covers
    // exactly that rectangle in the host. Otherwise the focus stays put.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_host->isAncestorOf(focus)
        || QRect(focus->mapTo(m_host, QPoint()), focus->size()) != m_paperButton) {
        return;
    }
    m_focusReturn = focus;
    // Starts on the chosen swatch, or on the first when the paper matches none.
    m_keyboardSwatch = selectedPosition().value_or(0);
    setFocus(Qt::TabFocusReason);
    tellFocusedSwatch();
}

void PaperPickerView::tellFocusedSwatch()
{
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // The child index is the swatch's position, which works because itemKeys() lists the
        // positions in the same order.
        event.setChild(m_keyboardSwatch);
        QAccessible::updateAccessibility(&event);
    }
}

void PaperPickerView::moveKeyboardSwatch(int step)
{
    // Adding entryCount first keeps the remainder from going negative: Up from 2 gives (2 - 6 +
    // 18) % 18 = 14, and Down from 15 gives 3. Steps below -entryCount would break this.
    m_keyboardSwatch
        = (m_keyboardSwatch + step + PaperPicker::entryCount) % PaperPicker::entryCount;
    update();
    tellFocusedSwatch();
}

void PaperPickerView::place()
{
    const PaperPicker::Placement placement
        = PaperPicker::placement(m_host->width(), QRectF(m_paperButton), PaperPicker::cardSize());
    // The card sits on whole pixels; the beak still points at the button's centre.
    const QRect card(placement.card.topLeft().toPoint(), placement.card.size().toSize());
    // Derived again from the rounded card, not taken from the placement: with the button's centre
    // at 280, a left edge of 186.5 becomes 187 and the beak 93 instead of 93.5.
    m_beakX = QRectF(m_paperButton).center().x() - card.left();
    setGeometry(card.adjusted(-outlineRoom, -outlineRoom, outlineRoom, outlineRoom));
    // The button is kept too, or a press on it would close the card just before toggleAt() opened
    // it again.
    m_outsidePresses->setKeptAreas(card, m_paperButton);
    m_shadow->follow(card, bubble(m_beakX).path(QRectF(QPointF(), card.size())));
    update();
}

void PaperPickerView::fadeTo(qreal opacity)
{
    // Stopping does not emit finished, so an interrupted fade does not settle.
    m_fade->stop();
    const int duration = Motion::duration(fadeMs);
    // With no duration, or with the opacity already reached, there is nothing to animate, but the
    // widgets may still need hiding.
    if (duration == 0 || m_opacity == opacity) {
        settle();
        return;
    }
    m_fade->setDuration(duration);
    // Starts from the opacity on screen, so a card closed at 0.4 fades from there without a jump.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(opacity);
    m_fade->start();
}

void PaperPickerView::settle()
{
    m_fade->stop();
    // Goes by the wanted state, not by the fade's end value, so it can be called at any moment.
    setOpacity(m_shown ? 1 : 0);
    if (!m_shown) {
        hide();
        m_shadow->hide();
    }
}

void PaperPickerView::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    m_shadow->setOpacity(opacity);
    update();
}

QRect PaperPickerView::cardFrame() const
{
    // Undoes the widening by outlineRoom in place().
    return geometry().adjusted(outlineRoom, outlineRoom, -outlineRoom, -outlineRoom);
}

std::optional<int> PaperPickerView::selectedPosition() const
{
    const auto &order = PaperPicker::displayOrder();
    // Compares optionals, so a tab without a tone matches the empty first entry, position 0. An
    // index outside the table matches nothing.
    const auto found = std::find(order.begin(), order.end(), m_models.store.activePaperIndex());
    if (found == order.end()) {
        return std::nullopt;
    }
    return int(found - order.begin());
}

void PaperPickerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const QRectF card = cardRect();
    const QPainterPath outline = bubble(m_beakX).path(card);
    painter.fillPath(outline, displayColor(Palette::basePaperRGB));
    painter.strokePath(outline, QPen(ink(outlineOpacity), 1));

    const auto &order = PaperPicker::displayOrder();
    const std::optional<int> selected = selectedPosition();
    for (int position = 0; position < PaperPicker::entryCount; ++position) {
        const auto entry = order[std::size_t(position)];
        const bool isSelected = position == selected;
        const qreal border = isSelected ? selectedRingWidth : 1;
        const QColor borderColour
            = isSelected ? PaperPicker::ringColor(entry) : ink(swatchBorderOpacity);
        // The border lies inside the circle's edge.
        const QRectF circle = PaperPicker::swatchFrame(position).translated(card.topLeft());
        painter.setBrush(paperSwatchDisplayColor(entry));
        painter.setPen(QPen(borderColour, border));
        // A pen is centred on its path, so the circle shrinks by half the border on each side:
        // with 1.5 the path is 20.5 wide and the ink ends at the full 22.
        painter.drawEllipse(circle.adjusted(border / 2, border / 2, -border / 2, -border / 2));
        if (hasFocus() && position == m_keyboardSwatch) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(palette().color(QPalette::Highlight), focusRingWidth));
            // The 2 px ring is centred 2.5 outside the circle and covers 1.5 to 3.5, half of the 7
            // px gap, so it stays clear of the neighbours.
            painter.drawEllipse(circle.adjusted(-2.5, -2.5, 2.5, 2.5));
        }
    }
}

void PaperPickerView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(m_keyboardSwatch);
        return;
    case Qt::Key_Escape:
        setShown(false);
        return;
    case Qt::Key_Left:
        moveKeyboardSwatch(-1);
        return;
    case Qt::Key_Right:
        moveKeyboardSwatch(1);
        return;
    case Qt::Key_Up:
        moveKeyboardSwatch(-PaperPicker::columns);
        return;
    case Qt::Key_Down:
        moveKeyboardSwatch(PaperPicker::columns);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool PaperPickerView::focusNextPrevChild(bool next)
{
    // Qt calls this for Tab and Shift+Tab; returning true says the key was used, so the focus
    // stays in the card.
    moveKeyboardSwatch(next ? 1 : -1);
    return true;
}

void PaperPickerView::mousePressEvent(QMouseEvent *event)
{
    // Another button clears the pressed swatch, so its release picks nothing.
    m_pressedSwatch = event->button() == Qt::LeftButton
        ? PaperPicker::swatchAt(event->position() - cardRect().topLeft())
        : std::nullopt;
}

void PaperPickerView::mouseReleaseEvent(QMouseEvent *event)
{
    const auto released = PaperPicker::swatchAt(event->position() - cardRect().topLeft());
    // Press and release must hit the same swatch, so sliding off cancels. The check on released
    // matters: two misses would compare equal.
    if (event->button() == Qt::LeftButton && released && released == m_pressedSwatch) {
        pick(*released);
    }
    m_pressedSwatch.reset();
}

bool PaperPickerView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    auto *help = static_cast<QHelpEvent *>(event);
    const QPointF origin = cardRect().topLeft();
    if (const auto position = PaperPicker::swatchAt(QPointF(help->pos()) - origin)) {
        // The tip goes away once the pointer leaves this rectangle, so each swatch gets its own.
        const QRect frame = PaperPicker::swatchFrame(*position).translated(origin).toAlignedRect();
        QToolTip::showText(help->globalPos(),
            PaperPicker::name(PaperPicker::displayOrder()[std::size_t(*position)]), this, frame);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

bool PaperPickerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        if (event->type() == QEvent::Hide) {
            // A panel that comes back shows no stale card; a hidden one cannot be clicked away.
            setShown(false);
            // Cuts short the fade that setShown() has just begun, or one already running when the
            // card was closing.
            settle();
        } else if (event->type() == QEvent::Resize && m_shown) {
            place();
        }
    }
    // The host's events are only observed and still reach it.
    return QWidget::eventFilter(watched, event);
}
