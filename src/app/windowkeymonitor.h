#pragma once

#include "app/notepanel.h"
#include "views/notemodels.h"

#include <QObject>

class QKeyEvent;

// Watches the keys typed into the two panel windows and handles the few navigation keys that
// belong to the panel rather than to a widget; everything else goes on as usual. Installed on
// the application for the whole run.
//
// Signals: globalShortcutTyped when the stored global shortcut reaches a panel as a plain key
// press (the open popover holds the keyboard, so the desktop-wide grab cannot see it).
class WindowKeyMonitor final : public QObject {
    Q_OBJECT

public:
    explicit WindowKeyMonitor(NoteModels models, QObject *parent = nullptr);

    void watch(const NotePanel<> &panel);

Q_SIGNALS:
    void globalShortcutTyped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] ContentView *contentFor(QObject *receiver) const;
    [[nodiscard]] bool isGlobalShortcut(const QKeyEvent *event) const;
    [[nodiscard]] bool handle(ContentView *content, const QKeyEvent *event);
    void selectNeighbourTab(int step);

    NoteModels m_models;
    QList<NotePanel<>> m_panels;
    bool m_forwardingKey = false;
};
