#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QUuid>

#include <optional>

class TabStripView;

// What assistive technology sees of the tab strip: its close button, one page tab per chip named
// by its tab's title (selected when active, pressed to select it), and the plus button. The chips
// and the plus button are painted, so their interfaces are virtual children made here on demand,
// one per tab for as long as the tab lives.
class TabStripAccessible final : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStripView *strip);
    ~TabStripAccessible() override;
    TabStripAccessible(const TabStripAccessible &) = delete;
    TabStripAccessible &operator=(const TabStripAccessible &) = delete;

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override;

    // For the virtual children; chip absent means the plus button.
    [[nodiscard]] bool exists(const std::optional<QUuid> &chip) const;
    [[nodiscard]] QString name(const std::optional<QUuid> &chip) const;
    [[nodiscard]] QRect screenRect(const std::optional<QUuid> &chip) const;
    [[nodiscard]] bool isSelected(const std::optional<QUuid> &chip) const;
    [[nodiscard]] bool isShown(const std::optional<QUuid> &chip) const;
    void press(const std::optional<QUuid> &chip);

private:
    [[nodiscard]] TabStripView *strip() const;
    [[nodiscard]] QAccessibleInterface *closeButton() const;
    [[nodiscard]] QAccessibleInterface *element(const std::optional<QUuid> &chip) const;
    void forgetClosedTabs() const;

    mutable QHash<QUuid, QAccessible::Id> m_chips;
    // 0 until made: Qt's ids start above that.
    mutable QAccessible::Id m_plus = 0;
};
