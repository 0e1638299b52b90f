#pragma once

#include <QObject>

class AppSettings;
class ArchiveModel;
class ContentView;
class SearchModel;
class TabsStore;
class QKeyEvent;
class QWidget;

// Watches the keys typed into the two panel windows and handles the few navigation keys that
// belong to the panel rather than to a widget; everything else goes on as usual. Installed on
// the application for the whole run.
//
// Signals: globalShortcutTyped when the stored global shortcut reaches a panel as a plain key
// press (the open popover holds the keyboard, so the desktop-wide grab cannot see it).
class WindowKeyMonitor final : public QObject {
    Q_OBJECT

public:
    WindowKeyMonitor(TabsStore *store, SearchModel *search, ArchiveModel *archive,
        const AppSettings *settings, QObject *parent = nullptr);

    // A panel window and the note view inside it.
    void watch(QWidget *window, ContentView *content);

Q_SIGNALS:
    void globalShortcutTyped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] ContentView *contentFor(QObject *receiver) const;
    [[nodiscard]] bool isGlobalShortcut(const QKeyEvent *event) const;
    [[nodiscard]] bool handle(ContentView *content, const QKeyEvent *event);
    void selectNeighbourTab(int step);

    TabsStore *m_store;
    SearchModel *m_search;
    ArchiveModel *m_archive;
    const AppSettings *m_settings;
    QList<std::pair<QWidget *, ContentView *>> m_windows;
};
