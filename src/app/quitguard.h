#pragma once

#include <QObject>

class QWidget;
class TabsStore;

// How the run ends while notes cannot be saved. From the menu or Ctrl+Q the user is asked
// (default No). Where nobody can be asked (SIGTERM, logout, --quit), or after "quit anyway",
// the unsaved notes go to a rescue copy, stderr says where, and the exit status is 1.
class QuitGuard final : public QObject {
    Q_OBJECT

public:
    explicit QuitGuard(TabsStore *store, QObject *parent = nullptr);

    // Saves now; when that fails, asks whether to quit all the same. True to go on quitting.
    [[nodiscard]] bool confirmQuit(QWidget *parent);
    // The last save of the run, when the event loop is about to end.
    void finalSave();
    // 0, or 1 when the run ended with notes left unsaved.
    [[nodiscard]] int exitStatus() const { return m_exitStatus; }

private:
    TabsStore *m_store;
    int m_exitStatus = 0;
};
