#pragma once

#include <QObject>

class ArchiveModel;
class ContentView;
class SearchModel;
class TabsStore;
class QKeyEvent;
class QWidget;

// Watches the keys typed into the two panel windows and handles the few navigation keys that
// belong to the panel rather than to a widget; everything else goes on as usual. Installed on
// the application for the whole run.
class WindowKeyMonitor final : public QObject {
    Q_OBJECT

public:
    WindowKeyMonitor(
        TabsStore *store, SearchModel *search, ArchiveModel *archive, QObject *parent = nullptr);

    // A panel window and the note view inside it.
    void watch(QWidget *window, ContentView *content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] ContentView *contentFor(QObject *receiver) const;
    [[nodiscard]] bool handle(ContentView *content, const QKeyEvent *event);
    void selectNeighbourTab(int step);

    TabsStore *m_store;
    SearchModel *m_search;
    ArchiveModel *m_archive;
    QList<std::pair<QWidget *, ContentView *>> m_windows;
};
