/*
 * Keeps the strip's transient look in step with the store and paints it. Changes of the tabs, the
 * active tab, browsing, search or width end in retargetChips, which gives each chip's scale,
 * offset and opacity a target; paintChips reads those values at a single moment. scrollTo moves
 * the band in the same manner, and both report to keepAnimating, which runs the frame timer until
 * the last animation has ended. Frames and band are computed afresh from the width, the tab count
 * and the scroll, so no cached geometry can go stale.
 */
#include "views/tabstrip/tabstripview.h"

#include "store/tabsstore.h"
#include "views/paint/accessiblefactory.h"
#include "views/paint/labelcolors.h"
#include "views/paint/motion.h"
#include "views/paint/roundedwindow.h"
#include "views/tabstrip/tabstripaccessible.h"
#include "views/tabstrip/tabstripclosebutton.h"
#include "views/tabstrip/tabstrippainter.h"

#include <QPainter>

#include <utility>

namespace {

constexpr int revealMs = 200;
constexpr int frameIntervalMs = 16;
constexpr qreal stripFillOpacity = 0.055;
constexpr qreal focusRingWidth = 2;

// Retargets one animated value; returns when its animation ends.
qint64 retarget(
    Tween &tween, double target, const std::optional<ChipAnimation> &animation, qint64 now)
{
    // An unchanged target leaves a running animation alone. Without this check each call of
    // retargetChips would start the glide over, and a call without an animation would cut it
    // short.
    if (tween.target() != target) {
        if (animation) {
            tween.animateTo(
                target, now, Motion::duration(animation->durationMs), *animation->curve);
        } else {
            tween.jumpTo(target);
        }
    }
    return tween.endsAt();
}

} // namespace

TabStripView::TabStripView(NoteModels models, Presentation presentation, QWidget *parent)
    : QWidget(parent)
    , m_store(models.store)
    , m_presentation(presentation)
    , m_closeButton(new TabStripCloseButton(this))
{
    setFixedHeight(int(TabStripFrames::height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    installAccessibleFactory<TabStripView, TabStripAccessible>();
    // Must come before the first call of now(), which band() and retargetChips() make: an elapsed
    // timer that was never started has no meaningful reading.
    m_clock.start();
    m_frameTimer.setInterval(frameIntervalMs);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    // The repaint is requested before the end is checked. The tick that stops the timer has
    // therefore already asked for a frame, and that frame reads a clock at or past the end, so the
    // values are painted at rest.
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        update();
        if (now() >= m_animationsEndAt) {
            m_frameTimer.stop();
        }
    });
    // Gives the button a place for the initial width; resizeEvent places it again whenever the
    // width changes.
    m_closeButton->place(frames());
    connect(m_closeButton, &QAbstractButton::clicked, this, &TabStripView::closeRequested);
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &TabStripView::commitDrop);

    connect(&m_store, &TabsStore::tabIDsChanged, this, &TabStripView::onTabsChanged);
    connect(&m_store, &TabsStore::activeTabIDChanged, this, &TabStripView::onActiveTabChanged);
    connect(&m_store, &TabsStore::textChanged, this, &TabStripView::onTextChanged);
    connect(&m_store, &TabsStore::colorIndicesChanged, this, qOverload<>(&QWidget::update));
    connect(&m_store, &TabsStore::paperIndicesChanged, this, qOverload<>(&QWidget::update));
    // Creates the motions of the tabs already in the store, at rest at their targets.
    retargetChips({});
}

void TabStripView::setBrowsing(bool browsing)
{
    if (m_browsing != browsing) {
        m_browsing = browsing;
        // The flag only tells chipAnimation what kind of change this is; the new targets come from
        // m_browsing, which must be set first.
        retargetChips({ .browsing = true });
    }
}

void TabStripView::setMatchingTabIDs(std::optional<QSet<QUuid>> ids)
{
    if (m_matchingTabIDs != ids) {
        m_matchingTabIDs = std::move(ids);
        retargetChips({ .dimming = true });
    }
}

TabLayout TabStripView::currentLayout() const
{
    return ::tabLayout(width(), m_store.tabIDs().size());
}

TabStripFrames TabStripView::frames() const { return tabStripFrames(width(), currentLayout()); }

TabBand TabStripView::band() const
{
    // One layout serves both the frames and the chip side, so the two agree within the band.
    const TabLayout layout = currentLayout();
    return { tabStripFrames(width(), layout).band, layout.side, m_store.tabIDs().size(),
        m_scrollX.value(now()) };
}

QSize TabStripView::sizeHint() const { return { 390, int(TabStripFrames::height) }; }

QSize TabStripView::minimumSizeHint() const { return { 0, int(TabStripFrames::height) }; }

std::optional<QUuid> TabStripView::chipAt(const QPointF &pos) const
{
    // The band is built with the size of the store's list, so a position it returns is an index
    // into that list.
    if (const auto position = band().indexAt(pos)) {
        return m_store.tabIDs().at(*position);
    }
    return std::nullopt;
}

TabStripView::Part TabStripView::partAt(const QPointF &pos) const
{
    const TabStripFrames f = frames();
    // The close button is a child widget above this area, so a press that arrives here is one it
    // did not take.
    if (f.closePadding.contains(pos)) {
        return Part::WindowDrag;
    }
    if (f.leftArrow && f.leftArrow->contains(pos)) {
        return Part::LeftArrow;
    }
    if (f.rightArrow && f.rightArrow->contains(pos)) {
        return Part::RightArrow;
    }
    if (f.plusButton.contains(pos)) {
        return Part::Plus;
    }
    // Chips are asked after the arrows and the plus button, which win where the areas meet. What
    // is left of the filler drags the window.
    if (chipAt(pos)) {
        return Part::Chip;
    }
    return f.filler.contains(pos) ? Part::WindowDrag : Part::None;
}

void TabStripView::onTabsChanged()
{
    const QSet<QUuid> ids(m_store.tabIDs().cbegin(), m_store.tabIDs().cend());
    // Drops the motions of closed tabs, so the hash does not grow and a tab that returns under the
    // same id starts at rest.
    m_chipMotions.removeIf([&ids](const auto &entry) { return !ids.contains(entry.key()); });
    // The list may have become shorter, which lowers the furthest scroll position.
    keepScrollInRange();
    retargetChips({});
    tellAssistiveTechnology(QAccessible::ObjectReorder);
}

void TabStripView::onActiveTabChanged()
{
    retargetChips({});
    tellAssistiveTechnology(QAccessible::SelectionWithin);
    tellFocusedChip();
    // The band holds still during a drag; scrolling to the active chip would move the others away
    // under the pointer.
    if (!m_drag.draggingTabID()) {
        revealActiveChip(Motion::duration(revealMs));
    }
}

void TabStripView::onTextChanged(const QUuid &id)
{
    // Only the content mark depends on the text, so typing in a tab whose mark is already painted
    // costs no repaint.
    if (m_store.hasContent(id) != m_paintedMarks.contains(id)) {
        update();
    }
}

void TabStripView::tellAssistiveTechnology(QAccessible::Event change)
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, change);
        QAccessible::updateAccessibility(&event);
    }
}

void TabStripView::retargetChips(const ChipChange &change)
{
    const QList<QUuid> &ids = m_store.tabIDs();
    const QUuid active = m_store.activeTabID();
    const double pitch = currentLayout().side + TabLayout::chipGap;
    const bool anyDrag = m_drag.draggingTabID().has_value();
    // Stays -1 without a drag, and also when the dragged tab has left the store; the offsets are
    // then all 0 and the chips return to their own places.
    const qsizetype from = anyDrag ? ids.indexOf(*m_drag.draggingTabID()) : -1;
    const qint64 t = now();
    qint64 endsAt = 0;
    for (qsizetype position = 0; position < ids.size(); ++position) {
        const QUuid &id = ids[position];
        const bool dragged = position == from;
        const double scale
            = chipScale(dragged, m_drag.isSettling(), id == active, m_browsing, anyDrag);
        const double offset = from >= 0 ? m_drag.reorderOffsetAt(position, from, pitch) : 0;
        const double opacity = chipOpacity(m_matchingTabIDs && !m_matchingTabIDs->contains(id));
        auto motion = m_chipMotions.find(id);
        // A chip seen for the first time starts at its targets instead of animating towards them,
        // and so adds nothing to the end time.
        if (motion == m_chipMotions.end()) {
            m_chipMotions.insert(id, { Tween(scale), Tween(offset), Tween(opacity) });
            continue;
        }
        // The list evaluates all three calls before the maximum is taken, so every value is
        // retargeted whichever one ends last.
        endsAt = std::max({ endsAt,
            retarget(motion->scale, scale, chipAnimation(change, ChipProperty::Scale, dragged), t),
            retarget(
                motion->offset, offset, chipAnimation(change, ChipProperty::Offset, dragged), t),
            retarget(motion->opacity, opacity,
                chipAnimation(change, ChipProperty::Opacity, dragged), t) });
    }
    keepAnimating(endsAt);
    update();
}

void TabStripView::scrollTo(double x, int durationMs)
{
    // Callers may pass any position. The range depends on the number of tabs and the width at the
    // time of the call, not at the end of the animation.
    const double target = band().clampedScrollX(x);
    if (durationMs > 0) {
        m_scrollX.animateTo(target, now(), durationMs, Motion::easeInOut());
    } else {
        m_scrollX.jumpTo(target);
    }
    keepAnimating(m_scrollX.endsAt());
    update();
}

void TabStripView::keepScrollInRange()
{
    // Judges where the scroll is heading, not where it is now: an animation that ends within the
    // range runs on undisturbed. Otherwise the band jumps at once, with scrollTo doing the
    // clamping.
    if (band().clampedScrollX(m_scrollX.target()) != m_scrollX.target()) {
        scrollTo(m_scrollX.target(), 0);
    }
}

void TabStripView::revealActiveChip(int durationMs)
{
    const qsizetype position = m_store.tabIDs().indexOf(m_store.activeTabID());
    if (position >= 0) {
        scrollTo(band().scrollRevealing(position), durationMs);
    }
}

void TabStripView::keepAnimating(qint64 endsAt)
{
    // Covers the case where nothing animates: retargetChips then passes 0 or an end already past,
    // and its own update() is enough.
    if (endsAt <= now()) {
        return;
    }
    // A short animation must not cut off a longer one. If a scroll ends at 1200 and a later fade
    // at 1100, the timer still runs until 1200.
    m_animationsEndAt = std::max(m_animationsEndAt, endsAt);
    if (!m_frameTimer.isActive()) {
        m_frameTimer.start();
    }
}

void TabStripView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing brings the active chip into view, without animation. Later showings
    // keep the scroll position as it was left.
    if (!std::exchange(m_revealedOnce, true)) {
        revealActiveChip(0);
    }
}

void TabStripView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The release of a press may never come once the window is gone: a drag drops where it is.
    if (const auto press = std::exchange(m_press, std::nullopt);
        press && press->part == Part::Chip) {
        // Only a chip that is really being dragged is released. For one that was merely pressed,
        // onChipReleased would count as a click and select its tab.
        if (m_drag.draggingTabID() == press->chip) {
            onChipReleased(press->chip);
        }
    }
    m_windowDrag.release();
    m_hoveredTabID.reset();
}

void TabStripView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The width decides the frames, the scroll range and the chip side. All three follow here, in
    // that order, so the next paint sees a consistent strip.
    m_closeButton->place(frames());
    keepScrollInRange();
    retargetChips({});
}

void TabStripView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_presentation == Presentation::Detached ? detachedCornerRadius : 0;
    // Only the top corners round: the shape runs on below the strip.
    painter.save();
    painter.setClipRect(rect());
    painter.fillPath(roundedWindowPath(size() + QSize(0, int(radius)), radius),
        LabelColors::text(palette(), stripFillOpacity));
    painter.restore();

    const TabLayout layout = currentLayout();
    const TabStripFrames f = tabStripFrames(width(), layout);
    const QColor secondary = LabelColors::secondary(palette());
    if (f.leftArrow) {
        TabStripPainter::paintChevron(painter, *f.leftArrow, -1, secondary);
    }
    if (f.rightArrow) {
        TabStripPainter::paintChevron(painter, *f.rightArrow, 1, secondary);
    }
    TabStripPainter::paintPlus(painter, f.plusButton, secondary);
    // One reading of the clock for the whole frame, so the scroll and the chips' motions belong to
    // the same moment.
    const qint64 t = now();
    const TabBand shown { f.band, layout.side, m_store.tabIDs().size(), m_scrollX.value(t) };
    paintChips(painter, shown, t);
    // Reached with F6, the strip rings the active chip, which the arrows then move.
    if (const qsizetype active = m_store.tabIDs().indexOf(m_store.activeTabID());
        hasFocus() && active >= 0) {
        // Keeps the ring of a partly scrolled chip from running over the arrows or the plus
        // button. The outline stands 3 outside the chip, so the pen of 2 covers the zone from 2 to
        // 4 beyond it.
        painter.setClipRect(f.band);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), focusRingWidth));
        painter.drawRoundedRect(shown.chipFrame(active).adjusted(-3, -3, 3, 3), 7, 7);
    }
}

void TabStripView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    tellFocusedChip();
}

void TabStripView::tellFocusedChip()
{
    const qsizetype position = m_store.tabIDs().indexOf(m_store.activeTabID());
    // Called both when focus arrives and when the active tab changes; without focus on the strip
    // there is no focused chip to announce.
    if (QAccessible::isActive() && hasFocus() && position >= 0) {
        // The strip's children are the close button, then the chips.
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(int(position) + 1);
        QAccessible::updateAccessibility(&event);
    }
}

void TabStripView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TabStripView::paintChips(QPainter &painter, const TabBand &band, qint64 t)
{
    const QList<QUuid> &ids = m_store.tabIDs();
    const auto [first, last] = band.visiblePositions();
    // No chip is visible, so none shows a mark either; marks left from an earlier frame would
    // mislead onTextChanged.
    if (first > last) {
        m_paintedMarks.clear();
        return;
    }
    painter.setClipRect(band.frame);
    const QUuid active = m_store.activeTabID();
    const qsizetype from = m_drag.draggingTabID() ? ids.indexOf(*m_drag.draggingTabID()) : -1;
    const TabStripPainter::ChipShapes shapes(band.side);
    QSet<QUuid> marks;
    const auto paintAt = [&](qsizetype position) {
        const QUuid &id = ids[position];
        const ChipMotion motion = m_chipMotions.value(id);
        ChipState state { m_store.colorIndex(id), m_store.paperIndex(id), id == active,
            id == m_hoveredTabID, std::nullopt };
        // Without a search the state stays empty, which is not the same as false, meaning a search
        // is running and this tab has no match.
        if (m_matchingTabIDs) {
            state.matchesSearch = m_matchingTabIDs->contains(id);
        }
        const bool mark = m_store.hasContent(id);
        if (mark) {
            marks.insert(id);
        }
        TabStripPainter::paintChip(painter, shapes,
            { band.chipFrame(position).center() + QPointF(motion.offset.value(t), 0),
                motion.scale.value(t), motion.opacity.value(t), chipTones(state), mark,
                hasSearchRing(state) });
    };
    // While a drag runs, neighbours slide in from one place beyond the band's edges.
    for (qsizetype p = std::max<qsizetype>(first - 1, 0); p <= std::min(last + 1, ids.size() - 1);
         ++p) {
        if (p != from) {
            paintAt(p);
        }
    }
    // Painted last so that it lies above the neighbours it passes, and painted even when its own
    // position is outside the visible range, since its offset may have carried it into view.
    if (from >= 0) {
        paintAt(from);
    }
    m_paintedMarks = std::move(marks);
}
