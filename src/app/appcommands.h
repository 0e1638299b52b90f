#pragma once

#include <QList>
#include <QObject>

class ArchiveModel;
class QAction;
class QWidget;
class SearchModel;
class TabsStore;

// The program's commands as actions with their Ctrl shortcuts, the desktop's standard keys where
// it has them. There is no visible menu bar: the actions are attached to both panel windows, so
// the shortcuts work wherever the notes are shown. Undo, redo and the clipboard commands go to
// the focused editor; Ctrl+plus, Ctrl+minus and Ctrl+0 size the active tab's text.
//
// Signals: settingsRequested and quitRequested for the two commands the shell carries out.
class AppCommands final : public QObject {
    Q_OBJECT

public:
    AppCommands(
        TabsStore *store, SearchModel *search, ArchiveModel *archive, QObject *parent = nullptr);

    void attachTo(QWidget *window) const;
    [[nodiscard]] const QList<QAction *> &actions() const { return m_actions; }

Q_SIGNALS:
    void settingsRequested();
    void quitRequested();

private:
    template <typename Handler>
    QAction *addAction(const QString &title, const QList<QKeySequence> &keys, Handler handler);
    void addEditActions();
    void addFindActions();
    void addTabActions();
    void addTextSizeActions();

    TabsStore *m_store;
    SearchModel *m_search;
    ArchiveModel *m_archive;
    QList<QAction *> m_actions;
};
