#pragma once

#include "app/notepanel.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

struct PresentationState;
enum class ToggleAction;
class DetachedWindow;
class PopoverWindow;
class TabsStore;

// Shows and hides the two presentations of the notes, the popover under the tray icon and the
// detached window, by the toggle rules, and tears the popover off into the window. Only one is
// normally visible; while the window is visible both toggles act on it.
class PanelPresenter final : public QObject {
    Q_OBJECT

public:
    // Gives the panel, made at the first call: a panel never shown is never built.
    template <class Window> using PanelSource = std::function<NotePanel<Window>()>;

    // anchor gives where the popover should point; size the remembered content size.
    PanelPresenter(TabsStore *store, PanelSource<PopoverWindow> popover,
        PanelSource<DetachedWindow> detached, std::function<QRect()> anchor,
        std::function<QSize()> size, QObject *parent = nullptr);

    // Asked at every showing: where no tray icon is shown, or a window cannot be placed under it
    // (Wayland), the detached window stands in for the popover.
    void setPopoverAvailable(std::function<bool()> available);
    // Asked at every showing of the detached window in the popover's stead: the icon to open it
    // by, where the desktop lets it be placed there; else it opens in the middle of the screen.
    void setDetachedAnchor(std::function<std::optional<QRect>()> anchor);

    void toggleFromTray();
    void toggleFromHotkey();
    // Shows the notes, or brings them to the front when they are open behind other windows.
    void bringToFront();
    void showPopover();
    void showDetached();
    // The screens changed: nothing may stay where no screen shows it.
    void screensDidChange();

private:
    [[nodiscard]] PresentationState state() const;
    void apply(ToggleAction action);
    void raiseDetached(bool focusEditor);
    void tearOff(const QPoint &pressedAt);
    // The panels, taken from their sources at the first use.
    [[nodiscard]] PopoverWindow *popover();
    [[nodiscard]] DetachedWindow *detached();

    TabsStore *m_store;
    PanelSource<PopoverWindow> m_popoverSource;
    PanelSource<DetachedWindow> m_detachedSource;
    PopoverWindow *m_popover = nullptr;
    DetachedWindow *m_detached = nullptr;
    std::function<QRect()> m_anchor;
    std::function<QSize()> m_size;
    std::function<bool()> m_popoverAvailable = [] { return true; };
    std::function<std::optional<QRect>()> m_detachedAnchor = [] { return std::nullopt; };
    // The shortcut hid the window with the application; the next toggle brings it back.
    bool m_detachedHiddenWithApp = false;
};
