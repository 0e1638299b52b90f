/*
 * Presents the painted tab strip as a set of accessible children. A child index or a screen point
 * is resolved to a tab id, or to no id for the plus button, and element() returns the interface
 * registered for it, making it on first use. Such an element holds just the strip interface and
 * its id and passes queries and presses back, so its answers follow the store's current tabs.
 * Elements of closed tabs are dropped at the next element lookup, the rest when the strip
 * interface is destroyed.
 */
#include "views/tabstrip/tabstripaccessible.h"

#include "store/tabsstore.h"
#include "views/tabstrip/tabstripclosebutton.h"
#include "views/tabstrip/tabstripview.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

// One painted part of the strip: a chip, or the plus button when chip is absent.
class StripElement final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The bare pointer holds because the strip interface deletes its elements in its own
    // destructor.
    StripElement(TabStripAccessible *strip, std::optional<QUuid> chip)
        : m_strip(strip)
        , m_chip(chip)
    {
    }

    // The strip is checked first, since exists() reaches the store through its widget, which may
    // be gone.
    bool isValid() const override { return m_strip->isValid() && m_strip->exists(m_chip); }
    // A painted part has no QObject whose end could tell Qt to drop this interface; it lives until
    // it is deleted by its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_strip->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_strip; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_strip->name(m_chip) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return m_strip->screenRect(m_chip); }
    QAccessible::Role role() const override
    {
        return m_chip ? QAccessible::PageTab : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = m_chip.has_value();
        state.selected = m_strip->isSelected(m_chip);
        state.offscreen = !m_strip->isShown(m_chip);
        // The band clips its chips, so one scrolled out of it is invisible as well as offscreen.
        state.invisible = state.offscreen;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString &action) override
    {
        // A client may still hold the element of a tab that has closed, so validity is tested
        // again before acting.
        if (action == pressAction() && isValid()) {
            m_strip->press(m_chip);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    TabStripAccessible *m_strip;
    std::optional<QUuid> m_chip;
};

} // namespace

TabStripAccessible::TabStripAccessible(TabStripView *strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList)
{
}

TabStripAccessible::~TabStripAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_chips)) {
        // Deleting by id also takes the interface out of Qt's cache.
        QAccessible::deleteAccessibleInterface(id);
    }
    if (m_plus) {
        QAccessible::deleteAccessibleInterface(m_plus);
    }
}

TabStripView *TabStripAccessible::strip() const { return static_cast<TabStripView *>(widget()); }

QAccessibleInterface *TabStripAccessible::closeButton() const
{
    // The close button is a real widget, so Qt manages its interface and the destructor here
    // leaves it alone.
    return QAccessible::queryAccessibleInterface(strip()->m_closeButton);
}

// With three tabs there are five children: close button 0, chips 1 to 3, plus button 4.
int TabStripAccessible::childCount() const { return int(strip()->m_store.tabIDs().size()) + 2; }

QAccessibleInterface *TabStripAccessible::child(int index) const
{
    const QList<QUuid> &ids = strip()->m_store.tabIDs();
    if (index == 0) {
        return closeButton();
    }
    if (index > 0 && index <= ids.size()) {
        return element(ids.at(index - 1));
    }
    return index == ids.size() + 1 ? element(std::nullopt) : nullptr;
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < childCount(); ++i) {
        // Comparing pointers works because element() hands out the same interface for as long as
        // its tab lives. The search makes missing elements on its way.
        if (this->child(i) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface *TabStripAccessible::childAt(int x, int y) const
{
    const QPointF pos = strip()->mapFromGlobal(QPointF(x, y));
    if (strip()->m_closeButton->geometry().contains(pos.toPoint())) {
        return closeButton();
    }
    if (const auto chip = strip()->chipAt(pos)) {
        return element(*chip);
    }
    return strip()->frames().plusButton.contains(pos) ? element(std::nullopt) : nullptr;
}

QAccessibleInterface *TabStripAccessible::element(const std::optional<QUuid> &chip) const
{
    // Must run before the reference below is taken, as erasing from m_chips could invalidate it.
    forgetClosedTabs();
    QAccessible::Id &id = chip ? m_chips[*chip] : m_plus;
    // A new hash entry starts at 0, as m_plus does, so 0 means not registered yet.
    if (!id) {
        id = QAccessible::registerAccessibleInterface(
            new StripElement(const_cast<TabStripAccessible *>(this), chip));
    }
    return QAccessible::accessibleInterface(id);
}

void TabStripAccessible::forgetClosedTabs() const
{
    const QList<QUuid> &ids = strip()->m_store.tabIDs();
    for (auto it = m_chips.begin(); it != m_chips.end();) {
        if (ids.contains(it.key())) {
            ++it;
        } else {
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_chips.erase(it);
        }
    }
}

bool TabStripAccessible::exists(const std::optional<QUuid> &chip) const
{
    return !chip || strip()->m_store.tabIDs().contains(*chip);
}

QString TabStripAccessible::name(const std::optional<QUuid> &chip) const
{
    return chip ? strip()->shownTitle(*chip)
                : QCoreApplication::translate("TabStripView", "New Tab");
}

QRect TabStripAccessible::screenRect(const std::optional<QUuid> &chip) const
{
    QRectF frame = strip()->frames().plusButton;
    if (chip) {
        // The chip's place at rest: the offset of a running drag is not included.
        frame = strip()->band().chipFrame(strip()->m_store.tabIDs().indexOf(*chip));
    }
    return QRect(strip()->mapToGlobal(frame.topLeft().toPoint()), frame.size().toSize());
}

bool TabStripAccessible::isSelected(const std::optional<QUuid> &chip) const
{
    // The plus button has no id and so is never selected.
    return chip && *chip == strip()->m_store.activeTabID();
}

bool TabStripAccessible::isShown(const std::optional<QUuid> &chip) const
{
    if (!chip) {
        return true;
    }
    const TabBand band = strip()->band();
    // A chip that is partly scrolled out still counts as shown; one that merely touches the band's
    // edge does not.
    return band.frame.intersects(band.chipFrame(strip()->m_store.tabIDs().indexOf(*chip)));
}

void TabStripAccessible::press(const std::optional<QUuid> &chip)
{
    if (chip) {
        strip()->m_store.select(*chip);
    } else {
        strip()->m_store.newTab();
    }
}
