#pragma once

#include "app/notepanel.h"

#include <QObject>

#include <memory>

class AppSettings;
class ArchiveModel;
class Appearance;
class DetachedWindow;
class GlobalShortcutsPortal;
class HotkeyManager;
class AppCommands;
class NoteDocuments;
struct NoteModels;
class PanelPresenter;
class PopoverWindow;
class QuitGuard;
class SearchModel;
class SearchRunner;
class SettingsWindow;
class TrayIcon;
class TabsStore;
class WindowKeyMonitor;

// Starts the program and owns everything that lives for the whole run: the note store, the
// preferences, the two panel windows, the tray icon, the commands and the key monitor. Every way
// of ending the run goes through the application quitting, which writes every note out first.
class AppShell final : public QObject {
    Q_OBJECT

public:
    explicit AppShell(QObject *parent = nullptr);
    ~AppShell() override;

    // The start sequence; the notes are loaded when it returns, the icon docks in the tray on the
    // next turn of the event loop.
    void start();

    // The tray click, the global shortcut, and --show or a plain start from another process.
    void toggleUI();
    void toggleFromHotkey();
    void showPanel();
    // Where nobody can be asked: --quit from another process.
    void quit();
    // From the menu, Ctrl+Q or the tray: asks first when notes cannot be saved.
    void quitFromUser();
    // The status main() returns: 1 when the run ended with notes left unsaved.
    [[nodiscard]] int exitStatus() const;

private:
    [[nodiscard]] NoteModels models() const;
    void presentPanels();
    // Each panel is made when first asked for: a start in one leaves the other out.
    NotePanel<PopoverWindow> popoverPanel();
    NotePanel<DetachedWindow> detachedPanel();
    void attachPanel(NotePanel<> panel);
    // One search for the whole run, shown in the editor of the panel on screen.
    void runSearches();
    void registerGlobalShortcut();
    void bindShortcutThroughPortal();
    void showPortalStateInSettings();
    void createTrayIcon();
    void observeScreens();
    void showSettingsWindow();
    void saveWindowSize(const QSize &size);
    [[nodiscard]] QSize rememberedSize() const;

    AppSettings *m_settings;
    SearchModel *m_search;
    ArchiveModel *m_archive;
    HotkeyManager *m_hotkeyManager;
    GlobalShortcutsPortal *m_shortcutsPortal = nullptr;
    std::unique_ptr<TabsStore> m_store;
    AppCommands *m_commands = nullptr;
    // Windows go before the documents and the store they show.
    std::unique_ptr<NoteDocuments> m_documents;
    std::unique_ptr<PopoverWindow> m_popover;
    std::unique_ptr<DetachedWindow> m_detached;
    NotePanel<PopoverWindow> m_popoverPanel;
    NotePanel<DetachedWindow> m_detachedPanel;
    // Goes before the panels whose editors it paints.
    std::unique_ptr<SearchRunner> m_searchRunner;
    std::unique_ptr<SettingsWindow> m_settingsWindow;
    bool m_composited = false;
    bool m_blurred = false;
    PanelPresenter *m_presenter = nullptr;
    Appearance *m_appearance = nullptr;
    TrayIcon *m_trayIcon = nullptr;
    WindowKeyMonitor *m_keyMonitor = nullptr;
    QuitGuard *m_quitGuard = nullptr;
};
