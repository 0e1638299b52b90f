/*
 * Gives items that have no widget of their own an accessible child each, under the widget that
 * paints them. A child is made when first asked for, registered with Qt and remembered by key in
 * m_items, while the current keys are asked of the subclass at each lookup. The child holds just
 * its key and its owner, and passes questions about name, frame, state and actions back to that
 * owner.
 */
#include "views/paint/painteditemsaccessible.h"

#include <QWidget>

namespace {

class PaintedItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedItem(PaintedItemsAccessible *owner, QString key)
        : m_owner(owner)
        , m_key(std::move(key))
    {
    }

    bool isValid() const override
    {
        // A client can still hold this interface after the item has gone. The owner's validity
        // comes first, so no keys are asked for once its widget is gone.
        return m_owner->isValid() && m_owner->itemKeys().contains(m_key);
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_owner; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_owner->itemName(m_key);
        case QAccessible::Description:
            return m_owner->itemDescription(m_key);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        const QWidget *widget = m_owner->host();
        const QRect frame = m_owner->itemFrame(m_key);
        // Accessibility wants screen coordinates; only the corner needs mapping, the size carries
        // over.
        return QRect(widget->mapToGlobal(frame.topLeft()), frame.size());
    }
    QAccessible::Role role() const override { return m_owner->itemRole(); }
    QAccessible::State state() const override { return m_owner->itemState(m_key); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must happen before the pointer becomes void: the action interface is a second
        // base, at its own address within the object.
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    QStringList actionNames() const override { return m_owner->itemActions(m_key); }
    void doAction(const QString &action) override
    {
        // The client may act on an outdated list, so both the item and the action are checked
        // again.
        if (isValid() && actionNames().contains(action)) {
            m_owner->doItemAction(m_key, action);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Not owned; the owner's destructor deletes its registered children, so none is left pointing
    // at it.
    PaintedItemsAccessible *m_owner;
    QString m_key;
};

} // namespace

PaintedItemsAccessible::PaintedItemsAccessible(
    QWidget *widget, QAccessible::Role role, QAccessible::Role itemRole)
    : QAccessibleWidget(widget, role)
    , m_itemRole(itemRole)
{
}

PaintedItemsAccessible::~PaintedItemsAccessible()
{
    // Qt's cache holds the registered children and would keep them after their owner is gone.
    for (const QAccessible::Id id : std::as_const(m_items)) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int PaintedItemsAccessible::childCount() const { return int(itemKeys().size()); }

QAccessibleInterface *PaintedItemsAccessible::item(const QString &key) const
{
    // Items gone since are let go of here, so the table never outgrows the list.
    const QStringList keys = itemKeys();
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (keys.contains(it.key())) {
            ++it;
        } else {
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_items.erase(it);
        }
    }
    if (!keys.contains(key)) {
        return nullptr;
    }
    if (const auto known = m_items.constFind(key); known != m_items.constEnd()) {
        return QAccessible::accessibleInterface(*known);
    }
    // The child needs a non-const owner because performing an action is not const.
    auto *made = new PaintedItem(const_cast<PaintedItemsAccessible *>(this), key);
    // Registering hands the child to Qt's cache; the id is what later finds or deletes it.
    m_items.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface *PaintedItemsAccessible::child(int index) const
{
    const QStringList keys = itemKeys();
    return index >= 0 && index < keys.size() ? item(keys.at(index)) : nullptr;
}

int PaintedItemsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QStringList keys = itemKeys();
    // Matches by identity among the children made so far, so a foreign interface gives -1. The
    // index comes from the key order, as the hash has no useful order of its own.
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child) {
            return int(keys.indexOf(it.key()));
        }
    }
    return -1;
}

QAccessibleInterface *PaintedItemsAccessible::childAt(int x, int y) const
{
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    // Where frames overlap, the first item in key order wins.
    for (const QString &key : itemKeys()) {
        if (itemFrame(key).contains(point)) {
            return item(key);
        }
    }
    return nullptr;
}
