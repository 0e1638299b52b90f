#pragma once

#include "app/notepanel.h"

#include <QList>
#include <QObject>

class AppSettings;
class DetachedWindow;
class PopoverWindow;
class TabsStore;

// The look of the two panel windows for the background style. Light: a light palette on both,
// and the popover's chrome in the active note's paper, a shade darker, following tab and paper
// changes. Transparent: the desktop's own palette (light or dark) and translucent windows.
class Appearance final : public QObject {
    Q_OBJECT

public:
    Appearance(AppSettings *settings, TabsStore *store, QObject *parent = nullptr);

    // Each panel is given the look when it is made, and every change of style after.
    void style(NotePanel<PopoverWindow> popover);
    void style(NotePanel<DetachedWindow> detached);
    void apply();

private:
    void recolourChrome();

    AppSettings *m_settings;
    TabsStore *m_store;
    PopoverWindow *m_popover = nullptr;
    DetachedWindow *m_detached = nullptr;
    QList<NotePanel<>> m_panels;
};
