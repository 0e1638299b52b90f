#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QStringList>

// What assistive technology sees of a widget that paints its items itself (the paper picker's
// swatches, the archive's rows): one child per item, with a name, a description, a role, states,
// a frame and actions, all asked of the subclass by the item's key. The children are made on
// demand and live as long as their item.
class PaintedItemsAccessible : public QAccessibleWidget {
public:
    PaintedItemsAccessible(QWidget *widget, QAccessible::Role role, QAccessible::Role itemRole);
    ~PaintedItemsAccessible() override;
    PaintedItemsAccessible(const PaintedItemsAccessible &) = delete;
    PaintedItemsAccessible &operator=(const PaintedItemsAccessible &) = delete;

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override;

    // The items now, in order; a key names one item for as long as it lives.
    [[nodiscard]] virtual QStringList itemKeys() const = 0;
    [[nodiscard]] virtual QString itemName(const QString &key) const = 0;
    [[nodiscard]] virtual QString itemDescription(const QString &) const { return {}; }
    [[nodiscard]] virtual QAccessible::State itemState(const QString &key) const = 0;
    // In the widget's coordinates.
    [[nodiscard]] virtual QRect itemFrame(const QString &key) const = 0;
    [[nodiscard]] virtual QStringList itemActions(const QString &key) const = 0;
    virtual void doItemAction(const QString &key, const QString &action) = 0;

    [[nodiscard]] QAccessible::Role itemRole() const { return m_itemRole; }
    [[nodiscard]] QWidget *host() const { return widget(); }
    // The interface of an item, for events about it.
    [[nodiscard]] QAccessibleInterface *item(const QString &key) const;

private:
    QAccessible::Role m_itemRole;
    mutable QHash<QString, QAccessible::Id> m_items;
};
